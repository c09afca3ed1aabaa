// The root model's race starts. They live with the race model they make, so the root model,
// which only keeps the current race, needs nothing of the race folder.

#include "app/RootModel.h"
#include "data/config/CarDataProvider.h"
#include "race/RaceModel.h"

std::shared_ptr<RaceModel> RootModel::StartMapRace(std::shared_ptr<Maps> map)
{
    ThrowIfRacing();
    return StartMapRace(std::move(map), selectedCarId ? selectedCarId() : 0);
}

std::shared_ptr<RaceModel> RootModel::StartMapRace(std::shared_ptr<Maps> map, int32_t carId)
{
    ThrowIfRacing();
    currentRace = std::make_shared<RaceModel>(game, std::move(map), CarDataProvider::GetInstance().GetDataById(carId));
    return currentRace;
}

std::shared_ptr<RaceModel> RootModel::StartEditMapRace(std::shared_ptr<EditModel> map, int32_t carId)
{
    ThrowIfRacing();
    currentRace = std::make_shared<RaceModel>(game, std::move(map), CarDataProvider::GetInstance().GetDataById(carId));
    return currentRace;
}

std::shared_ptr<RaceModel> RootModel::StartRace(std::shared_ptr<MapEdit> map, std::shared_ptr<GDCar> car)
{
    ThrowIfRacing();
    currentRace = std::make_shared<RaceModel>(game, std::move(map), std::move(car));
    return currentRace;
}
