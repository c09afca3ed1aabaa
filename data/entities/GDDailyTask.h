#pragma once

#include "data/entities/GDDailyTaskBase.h"

// The fields, change events, server events and request stubs are generated in GDDailyTaskBase;
// the hand-written rules on them belong here.
class GDDailyTask : public GDDailyTaskBase {
public:
};
