/*
 * Steps through the player's cars with two buttons, showing each car's name and handing it to a
 * callback. SetData finds the starting car's place in the list without running the callback; Step
 * then moves that place and reports the car it lands on. The list is read anew for each step, so
 * index is only a position.
 */
#include "park/UIEditSelectCar.h"

#include <vector>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

namespace {

std::vector<std::shared_ptr<GDCar>> CarsOf(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Cars() : std::vector<std::shared_ptr<GDCar>>{};
}

}  // namespace

void UIEditSelectCar::Awake()
{
    UITools::onAddClick(btnLeft.Get(), [this] { OnLeft(); });
    UITools::onAddClick(btnRight.Get(), [this] { OnRight(); });
}

void UIEditSelectCar::Init(std::function<void(const std::shared_ptr<GDCar>&)> onCar) { callback = std::move(onCar); }

void UIEditSelectCar::SetData(GameApplication* g, const std::shared_ptr<GDCar>& car)
{
    game = g;
    const auto cars = CarsOf(g);
    // Stays 0 when car is null or not in the list; a car outside the list is still shown, and the
    // next step counts from the first entry.
    index = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (car && cars[i] && cars[i]->Id == car->Id) {
            index = static_cast<int32_t>(i);
        }
    }
    ShowCar(car);
}

void UIEditSelectCar::ShowCar(const std::shared_ptr<GDCar>& car)
{
    if (!car) {
        return;
    }
    std::string name;
    try {
        name = car->Config() ? car->Config()->GetName() : std::string();
    } catch (const std::out_of_range&) {
        name.clear();
    }
    UITools::setLabelText(labName.Get(), name);
    UITools::setLabelText(labLv.Get(), TextFormat::Format("[Lv.{0}]", car->Level));
    if (auto* lv = labLv.Get()) {
        lv->GetGameObject()->SetActive(false);
    }
}

void UIEditSelectCar::Step(int delta)
{
    const auto cars = CarsOf(game);
    if (cars.empty()) {
        return;
    }
    const int32_t n = static_cast<int32_t>(cars.size());
    // The % operator keeps the sign of a negative left side, so n is added before a second %: with
    // 5 cars, index 0 and delta -1 give -1, then 4.
    index = ((index + delta) % n + n) % n;
    ShowCar(cars[static_cast<std::size_t>(index)]);
    if (callback) {
        callback(cars[static_cast<std::size_t>(index)]);
    }
}

void UIEditSelectCar::OnLeft() { Step(-1); }

void UIEditSelectCar::OnRight() { Step(1); }
