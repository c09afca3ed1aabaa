#pragma once

#include <memory>

#include "engine/Component.h"
#include "race/RaceEnums.h"

class RaceModel;
namespace engine {
class GameObject;
}

// An obstacle: the car's outline collider ("Play") touching it ends the race of its kind.
// The screen that places the stage sets raceModel (and, in the park editor, mtype).
class ObstacaleController : public engine::Component {
public:
    std::shared_ptr<RaceModel> raceModel;
    RaceUIType mtype = RaceUIType::Commom;

    // Makes a parked car an obstacle: each collider below its root gets this component, so
    // the driven car's outline touching the parked car ends the race. The parked car's own
    // driving model stays as it is. The screen sets raceModel and mtype afterwards.
    static void AddToParkedCar(engine::GameObject& car);

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
