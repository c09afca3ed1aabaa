#include "data/entities/GDParkingMap.h"
