#include "data/entities/GDBuilding.h"
