#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BaseModel.h"

class GDCar;
class RaceModel;

// The client-side model of the session: the local save fields, the one live race and
// the car the player picked.
class RootModel : public BaseModel {
public:
    explicit RootModel(GameApplication* game);

    int32_t LoadTime = 0;
    std::string localVersion;
    std::shared_ptr<RaceModel> currentRace;
    std::shared_ptr<GDCar> curSelecrCar;

    // The player's cars, oldest first: the session data fills this when it creates the
    // root model.
    std::function<std::vector<std::shared_ptr<GDCar>>()> playerCars;

    // The selected car, else the player's oldest car (none when the player owns none).
    std::shared_ptr<GDCar> CurSelecrCar() const;
    // Stores the car and tells the global hub (ClickCarInUIMain) with the car.
    void CurSelecrCar(std::shared_ptr<GDCar> car);

    void EndRace() { currentRace.reset(); }
};
