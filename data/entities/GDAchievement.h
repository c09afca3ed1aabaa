#pragma once

#include "data/entities/GDAchievementBase.h"

// The fields, change events, server events and request stubs are generated in GDAchievementBase;
// the hand-written rules on them belong here.
class GDAchievement : public GDAchievementBase {
public:
};
