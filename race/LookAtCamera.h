#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

// A stage look: turns its labels to face the scene object named "MainCamera" every frame.
class LookAtCamera : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> objs;

    void Update() override;
};
