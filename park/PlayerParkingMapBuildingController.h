#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GDChallenge;
class ParkingMapBuilding;

// The slots of another player's park: each shows what the challenge recorded for it.
class PlayerParkingMapBuildingController : public engine::Component {
public:
    GameApplication* game = nullptr;
    engine::Ref<ParkingMapBuilding> script;

    void SetData(GameApplication* game, const std::shared_ptr<GDChallenge>& challenge);
};
