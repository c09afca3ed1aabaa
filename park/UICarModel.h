#pragma once

#include <memory>

#include "engine/Component.h"
#include "race/IParkCarView.h"

class GameApplication;
class GDCar;

// One car standing in the player's own park: tagged "Car" for the park's tap test; a tap
// opens the car menu of its car. The slots it stands on ask it which car it is.
class UICarModel : public engine::Component, public IParkCarView {
public:
    GameApplication* game = nullptr;
    std::shared_ptr<GDCar> car;

    void Awake() override;
    void OnShow(GameApplication* game, std::shared_ptr<GDCar> car);
    void ClickCar();
    std::shared_ptr<GDCar> ParkCar() const override { return car; }
};
