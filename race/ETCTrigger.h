#pragma once

#include "engine/Component.h"
#include "race/RaceEnums.h"

// A toll-lane barrier trigger: tells the global hub when the car's outline enters and
// leaves it. Only a trigger whose template sets mtype ETC acts.
class ETCTrigger : public engine::Component {
public:
    RaceUIType mtype = RaceUIType::Commom;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
