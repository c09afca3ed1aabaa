#include "data/entities/GDCar.h"
