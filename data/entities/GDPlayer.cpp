#include "data/entities/GDPlayer.h"
