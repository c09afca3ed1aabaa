/*
 * Lets the player page through the owned cars and shows the chosen one with its picture, challenge
 * bonus and rest price. OnShow builds the view once and starts from the currently selected car;
 * the arrow buttons move curIndex, and every path ends in SetData, which redraws everything from
 * CurCar. The car list is fetched again on each tap, so curIndex may be out of date and is brought
 * back into range before use.
 */
#include "park/UIChallengeCar.h"

#include <algorithm>
#include <stdexcept>

#include "app/AtlasManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/RootModel.h"
#include "app/TimerManager.h"
#include "cars/RenderModelController.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "park/UISelectCarView.h"
#include "ui/widgets/UITools.h"

namespace {

// Turns the exception of a missing config row into null, so that SetData can still show the car
// with an empty name and a bonus of 0.
std::shared_ptr<Cars> RowOf(const GDCar& car)
{
    try {
        return car.Config();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

std::vector<std::shared_ptr<GDCar>> CarsOf(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Cars() : std::vector<std::shared_ptr<GDCar>>{};
}

}  // namespace

std::string UIChallengeCar::TimerKey(const GDCar& car) { return TextFormat::Format("car_{0}_{1}", car.Id, car.Id); }

void UIChallengeCar::OnShow(GameApplication* g)
{
    // The view component and its listeners are added on the first show only; repeating this would
    // stack listeners and move several cars per tap.
    if (isFristShow) {
        isFristShow = false;
        View = GetGameObject()->AddComponent<UISelectCarView>();
        if (UISelectCarView* view = View.Get()) {
            UITools::onAddClick(view->btn_left.Get(), [this] { OnBtnLeftClick(); });
            UITools::onAddClick(view->btn_right.Get(), [this] { OnBtnRightClick(); });
            // Ending a car's rest is not offered here: the button only shows its price.
            UITools::onAddClick(view->btn_finish.Get(), [] {});
        }
    }
    game = g;
    auto car = game && game->gameData && game->gameData->Root ? game->gameData->Root->CurSelecrCar() : nullptr;
    const auto cars = CarsOf(game);
    const auto it = std::find(cars.begin(), cars.end(), car);
    // A selected car that is not in the list is still displayed, but paging then starts from index
    // 0.
    curIndex = it == cars.end() ? 0 : static_cast<int>(it - cars.begin());
    if (!car && !cars.empty()) {
        car = cars.front();
    }
    SetData(car);
}

void UIChallengeCar::OnBtnLeftClick()
{
    const auto cars = CarsOf(game);
    if (cars.empty()) {
        return;
    }
    // Wraps around at the front: with three cars, index 0 goes to 2 and index 2 to 1. An index of
    // 5, left over from a longer list, also lands on 2.
    curIndex = curIndex <= 0 || curIndex > static_cast<int>(cars.size()) ? static_cast<int>(cars.size()) - 1 : curIndex - 1;
    SetData(cars[curIndex]);
}

void UIChallengeCar::OnBtnRightClick()
{
    const auto cars = CarsOf(game);
    if (cars.empty()) {
        return;
    }
    // Wraps around at the end: with three cars, index 2 goes to 0, and so does any larger index.
    curIndex = curIndex + 1 >= static_cast<int>(cars.size()) || curIndex < 0 ? 0 : curIndex + 1;
    SetData(cars[curIndex]);
}

void UIChallengeCar::SetData(const std::shared_ptr<GDCar>& car)
{
    // The timer key is made from the car's id, so the old car's timer has to be removed before
    // CurCar is overwritten.
    if (CurCar) {
        TimerManager::GetInstance()->RemoveTimer(TimerKey(*CurCar));
    }
    CurCar = car;
    if (!car) {
        return;
    }
    UISelectCarView* view = View.Get();
    auto row = RowOf(*car);
    if (view) {
        UITools::setLabelText(view->car_name.Get(), row ? row->GetName() : std::string());
        UITools::setLabelText(view->car_lv_lv.Get(), TextFormat::Format("[Lv.{0}", car->Level));
        UITools::SetActive(view->car_lv_lv.Get(), false);
    }
    if (row && rawImage) {
        if (RenderModelController* pictures = RenderModelController::Find(game)) {
            auto texture = pictures->LoadTex(game, UITools::getWidth(rawImage.Get()), UITools::getHeight(rawImage.Get()), row);
            // The picture of the car shown before has no other viewer.
            if (auto old = std::dynamic_pointer_cast<engine::RenderTexture>(rawImage->texture); old && old != texture) {
                // Reached only if the new picture is a different object; releasing the same one
                // would destroy what is about to be shown.
                old->Release();
            }
            rawImage->texture = texture;
        }
    }
    // The reward is stored as a fraction: 0.15 becomes 15 and is shown as "+15%". A car without a
    // config row shows "+0%".
    const float bonus = row ? ConfigDataTool::GetTwoFloat(row->RewardTiaoZhan * 100.0f) : 0.0f;
    UITools::setLabelText(labBuffValue.Get(), TextFormat::Format("+{0}%", bonus));

    const bool free = car->IsFree();
    // FinishedCost is empty for a free car and set for a resting one, in step with the visibility
    // of the finish button below.
    if (free) {
        FinishedCost.reset();
        TimerManager::GetInstance()->RemoveTimer(TimerKey(*car));
    } else {
        FinishedCost = car->GetFnishedCost();
        if (view) {
            AtlasManager::GetInstance().AttachImage(view->btn_finish_cost_cost_icon.Get(),
                                                    ItemDataProvider::GetInstance().GetIcon(FinishedCost->id), false);
            UITools::setLabelText(view->btn_finish_lab.Get(), std::to_string(FinishedCost->num));
        }
    }
    if (view) {
        UITools::SetActive(view->btn_finish.Get(), !free);
    }
}
