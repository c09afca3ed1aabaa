#include "data/entities/GDChallengeMap.h"
