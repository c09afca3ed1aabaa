#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class CarspotController;

// The root of a stage template: where the car starts, the camera anchor (with its child
// "Cam"; a stage may have none) and the target slots in the order they are parked.
class StageController : public engine::Component {
public:
    engine::Ref<engine::GameObject> initPoint;
    engine::Ref<engine::GameObject> camPoint;
    std::vector<engine::Ref<CarspotController>> targets;

    void Start() override;
};
