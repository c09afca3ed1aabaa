#pragma once

#include "engine/Component.h"

// A scene component with no fields and no behaviour; nothing creates or uses it.
class GDAchievementData : public engine::Component {};
