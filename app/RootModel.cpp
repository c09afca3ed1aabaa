#include "app/RootModel.h"

#include <stdexcept>

#include "app/EventManager.h"
#include "engine/platform/Application.h"

RootModel::RootModel(GameApplication* game) : BaseModel(game), localVersion(engine::Application::Version()) {}

std::shared_ptr<GDCar> RootModel::CurSelecrCar() const
{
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
    curSelecrCar = std::move(car);
    EventManager::GetInstance().SendEvent(IEventType::ClickCarInUIMain, curSelecrCar);
}

void RootModel::ThrowIfRacing() const
{
    if (currentRace) {
        throw std::logic_error("");
    }
}
