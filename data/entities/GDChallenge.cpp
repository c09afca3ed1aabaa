#include "data/entities/GDChallenge.h"
