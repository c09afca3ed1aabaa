#pragma once

#include "data/entities/GDCarBase.h"

// The fields, change events, server events and request stubs are generated in GDCarBase;
// the hand-written rules on them belong here.
class GDCar : public GDCarBase {
public:
};
