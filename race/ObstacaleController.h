#pragma once

#include <memory>

#include "engine/Component.h"
#include "race/RaceEnums.h"

class RaceModel;

// An obstacle: the car's outline collider ("Play") touching it ends the race of its kind.
// The screen that places the stage sets raceModel (and, in the park editor, mtype).
class ObstacaleController : public engine::Component {
public:
    std::shared_ptr<RaceModel> raceModel;
    RaceUIType mtype = RaceUIType::Commom;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
