/*
 * Shows one owned car over the park and lets the player step through the others in a ring. OnShow
 * finds the car's index and decides whether paging is offered; SetData then draws the car, and
 * Page comes back to it for each step. SetData also starts a countdown for a busy car and tells
 * the park root which car is selected. At most one countdown is tracked, through timerOwner_, and
 * it is removed before another starts, when it reaches zero and when the menu hides.
 */
#include "cars/UICarMenuController.h"

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/TimerManager.h"
#include "cars/ProgressionScreens.h"
#include "cars/UICarInformationController.h"
#include "cars/UICarLevelUpController.h"
#include "cars/UICarSellController.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDCar.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 11>& UICarMenuController::Paths()
{
    static const std::array<BoundPath, 11> paths = {{
        {"Anchor/labName", HasComponent<engine::Text>},
        {"Anchor/labName/labLevel", HasComponent<engine::Text>},
        {"Anchor/rectReady", HasComponent<engine::RectTransform>},
        {"Anchor/rectBusy", HasComponent<engine::RectTransform>},
        {"Anchor/rectBusy/labBusyCd", HasComponent<engine::Text>},
        {"Anchor/btnLeft", HasComponent<engine::Button>},
        {"Anchor/btnRight", HasComponent<engine::Button>},
        {"Anchor/btns/btnInfo", HasComponent<engine::Button>},
        {"Anchor/btns/btnLvUp", HasComponent<engine::Button>},
        {"Anchor/btns/btnSell", HasComponent<engine::Button>},
        {"Anchor/rectNullBtns", HasComponent<engine::RectTransform>},
    }};
    return paths;
}

// The id fills both places: "7" becomes "car_7_7". Start and removal must use the same key.
std::string UICarMenuController::TimerKey(const std::string& carId)
{
    return TextFormat::Format("car_{0}_{1}", carId, carId);
}

void UICarMenuController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    labName = progression::Child<engine::Text>(root, p[0].path);
    labLevel = progression::Child<engine::Text>(root, p[1].path);
    rectReady = progression::Child<engine::RectTransform>(root, p[2].path);
    rectBusy = progression::Child<engine::RectTransform>(root, p[3].path);
    labBusyCd = progression::Child<engine::Text>(root, p[4].path);
    btnLeft = progression::Child<engine::Button>(root, p[5].path);
    btnRight = progression::Child<engine::Button>(root, p[6].path);
    btnInfo = progression::Child<engine::Button>(root, p[7].path);
    btnLvUp = progression::Child<engine::Button>(root, p[8].path);
    btnSell = progression::Child<engine::Button>(root, p[9].path);
    rectNullBtns = progression::Child<engine::RectTransform>(root, p[10].path);
    UITools::onAddClick(btnLeft, [this] { OnLeft(); });
    UITools::onAddClick(btnRight, [this] { OnRight(); });
    UITools::onAddClick(btnInfo, [this] { OnInfo(); });
    UITools::onAddClick(btnLvUp, [this] { OnLvUp(); });
    UITools::onAddClick(btnSell, [this] { OnSell(); });
}

// Without a car or game data it returns early, and the widgets stay as they were.
void UICarMenuController::OnShow(GameApplication* g, std::shared_ptr<UICarMenuData> data)
{
    game = g;
    curData = data ? data->car : nullptr;
    if (!curData || !game || !game->gameData) {
        return;
    }
    // OnLeft and OnRight step from this index, so it has to match the car shown.
    curIndex = game->gameData->GetIndexByCarId(curData->Id);
    // Paging needs a neighbour: one car hides both arrows and shows rectNullBtns, two or more do
    // the reverse.
    const bool paging = game->gameData->Cars().size() >= 2;
    UITools::SetActive(btnLeft, paging);
    UITools::SetActive(btnRight, paging);
    UITools::SetActive(rectNullBtns, !paging);
    if (btnSell) {
        // The parent of btnSell is the "btns" group, which also holds the information and level-up
        // buttons. With a single car all three disappear together.
        if (engine::Transform* group = btnSell->GetGameObject()->GetTransform()->Parent()) {
            group->GetGameObject()->SetActive(paging);
        }
    }
    SetData();
}

void UICarMenuController::SetData()
{
    if (!curData) {
        return;
    }
    const auto row = curData->Config();
    UITools::setLabelText(labName, row->GetName());
    UITools::setLabelText(labLevel, TextFormat::Format(" (Lv.{0})", curData->Level));
    UITools::SetActive(labLevel, false);
    // Comes before the free check because the previous car's countdown would otherwise go on
    // writing its time and flip this car to ready when it ended.
    RemoveTimer();
    if (curData->IsFree()) {
        UITools::SetActive(rectReady, true);
        UITools::SetActive(rectBusy, false);
    } else {
        UITools::SetActive(rectReady, false);
        UITools::SetActive(rectBusy, true);
        timerOwner_ = TimerKey(curData->Id);
        // The timer calls back later, so the callback reaches the menu through a reference it can
        // test instead of a bare pointer.
        engine::Ref<UICarMenuController> self(this);
        TimerManager::GetInstance()->AddTimerCounter(
            timerOwner_, curData->GeEndTime(), IntAndStringDelegate([self](int seconds, const std::string& owner) {
                if (UICarMenuController* menu = self.Get()) {
                    menu->UpdateTime(seconds, owner);
                }
            }),
            CommonEnum::TimerType::Second, engine::Ref<engine::GameObject>(GetGameObject()));
    }
    // Placed here and not in OnShow, so paging moves the park's selection as well.
    if (game && game->gameData && game->gameData->Root) {
        game->gameData->Root->CurSelecrCar(curData);
    }
}

void UICarMenuController::UpdateTime(int seconds, const std::string&)
{
    // The span is built from seconds times 1000, so 90 becomes 90000. The product is taken in 64
    // bits because an int would overflow above 2147483 seconds, about 24 days.
    if (seconds != 0) {
        UITools::setLabelText(labBusyCd, ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(int64_t{seconds} * 1000)));
        return;
    }
    // Zero ends the countdown: the menu turns to ready straight away, without asking the car
    // again.
    RemoveTimer();
    UITools::SetActive(rectReady, true);
    UITools::SetActive(rectBusy, false);
}

// May be called at any time: an empty key means nothing is running, and clearing the key makes a
// repeated call do nothing.
void UICarMenuController::RemoveTimer()
{
    if (!timerOwner_.empty()) {
        TimerManager::GetInstance()->RemoveTimer(timerOwner_);
    }
    timerOwner_.clear();
}

// An index with no car changes nothing, so the current car and its countdown stay. Otherwise index
// and car are replaced together before the redraw.
void UICarMenuController::Page(int index)
{
    auto car = game && game->gameData ? game->gameData->GetCarByIndex(index) : nullptr;
    if (!car) {
        return;
    }
    RemoveTimer();
    curIndex = index;
    curData = car;
    SetData();
}

// Wraps from the first car to the last: with three cars, index 0 goes to 2 and index 2 to 1. The
// count is read at each press because the number of owned cars can change while the menu is open.
void UICarMenuController::OnLeft()
{
    const int count = game && game->gameData ? static_cast<int>(game->gameData->Cars().size()) : 0;
    if (count > 0) {
        Page(curIndex <= 0 ? count - 1 : curIndex - 1);
    }
}

// Wraps from the last car to the first: with three cars, 2 goes to 0. The comparison also catches
// an index left beyond a list that has shrunk, such as 4 of 3.
void UICarMenuController::OnRight()
{
    const int count = game && game->gameData ? static_cast<int>(game->gameData->Cars().size()) : 0;
    if (count > 0) {
        Page(curIndex >= count - 1 ? 0 : curIndex + 1);
    }
}

void UICarMenuController::OnLvUp()
{
    if (!curData || !game || !game->guiManager) {
        return;
    }
    // The dialog has nothing to offer from the last level on (it shows no cost and its
    // confirm refuses), so the menu stops there as the confirm does.
    if (curData->IsLevelMax()) {
        ClientTools::ShowTips("Txt_Tips_CarIsMaxLv");
        return;
    }
    game->guiManager->PushPanel<UICarLevelUpController>(UIName::UICarLevelUp, std::make_shared<UICarLevelUpData>(curData));
}

void UICarMenuController::OnInfo()
{
    if (curData && game && game->guiManager) {
        game->guiManager->PushPanel<UICarInformationController>(UIName::UICarInformation,
                                                               std::make_shared<UICarInformationData>(curData));
    }
}

void UICarMenuController::OnSell()
{
    if (curData && game && game->guiManager) {
        game->guiManager->PushPanel<UICarSellController>(UIName::UICarSell, std::make_shared<UICarSellData>(curData));
    }
}

// Undoes what SetData set up outside the menu: the running countdown and the park's selected car.
void UICarMenuController::OnHide()
{
    RemoveTimer();
    if (game && game->gameData && game->gameData->Root) {
        game->gameData->Root->CurSelecrCar(nullptr);
    }
}

// The countdown is bound to the menu's object, so the timer manager drops it by itself.
void UICarMenuController::OnDestroy() { timerOwner_.clear(); }
