/*
 * Drives the main menu: Awake binds children by path and wires the buttons, OnShow stores the
 * game, draws every part and subscribes to car events, and OnHide undoes the subscription. The
 * drawing helpers read the player afresh through PlayerOf on each call, so no car or power value
 * is cached here. Button handlers push panels by name with the data they need, or send a request
 * and redraw once it succeeds. Request callbacks may finish after the menu has gone, so they test
 * their reference to it first.
 */
#include "ui/screens/IUIMainController.h"

#include <algorithm>

#include "app/ClientTools.h"
#include "app/EventListener.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDDynamicConfig.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "net/OrvanManager.h"
#include "ui/framework/GUIManager.h"
#include "cars/IUICarAtlasData.h"
#include "cars/IUICarBuyPowerData.h"
#include "cars/IUICarShopData.h"
#include "data/config/NewGuideDataProvider.h"
#include "race/IUICustomMapConfirmData.h"
#include "ui/framework/UIName.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/IUICarItem.h"
#include "ui/widgets/IUICarPower.h"
#include "ui/widgets/UITools.h"

namespace {

// Null when there is no game or no player source is installed. A non-null result therefore proves
// that game is non-null too, which is why callers that have checked the player go on to use
// game->guiManager or game->gameData without testing game again.
std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->playerSource ? game->playerSource() : nullptr;
}

// A player without a car atlas yields id 0 instead of a null dereference.
int32_t SelectedCar(const GDPlayer& player) { return player.CarAtlas ? player.CarAtlas->SelectedCarId : 0; }

}  // namespace

void IUIMainController::Awake()
{
    engine::GameObject* root = GetGameObject();
    scriptUITopBar = UITools::GetChildComponent<UITopBar>(root, "Anchor/UITopBar");
    carItem = UITools::GetChildComponent<IUICarItem>(root, "Anchor/IUICarItem");
    carPower = UITools::GetChildComponent<IUICarPower>(root, "Anchor/IUICarPower");
    // Both objects are optional: when the path is not found the reference stays empty, and later
    // calls pass the null on to UITools::SetActive.
    if (engine::Transform* t = root->GetTransform()->Find("Anchor/btnCarShop/red")) btnCarShopRed = t->GetGameObject();
    if (engine::Transform* t = root->GetTransform()->Find("Anchor/handEffect")) handEffect = t->GetGameObject();
    // The red mark and the hand start hidden, whatever the template says, until OnShow has player
    // data to decide on them.
    UITools::SetActive(btnCarShopRed.Get(), false);
    UITools::SetActive(handEffect.Get(), false);
    // Pairs each button path with its handler, so a new button needs one row here and one in the
    // header's Paths table.
    const std::pair<const char*, void (IUIMainController::*)()> buttons[] = {
        {"Anchor/btnMap", &IUIMainController::OnBtnMap},
        {"Anchor/btnCarAtlas", &IUIMainController::OnBtnCarAtlas},
        {"Anchor/btnCarShop", &IUIMainController::OnBtnCarShop},
        {"Anchor/btnBianJi", &IUIMainController::OnBtnBianJi},
        {"Anchor/btnTiaoZhan", &IUIMainController::OnBtnTiaoZhan},
        {"Anchor/btnRank", &IUIMainController::OnBtnRank},
        {"Anchor/btnBuyCarPower", &IUIMainController::OnBtnBuyCarPower},
        {"Anchor/btnPrev", &IUIMainController::OnPreviousCar},
        {"Anchor/btnNext", &IUIMainController::OnNextCar},
        {"Anchor/btnSearch", &IUIMainController::OnSearch},
        {"Anchor/btnEditor", &IUIMainController::OnEditor},
    };
    for (const auto& [path, handler] : buttons) {
        // The init-capture copies the member pointer into the callback, because the callback
        // outlives this local table.
        UITools::onAddClick(UITools::GetButton(root, path), [this, handler = handler] { (this->*handler)(); });
    }
}

// An enable before the first OnShow finds game still null and does nothing. Later ones redraw the
// hint and the power, the parts that may have changed while another panel covered the menu.
void IUIMainController::OnEnable()
{
    // Back on top after a full-scene panel above it closed.
    if (game) {
        ShowHandHint();
        ShowPower();
    }
}

void IUIMainController::OnShow(GameApplication* g, std::shared_ptr<IUIMainData>)
{
    const auto& config = ConstValueDataProvider::GetInstance().BaseConfig();
    if (config) {
        MusicManager::GetInstance()->PlayBacksound(config->Music_mainscene, 0.5f);
    }
    // Must be set before any of the Show helpers below, since they all reach the player through
    // it.
    game = g;
    if (scriptUITopBar) {
        scriptUITopBar->OnShow(game, this);
        scriptUITopBar->ShowPlayerInfo();
    }
    // A tutorial mark reaches the completed list only with the server's update, so every
    // check of this show reads the list as it was before the marks below.
    auto player = PlayerOf(game);
    // With no player all three flags are false, which ShowGuide treats as nothing to do.
    const GuideState before = player ? GuideState{player->IsGuideEd(GuideFuncType::Map),
                                                  player->IsGuideEd(GuideFuncType::MapUIResult),
                                                  player->IsGuideEd(GuideFuncType::CarShop)}
                                     : GuideState{};
    // A player who already owns a car gets the car-shop tutorial marked as done. The snapshot
    // still holds carShop as false, so ShowGuide below can open that tutorial one last time during
    // this show.
    if (player && game->gameData && player->Cars && player->Cars->size() > 0 && !before.carShop) {
        game->gameData->SaveGuideFuncType(static_cast<int32_t>(GuideFuncType::CarShop));
    }
    ShowSelectedCar();
    ShowPower();
    ShowGuide(before);
    ShowHandHint(before);
    ShowShopRed();
    // OnShow can run again without an OnHide in between. The flag keeps a single subscription; a
    // second one would overwrite events_ and lose the token needed to remove the first.
    if (!subscribed_) {
        subscribed_ = true;
        events_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any&) {
            switch (kind) {
            case IEventType::New_SelectCarSucc:
                // A new selection changes both the car picture and the power, because power is
                // kept per car.
                ShowSelectedCar();
                ShowPower();
                break;
            case IEventType::New_BuyCarSucc:
                // A purchase can affect the tutorial hint and the shop's red mark, but it does not
                // change the selected car, so the car is not redrawn.
                ShowHandHint();
                ShowShopRed();
                break;
            case IEventType::New_ChangCarPower:
                ShowPower();
                break;
            default:
                break;
            }
        });
    }
    if (engine::GameObject* singletons = engine::GameObject::Find("SingletonMono")) {
        if (auto* listener = singletons->GetComponent<EventListener>()) {
            listener->AddListener(game);
        }
    }
}

void IUIMainController::OnHide()
{
    if (scriptUITopBar) {
        scriptUITopBar->OnHide();
    }
    // OnDestroy calls OnHide as well, so the flag makes sure the token is removed only once when a
    // hide is followed by destruction.
    if (subscribed_) {
        subscribed_ = false;
        EventManager::GetInstance().RemoveChangeFunc(events_);
    }
}

void IUIMainController::OnDestroy() { OnHide(); }

// Without a top bar the output is still written, as a zero vector, and false tells the caller that
// the position is not usable.
bool IUIMainController::GetPosition(int itemId, engine::Vector3& position)
{
    if (!scriptUITopBar) {
        position = engine::Vector3(0.0f);
        return false;
    }
    return scriptUITopBar->GetPosition(itemId, position);
}

void IUIMainController::ApplyAward(const GDAward& award)
{
    if (scriptUITopBar) {
        scriptUITopBar->ApplyAward(award);
    }
}

void IUIMainController::ShowSelectedCar()
{
    auto player = PlayerOf(game);
    if (player && carItem) {
        carItem->SetData(CarDataProvider::GetInstance().GetDataById(SelectedCar(*player)));
    }
}

void IUIMainController::ShowPower()
{
    auto player = PlayerOf(game);
    if (player && carPower) {
        carPower->SetPower(SelectedCar(*player));
    }
}

// Reads the tutorial flags as they stand now. OnShow passes its own earlier snapshot instead,
// while refreshes from events and OnEnable come through here.
IUIMainController::GuideState IUIMainController::CurrentGuides() const
{
    auto player = PlayerOf(game);
    return player ? GuideState{player->IsGuideEd(GuideFuncType::Map), player->IsGuideEd(GuideFuncType::MapUIResult),
                               player->IsGuideEd(GuideFuncType::CarShop)}
                  : GuideState{};
}

void IUIMainController::ShowGuide() { ShowGuide(CurrentGuides()); }

// Nothing happens until the Map tutorial is done. With only Map done, the MapUIResult mark is
// saved and the first car-shop step is pushed in the same call; with all three done, neither
// happens.
void IUIMainController::ShowGuide(const GuideState& done)
{
    auto player = PlayerOf(game);
    if (!player || !game->gameData || !done.map) {
        return;
    }
    if (!done.mapResult) {
        game->gameData->SaveGuideFuncType(static_cast<int32_t>(GuideFuncType::MapUIResult));
    }
    if (!done.carShop && game->guiManager) {
        // A function type without steps has nothing to explain.
        if (auto first = NewGuideDataProvider::GetInstance().GetFristGuideByFuncTyps(
                static_cast<int>(GuideFuncType::CarShop))) {
            game->guiManager->PushPanel(UIName::IUIGuide, first);
        }
    }
}

void IUIMainController::ShowHandHint() { ShowHandHint(CurrentGuides()); }

// Two phases share one hand. Before the car-shop tutorial is done, the hand shows only while the
// Map tutorial is also open. Afterwards it shows while the player's next playable map is not
// beyond the configured last guide map: with FinisedGuideMapId 3, map 3 shows it and map 4 hides
// it. In that second phase a missing config hides it.
void IUIMainController::ShowHandHint(const GuideState& done)
{
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    bool visible = false;
    if (done.carShop) {
        const auto& config = ConstValueDataProvider::GetInstance().BaseConfig();
        visible = config && player->CurCanPlayMapId() <= config->FinisedGuideMapId;
    } else {
        visible = !done.map;
    }
    UITools::SetActive(handEffect.Get(), visible);
}

void IUIMainController::ShowShopRed()
{
    auto player = PlayerOf(game);
    // A missing player hides the mark rather than leaving its last state.
    UITools::SetActive(btnCarShopRed.Get(), player && player->IsShowShopRed());
}

void IUIMainController::OnBtnMap()
{
    auto player = PlayerOf(game);
    if (!player || !game->guiManager) {
        return;
    }
    const int32_t carId = SelectedCar(*player);
    // Only a power of exactly 0 diverts to the refill panel; otherwise the stage selection opens.
    // A successful refill updates the power but does not open the stage selection, so the player
    // presses the button again.
    if (player->getPowerByCarId(carId) != 0) {
        game->guiManager->PushPanel(UIName::IUIMap);
        return;
    }
    game->guiManager->PushPanel(UIName::IUICarBuyPower,
                                std::make_shared<IUICarBuyPowerData>(
                                    carId, [this, carId] { RecoverPower(carId, true); }, BtnMapPlacement));
}

// Offers the refill whatever power is left, unlike OnBtnMap. The placement string also differs,
// which keeps the two entry points distinguishable.
void IUIMainController::OnBtnBuyCarPower()
{
    auto player = PlayerOf(game);
    if (!player || !game->guiManager) {
        return;
    }
    const int32_t carId = SelectedCar(*player);
    game->guiManager->PushPanel(UIName::IUICarBuyPower,
                                std::make_shared<IUICarBuyPowerData>(
                                    carId, [this, carId] { RecoverPower(carId, false); }, BuyPowerPlacement));
}

// Asks the server to restore the car's power for a watched advert. eventFirst only sets whether
// listeners hear of the change before or after this menu redraws; the map button uses true and the
// refill button false.
void IUIMainController::RecoverPower(int32_t carId, bool eventFirst)
{
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    // The reply may arrive after the menu is gone, so the redraw is guarded by this reference. The
    // event is sent regardless, because other listeners may still need it.
    engine::Ref<IUIMainController> self(this);
    player->RequestAtlasRecoverAP(carId, EMAdBonusType::AdVideo)
        .Then(
            [self, eventFirst](const auto&) {
                if (eventFirst) {
                    // While the menu is subscribed, this event also reaches its own handler, which
                    // calls ShowPower as well; the direct call covers the time when it is not
                    // subscribed.
                    EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::string());
                    if (self) self->ShowPower();
                } else {
                    if (self) self->ShowPower();
                    EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::string());
                }
            },
            [](std::exception_ptr) {});
}

void IUIMainController::OnBtnCarAtlas()
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel(UIName::IUICarAtlas, std::make_shared<IUICarAtlasData>(-1));
    }
}

void IUIMainController::OnBtnCarShop()
{
    auto player = PlayerOf(game);
    if (game && game->guiManager) {
        auto data = std::make_shared<IUICarShopData>();
        // The shop is told to show its guide only when a player exists and has not finished that
        // tutorial; without a player it still opens, with no guide.
        data->isShowGuide = player && !player->IsGuideEd(GuideFuncType::CarShop);
        game->guiManager->PushPanel(UIName::IUICarShop, data);
    }
}

void IUIMainController::OnBtnBianJi()
{
    if (!game || !game->guiManager) {
        return;
    }
    GUIManager* gui = game->guiManager;
    // Once the stored flag is set, the confirmation is skipped and the custom maps open directly.
    if (PlayerPrefsManager::GetInstance().IsCustomMapOpen()) {
        gui->PushPanel(UIName::IUICustomMap);
        return;
    }
    auto data = std::make_shared<IUICustomMapConfirmData>();
    // The flag is saved before the panel is pushed, and only when the confirm panel runs this
    // function, so backing out leaves the question to be asked next time. It captures the panel
    // manager rather than this menu.
    data->func = [gui] {
        PlayerPrefsManager::GetInstance().OnSaveCustomMapState(1);
        gui->PushPanel(UIName::IUICustomMap);
    };
    gui->PushPanel(UIName::IUICustomMapConfirm, data);
}

void IUIMainController::OnBtnTiaoZhan()
{
    if (game && game->guiManager) game->guiManager->ShowTips("Txt_NotOpen", true);
}

void IUIMainController::OnBtnRank()
{
    auto player = PlayerOf(game);
    if (!player || !game->guiManager) {
        return;
    }
    // Platform value 0 leads to the login panel in place of the ranking.
    if (static_cast<int>(player->AuthorizedPlatform) != 0) {
        game->guiManager->PushPanel(UIName::IUIRank);
    } else {
        game->guiManager->PushPanel(UIName::UILogin);
    }
}

std::vector<int32_t> IUIMainController::ShowroomCars() const
{
    std::vector<int32_t> cars;
    auto player = PlayerOf(game);
    const auto& config = ConstValueDataProvider::GetInstance().BaseConfig();
    if (!player || !config || !player->CarAtlas || !player->CarAtlas->UnlockedCars) {
        return cars;
    }
    // Walking CarIndex fixes the browsing order, whatever order the cars were unlocked in.
    for (int32_t id : config->CarIndex) {
        const bool* unlocked = player->CarAtlas->UnlockedCars->Find(id);
        // An id can be absent or present with the value false; both count as locked.
        if (unlocked && *unlocked) {
            cars.push_back(id);
        }
    }
    return cars;
}

void IUIMainController::OnPreviousCar()
{
    auto player = PlayerOf(game);
    const auto cars = ShowroomCars();
    if (!player || cars.empty()) {
        return;
    }
    const auto it = std::find(cars.begin(), cars.end(), SelectedCar(*player));
    // Steps back with wrap-around. For cars 3, 5, 9 a selection of 5 gives 3, and 3 gives 9; a
    // selection not in the list, such as 7, gives the first car, 3.
    const int32_t id = it == cars.end() ? cars.front() : it == cars.begin() ? cars.back() : *(it - 1);
    ClientTools::DebugLog("previous car " + std::to_string(id));
    SelectCar(id);
}

void IUIMainController::OnNextCar()
{
    auto player = PlayerOf(game);
    const auto cars = ShowroomCars();
    if (!player || cars.empty()) {
        return;
    }
    const auto it = std::find(cars.begin(), cars.end(), SelectedCar(*player));
    // The end test comes first because it + 1 is invalid on the end iterator. For cars 3, 5, 9 a
    // selection of 9 wraps to 3, and one not in the list also gives 3. A single unlocked car is
    // simply selected again.
    const int32_t id = it == cars.end() || it + 1 == cars.end() ? cars.front() : *(it + 1);
    SelectCar(id);
}

// The menu changes only after the request succeeds, so a failure leaves the old car on screen and
// shows a retry tip. The failure path needs only the panel manager, so it captures that instead of
// the menu.
void IUIMainController::SelectCar(int32_t carId)
{
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    engine::Ref<IUIMainController> self(this);
    GUIManager* gui = game->guiManager;
    player->RequestAtlasSelectCar(carId).Then(
        [self](const auto&) {
            if (self) {
                self->ShowSelectedCar();
                self->ShowPower();
            }
        },
        [gui](std::exception_ptr) {
            if (gui) gui->ShowTips("Txt_Tips_PleaseTryAgain", true);
        });
}

void IUIMainController::OnSearch()
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel(UIName::IUIEditStageSearch);
    }
}

void IUIMainController::OnEditor()
{
    auto player = PlayerOf(game);
    if (!player || !game->orvanManager) {
        return;
    }
    auto config = game->orvanManager->GetEntity<GDDynamicConfig>(player->DynamicConfig);
    // The address comes from the server: only a secure web page is opened.
    if (!config || config->EditorUrl.rfind("https://", 0) != 0) {
        engine::LogWarning("editor link: the address is not an https address; not opened");
        return;
    }
    engine::Application::OpenURL(config->EditorUrl);
}
