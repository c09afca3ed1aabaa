#pragma once

#include "engine/Component.h"

class GameApplication;

// A region the server is told about: the car entering and leaving it, each time.
class AreaDetectionController : public engine::Component {
public:
    GameApplication* game = nullptr;  // set by the race screen

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Report(engine::Collider* other, bool enter);
};
