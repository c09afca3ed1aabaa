#pragma once

#include "data/entities/GDBuildingBase.h"

// The fields, change events, server events and request stubs are generated in GDBuildingBase;
// the hand-written rules on them belong here.
class GDBuilding : public GDBuildingBase {
public:
};
