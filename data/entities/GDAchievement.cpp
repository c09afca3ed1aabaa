#include "data/entities/GDAchievement.h"
