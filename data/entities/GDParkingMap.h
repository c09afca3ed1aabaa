#pragma once

#include "data/entities/GDParkingMapBase.h"

// The fields, change events, server events and request stubs are generated in GDParkingMapBase;
// the hand-written rules on them belong here.
class GDParkingMap : public GDParkingMapBase {
public:
};
