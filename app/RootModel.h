#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BaseModel.h"

#include "data/config/ConfigRows.h"

class GDCar;
class RaceModel;

// Makes the races the root model keeps. The race folder installs its maker when it registers
// its types at start-up: the root model keeps the current race but knows nothing of it.
class IRaceMaker {
public:
    virtual ~IRaceMaker() = default;
    virtual std::shared_ptr<RaceModel> StageRace(GameApplication* game, std::shared_ptr<Maps> map,
                                                 std::shared_ptr<Cars> car) = 0;
    virtual std::shared_ptr<RaceModel> CustomStageRace(GameApplication* game, std::shared_ptr<EditModel> map,
                                                       std::shared_ptr<Cars> car) = 0;
    virtual std::shared_ptr<RaceModel> ParkRace(GameApplication* game, std::shared_ptr<MapEdit> map,
                                                std::shared_ptr<GDCar> car) = 0;
    // Ends any race, loads the stage's and the car's templates and opens the stage race's
    // screen on them, as the stage selection's start does.
    virtual void OpenStageRace(GameApplication* game, std::shared_ptr<Maps> map, int32_t carId) = 0;
};

// The client-side model of the session: the local save fields, the one live race and
// the car the player picked.
class RootModel : public BaseModel {
public:
    explicit RootModel(GameApplication* game);

    int32_t LoadTime = 0;
    std::string localVersion;
    std::shared_ptr<RaceModel> currentRace;
    std::shared_ptr<GDCar> curSelecrCar;

    // The player's cars, oldest first, and the car type selected for races: the session
    // data fills these when it creates the root model.
    std::function<std::vector<std::shared_ptr<GDCar>>()> playerCars;
    std::function<int32_t()> selectedCarId;

    // The selected car, else the player's oldest car (none when the player owns none).
    std::shared_ptr<GDCar> CurSelecrCar() const;
    // Stores the car and tells the global hub (ClickCarInUIMain) with the car.
    void CurSelecrCar(std::shared_ptr<GDCar> car);

    // Each start throws std::logic_error while a race is current (there is one race at a
    // time, and the race screens end it before another starts) or before a race maker is
    // installed.
    std::shared_ptr<RaceModel> StartMapRace(std::shared_ptr<Maps> map);
    std::shared_ptr<RaceModel> StartMapRace(std::shared_ptr<Maps> map, int32_t carId);
    // The stage race with the selected car, through the race screen the stage selection opens
    // (the race starts once the templates have loaded).
    void OpenMapRace(std::shared_ptr<Maps> map);
    std::shared_ptr<RaceModel> StartEditMapRace(std::shared_ptr<EditModel> map, int32_t carId);
    std::shared_ptr<RaceModel> StartRace(std::shared_ptr<MapEdit> map, std::shared_ptr<GDCar> car);
    void EndRace() { currentRace.reset(); }

    // The one race maker of the process (installing again replaces it).
    static void InstallRaceMaker(std::shared_ptr<IRaceMaker> maker);

private:
    void ThrowIfRacing() const;
    static IRaceMaker& Maker();
};
