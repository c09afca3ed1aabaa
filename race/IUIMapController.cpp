/*
 * Drives the stage selection: OnShow picks a stage, SetMap makes it current and refreshes name,
 * lock, rank entry and 3D backdrop, and the arrows call SetMap again with a neighbour. A start
 * runs through BtnPlayOnClick, an optional trial-car dialog, PowerCheck and toPlay, which closes
 * the screen and starts the race. curMapData is the shared state: the arrows and the start act on
 * it, and late load results are compared with it. Callbacks handed to other screens hold an
 * engine::Ref and test it, since this screen may be gone when they run.
 */
#include "race/IUIMapController.h"

#include <array>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/GuideManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/IUIMapMyRank.h"
#include "race/StageAdverts.h"
#include "race/StageFlowScreens.h"
#include "race/UIStartMapScene.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/IUICarPower.h"
#include "ui/widgets/UITools.h"

namespace {

// Child paths with the component type expected there; an empty type stands for a bare object.
// Awake repeats these strings, so a renamed child has to change in both places.
constexpr std::array<PanelPath, 20> kPaths = {{
    {"Anchor/btnLeft", "Button"},
    {"Anchor/btnRight", "Button"},
    {"Anchor/btnPlayMap", "Button"},
    {"Anchor/btnPlayMapGray", "Button"},
    {"Anchor/objMapLock", ""},
    {"Anchor/mapName", "Text"},
    {"Anchor/btnClosed", "Button"},
    {"Anchor/btnShop", "Button"},
    {"Anchor/btnShop/btnShopRed", ""},
    {"Anchor/btnAddPower", "Button"},
    {"Anchor/IUICarPower", "IUICarPower"},
    {"Anchor/objSubPower", ""},
    {"Anchor/objSubPower/labSubPower", "Text"},
    {"Anchor/handEffect", ""},
    {"Anchor/UITopBar", "UITopBar"},
    {"Anchor/IUIMapMyRank", "IUIMapMyRank"},
    {"Scene", "UIStartMapScene"},
    {"Scene/CameraContainer", ""},
    {"Scene/CameraContainer/CameraPH", "CameraPlaceHolder"},
    {"Scene/stages", ""},
}};

}  // namespace

std::span<const PanelPath> IUIMapController::Paths() { return kPaths; }

void IUIMapController::Awake()
{
    engine::GameObject* root = GetGameObject();
    btnLeft = PanelChild<engine::Button>(root, "Anchor/btnLeft");
    btnRight = PanelChild<engine::Button>(root, "Anchor/btnRight");
    btnPlayMap = PanelChild<engine::Button>(root, "Anchor/btnPlayMap");
    btnPlayMapGray = PanelChild<engine::Button>(root, "Anchor/btnPlayMapGray");
    objMapLock = PanelChildObject(root, "Anchor/objMapLock");
    mapName = PanelChild<engine::Text>(root, "Anchor/mapName");
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btnClosed");
    btnShop = PanelChild<engine::Button>(root, "Anchor/btnShop");
    btnShopRed = PanelChildObject(root, "Anchor/btnShop/btnShopRed");
    btnAddPower = PanelChild<engine::Button>(root, "Anchor/btnAddPower");
    carPower = PanelChild<IUICarPower>(root, "Anchor/IUICarPower");
    objSubPower = PanelChildObject(root, "Anchor/objSubPower");
    labSubPower = PanelChild<engine::Text>(root, "Anchor/objSubPower/labSubPower");
    handEffect = PanelChildObject(root, "Anchor/handEffect");
    scriptUITopBar = PanelChild<UITopBar>(root, "Anchor/UITopBar");
    myRank = PanelChild<IUIMapMyRank>(root, "Anchor/IUIMapMyRank");
    scriptUIMapSceneUIStart = PanelChild<UIStartMapScene>(root, "Scene");
    if (auto* container = PanelChildObject(root, "Scene/CameraContainer")) {
        CameraContainer = container->GetTransform();
    }
    CameraPH = PanelChild<CameraPlaceHolder>(root, "Scene/CameraContainer/CameraPH");

    UITools::onAddClick(btnLeft.Get(), [this] { BtnPrevOnClick(); });
    UITools::onAddClick(btnRight.Get(), [this] { BtnNextOnClick(); });
    UITools::onAddClick(btnPlayMap.Get(), [this] { BtnPlayOnClick(); });
    // The grey start button of a locked stage does nothing.
    UITools::onAddClick(btnClosed.Get(), [this] { OnBtnClosedClick(); });
    UITools::onAddClick(btnShop.Get(), [this] { OnBtnShopClick(); });
    UITools::onAddClick(btnAddPower.Get(), [this] { OnBtnAddPowerClick(); });
}

int32_t IUIMapController::SelectedCarId() const
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    return player && player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
}

void IUIMapController::OnShow(GameApplication* g, std::shared_ptr<IUIMapData> data)
{
    // Cleared first: if no row is found below, the screen has no current stage instead of the one
    // from the last showing, and the arrows and the start button do nothing.
    curMapData = nullptr;
    game = g;
    if (carPower && CarDataProvider::GetInstance().GetDataById(SelectedCarId())) {
        carPower->SetPower(SelectedCarId());
    }
    // Decided once per showing: the cost label here and the check in PowerCheck both read this
    // flag, so they agree.
    IsMapStartReducePower = StageFlowScreens::IsStartReducePower(game);
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    UITools::SetActive(objSubPower.Get(), IsMapStartReducePower);
    if (IsMapStartReducePower) {
        UITools::setLabelText(labSubPower.Get(), "-" + std::to_string(base ? base->DurabilityStartCost : 0));
    }
    if (scriptUITopBar) {
        scriptUITopBar->OnShow(game, this);
        scriptUITopBar->ShowPlayerInfo();
    }
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    const int32_t next = player ? player->CurCanPlayMapId() : 0;
    auto map = data && data->mapConf ? data->mapConf : MapDataProvider::GetInstance().GetDataById(next);
    if (map) {
        SetMap(map);
    }
    if (scriptUIMapSceneUIStart) {
        scriptUIMapSceneUIStart->LoadLight(game, LightPath);
    }
    const int32_t guideEnd = base ? base->FinisedGuideMapId : 0;
    // With a guide end of 3, the hand shows while the next stage is 3 or lower and no guide is
    // running; from stage 4 it stays hidden.
    UITools::SetActive(handEffect.Get(), next <= guideEnd && !GuideManager::GetInstance().IsGuidIng);
    UITools::SetActive(btnShopRed.Get(), player && player->IsShowShopRed());
    if (!subscribed_) {
        EventManager::GetInstance().AddChangeFunc(this, &IUIMapController::OnEventChanged);
        subscribed_ = true;
    }
}

void IUIMapController::OnHide()
{
    if (scriptUITopBar) {
        scriptUITopBar->OnHide();
    }
    if (scriptUIMapSceneUIStart) {
        scriptUIMapSceneUIStart->OnHide();
    }
    Unsubscribe();
}

// Called from both OnHide and OnDestroy; the flag makes the second call a no-op. The handler is
// registered with a raw this, so it has to be removed before the object goes away.
void IUIMapController::Unsubscribe()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(this, &IUIMapController::OnEventChanged);
        subscribed_ = false;
    }
}

bool IUIMapController::GetPosition(int itemId, engine::Vector3& position)
{
    if (!scriptUITopBar) {
        position = engine::Vector3(0.0f);
        return false;
    }
    return scriptUITopBar->GetPosition(itemId, position);
}

void IUIMapController::ApplyAward(const GDAward& award)
{
    if (scriptUITopBar) {
        scriptUITopBar->ApplyAward(award);
    }
}

void IUIMapController::Update()
{
    if (CameraContainer) {
        // Scaling by the frame time keeps the turn independent of the frame rate: at speed 20 a
        // frame of 0.05 s turns 1 degree, and a full circle takes 18 seconds. World space keeps
        // the axis vertical even if the container is tilted.
        CameraContainer->Rotate({0.0f, speed * engine::Time::DeltaTime(), 0.0f}, engine::Space::World);
    }
}

void IUIMapController::SetMap(std::shared_ptr<Maps> map)
{
    curMapData = map;
    if (myRank) {
        myRank->SetData(game, map);
    }
    UITools::setLabelText(mapName.Get(), map ? map->GetName() : std::string());
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    // Ids are compared by order: with CurCanPlayMapId at 5, stage 5 is open and stage 6 is locked.
    // No map or no player also counts as locked.
    const bool locked = !map || !player || player->CurCanPlayMapId() < map->Id;
    UITools::SetActive(objMapLock.Get(), locked);
    UITools::SetActive(btnPlayMapGray.Get(), locked);
    UITools::SetActive(btnPlayMap.Get(), !locked);
    if (!map || !scriptUIMapSceneUIStart) {
        return;
    }
    // The backdrop needs the stage's and the car's templates; they load once and stay cached.
    engine::Ref<IUIMapController> self(this);
    // Loading can finish after the player has moved on. If stage 3 is requested and then stage 4,
    // the result for 3 no longer equals curMapData and is dropped, so it cannot replace the
    // backdrop of 4. The test of self covers a screen destroyed in the meantime.
    StageFlowScreens::LoadStage(game, map, SelectedCarId(), [self, map](bool loaded) {
        IUIMapController* screen = self.Get();
        if (screen && loaded && screen->curMapData == map && screen->scriptUIMapSceneUIStart) {
            screen->scriptUIMapSceneUIStart->LoadMap(screen->game, map);
        }
    });
}

void IUIMapController::BtnPrevOnClick()
{
    if (curMapData) {
        // If PreId leads to no row, the current stage stays.
        if (auto row = MapDataProvider::GetInstance().GetDataById(curMapData->PreId)) {
            SetMap(row);
        }
    }
}

void IUIMapController::BtnNextOnClick()
{
    if (curMapData) {
        if (auto row = MapDataProvider::GetInstance().GetDataById(curMapData->NextId)) {
            SetMap(row);
        }
    }
}

void IUIMapController::BtnPlayOnClick()
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!curMapData || !player || player->CurCanPlayMapId() < curMapData->Id) {
        return;
    }
    auto trial = CarDataProvider::GetInstance().GetDataById(curMapData->CarTrial);
    auto& shown = GameDataManager::GetInstance().mapDic;
    // Find yields a pointer to the unlocked flag, or null if the car is not listed. The offer
    // needs a listed car whose flag is false; an unlocked or unlisted car goes straight to
    // PowerCheck.
    const bool* listed = trial && player->CarAtlas && player->CarAtlas->UnlockedCars
                             ? player->CarAtlas->UnlockedCars->Find(trial->Id)
                             : nullptr;
    if (trial && !shown.count(curMapData->Id) && listed && !*listed) {
        // Marked before the dialog opens, so declining uses up the offer as well. mapDic belongs
        // to the GameDataManager singleton and outlasts this screen.
        shown[curMapData->Id] = true;
        auto data = std::make_shared<IUIMapCarTrialShowData>();
        data->carConf = trial;
        engine::Ref<IUIMapController> self(this);
        const int32_t trialId = trial->Id;
        // Accepting starts with the trial car and skips PowerCheck; declining goes on with the
        // selected car and its power.
        data->confrmFunc = [self, trialId] {
            if (auto* screen = self.Get()) {
                screen->toPlay(trialId);
            }
        };
        data->closedFunc = [self] {
            if (auto* screen = self.Get()) {
                screen->PowerCheck();
            }
        };
        StageFlowScreens::OpenCarTrialShow(game, data);
        return;
    }
    PowerCheck();
}

void IUIMapController::PowerCheck()
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player) {
        return;
    }
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    const int32_t cost = IsMapStartReducePower && base ? base->DurabilityStartCost : 0;
    const int32_t carId = SelectedCarId();
    const int32_t power = player->getPowerByCarId(carId);
    // An empty car does not start even when the cost is 0: power 0 against cost 0 still opens the
    // dialog. With a cost of 5, power 5 starts and power 4 does not.
    if (power != 0 && power >= cost) {
        toPlay(carId);
        return;
    }
    engine::Ref<IUIMapController> self(this);
    StageFlowScreens::OpenCarBuyPower(game, carId, [self] {
        // This callback only refills; it does not go on to the race, so the player presses start
        // again.
        if (auto* screen = self.Get()) {
            screen->Refill();
        }
    }, StartPowerPlacement);
}

void IUIMapController::Refill()
{
    StageFlowScreens::RefillPower(game, SelectedCarId(), carPower.Get());
}

void IUIMapController::toPlay(int32_t carId)
{
    // Taken before ClosePanel, so the race start does not rely on this panel's fields after the
    // close; the shared_ptr keeps the stage row alive. carId may be the trial car instead of the
    // selected one.
    GameApplication* g = game;
    auto map = curMapData;
    if (!g || !g->guiManager || !map) {
        return;
    }
    g->guiManager->ClosePanel(this);
    StageFlowScreens::StartStageRace(g, map, carId);
}

void IUIMapController::OnBtnShopClick()
{
    GameApplication* g = game;
    if (!g || !g->guiManager) {
        return;
    }
    g->guiManager->ClosePanel(this);
    StageFlowScreens::OpenCarShop(g);
}

void IUIMapController::OnBtnAddPowerClick()
{
    engine::Ref<IUIMapController> self(this);
    StageFlowScreens::OpenCarBuyPower(game, SelectedCarId(), [self] {
        if (auto* screen = self.Get()) {
            screen->Refill();
        }
    }, TopLeftPowerPlacement);
}

void IUIMapController::OnBtnClosedClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void IUIMapController::OnEventChanged(IEventType type, const std::any&)
{
    // A bought car can change whether the shop button needs its red mark; other events leave this
    // screen as it is.
    if (type != IEventType::New_BuyCarSucc) {
        return;
    }
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    UITools::SetActive(btnShopRed.Get(), player && player->IsShowShopRed());
}
