/*
 * Keeps the session's single live race and the player's chosen car. The race starts share one
 * path: refuse if a race is current, let the installed race maker build the new one, then store
 * and return it. EndRace must clear the stored race before the next start. A maker has to be
 * installed before any race is started or opened.
 */
#include "app/RootModel.h"

#include <stdexcept>

#include "app/EventManager.h"
#include "data/config/CarDataProvider.h"
#include "engine/platform/Application.h"

RootModel::RootModel(GameApplication* game) : BaseModel(game), localVersion(engine::Application::Version()) {}

std::shared_ptr<GDCar> RootModel::CurSelecrCar() const
{
    // An explicit pick wins. The fallback is worked out on each call and not stored, so it follows
    // changes in the player's car list.
    if (curSelecrCar) {
        return curSelecrCar;
    }
    if (playerCars) {
        auto cars = playerCars();
        if (!cars.empty()) {
            return cars.front();
        }
    }
    return nullptr;
}

void RootModel::CurSelecrCar(std::shared_ptr<GDCar> car)
{
    // Stored before the event goes out, so a listener that asks CurSelecrCar() already gets the
    // new car.
    curSelecrCar = std::move(car);
    EventManager::GetInstance().SendEvent(IEventType::ClickCarInUIMain, curSelecrCar);
}

void RootModel::ThrowIfRacing() const
{
    if (currentRace) {
        throw std::logic_error("");
    }
}

namespace {
std::shared_ptr<IRaceMaker>& InstalledMaker()
{
    // A function-local static is built on first use, so a maker can be installed even while other
    // globals are still being initialised.
    static std::shared_ptr<IRaceMaker> maker;
    return maker;
}
}  // namespace

void RootModel::InstallRaceMaker(std::shared_ptr<IRaceMaker> maker) { InstalledMaker() = std::move(maker); }

IRaceMaker& RootModel::Maker()
{
    if (!InstalledMaker()) {
        throw std::logic_error("no race maker: the race folder's types are not registered");
    }
    return *InstalledMaker();
}

std::shared_ptr<RaceModel> RootModel::StartMapRace(std::shared_ptr<Maps> map)
{
    ThrowIfRacing();
    return StartMapRace(std::move(map), selectedCarId ? selectedCarId() : 0);
}

std::shared_ptr<RaceModel> RootModel::StartMapRace(std::shared_ptr<Maps> map, int32_t carId)
{
    ThrowIfRacing();
    // The race is stored only after the maker returns; if it throws, currentRace stays empty and
    // another start is possible.
    currentRace = Maker().StageRace(game, std::move(map), CarDataProvider::GetInstance().GetDataById(carId));
    return currentRace;
}

void RootModel::OpenMapRace(std::shared_ptr<Maps> map)
{
    // No ThrowIfRacing here, because the maker's OpenStageRace ends any race itself.
    Maker().OpenStageRace(game, std::move(map), selectedCarId ? selectedCarId() : 0);
}

std::shared_ptr<RaceModel> RootModel::StartEditMapRace(std::shared_ptr<EditModel> map, int32_t carId)
{
    ThrowIfRacing();
    currentRace = Maker().CustomStageRace(game, std::move(map), CarDataProvider::GetInstance().GetDataById(carId));
    return currentRace;
}

std::shared_ptr<RaceModel> RootModel::StartRace(std::shared_ptr<MapEdit> map, std::shared_ptr<GDCar> car)
{
    ThrowIfRacing();
    currentRace = Maker().ParkRace(game, std::move(map), std::move(car));
    return currentRace;
}
