#pragma once

#include "data/entities/GDPlayerBase.h"

// The fields, change events, server events and request stubs are generated in GDPlayerBase;
// the hand-written rules on them belong here.
class GDPlayer : public GDPlayerBase {
public:
};
