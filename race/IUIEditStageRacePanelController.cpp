/*
 * Drives a race on a custom stage by feeding that stage into the base race screen. OnShow first
 * makes sure there is a current race with its model row, a map and the scene component, then lets
 * the scene build the stage. The scene calls PlaceCar back from inside that build, so the car is
 * placed and the race started before the countdown is set going. From then on camera moves and
 * collisions reach OnEvent through the event hub, and parking results come from the base class.
 * Leave undoes the hub subscription when the screen hides or is destroyed.
 */
#include "ui/framework/GUIManager.h"
#include "race/IUIEditStageRacePanelController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AssetsManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "app/RootModel.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/AreaDetectionController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/IUIEditStageScene.h"
#include "race/ObstacaleController.h"
#include "race/RaceCarModel.h"
#include "race/RaceDialogData.h"
#include "race/RaceModel.h"
#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"
#include "race/StageController.h"
#include "race/UIRaceOperation.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UITools.h"

namespace {

// Beside the race screen's shared children: its scene and its test button.
constexpr PanelPath kOwnPaths[] = {
    {"", "IUIEditStageScene"},
    {"Anchor/btnTest", "Button"},
};

// The pointer does not own the row, so callers read it at once, do not store it, and test it for
// null.
const BaseConfig* Config() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

// An empty reference is skipped, so a missing widget needs no test at the call. The branch is
// chosen at compile time, so only the call that fits the type is instantiated.
template <typename C>
void Show(const engine::Ref<C>& c, bool active)
{
    if (auto* o = c.Get()) {
        if constexpr (std::is_same_v<C, engine::GameObject>) {
            o->SetActive(active);
        } else {
            o->GetGameObject()->SetActive(active);
        }
    }
}

}  // namespace

std::span<const PanelPath> IUIEditStageRacePanelController::Paths()
{
    // Static because the returned span only points into the vector; a plain local would leave the
    // caller with a dangling view.
    static const std::vector<PanelPath> paths = PathsWith(kOwnPaths);
    return paths;
}

void IUIEditStageRacePanelController::Awake()
{
    RacePanelController::Awake();
    engine::GameObject* root = GetGameObject();
    scene = root->GetComponent<IUIEditStageScene>();
    btnTest = PanelChild<engine::Button>(root, "Anchor/btnTest");
    // IsTest is read once here, so changing it after Awake does not show or hide the button.
    Show(btnTest, GameDataManager::GetInstance().IsTest);
    if (auto* b = btnTest.Get()) {
        UITools::onAddClick(b, [this] { OnSave(); });
    }
}

// Only keeps the game and logs: nothing is built, started or subscribed on this path.
void IUIEditStageRacePanelController::OnShow(GameApplication* g, std::shared_ptr<RacePanelData>)
{
    game = g;
    engine::LogError("IUIEditStageRacePanel: opened without a custom stage");
}

void IUIEditStageRacePanelController::OnShow(GameApplication* g, std::shared_ptr<IUIEditStageRacePanelData> data)
{
    // Done before the checks below, so the object is also switched off when the screen refuses to
    // run.
    if (auto* cd = cdAnimation.Get()) {
        cd->GetGameObject()->SetActive(false);
    }
    game = g;
    showData = std::move(data);
    // The order of the tests matters: raceModel is read only after TakeCurrentRace has returned
    // true, and the map only after showData is known to be set.
    if (!TakeCurrentRace() || !raceModel->editModelConf || !showData || !showData->GDEditorMap || !scene) {
        engine::LogError("IUIEditStageRacePanel: opened without a custom-stage race to drive");
        return;
    }
    HideGradeEffects();
    if (auto* t = labTime.Get()) {
        t->setText(ClientTools::GetHaoMiaoTimeSpanStr(0));
    }

    scene->LoadLight();
    // The callback runs inside this call, after every item has been handled, so PlaceCar finds the
    // start point and the slots already filled in.
    scene->loadStage(showData->GDEditorMap, [this] { PlaceCar(); });

    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetData(g);
    }
    ShowSlotMarkers();
    // Every showing counts down; the lever starts in P (no stage row names a gear).
    IsShow321End = false;
    StartCountdown();

    SubscribeRaceEnd();
    if (const BaseConfig* c = Config()) {
        if (auto* music = MusicManager::GetInstance()) {
            music->PlayBacksound(c->Music_play, 0.5f);
        }
    }
    for (auto* region : GetGameObject()->GetComponentsInChildren<AreaDetectionController>(true)) {
        region->game = g;
    }
    // The token is what RemoveChangeFunc needs later, and the flag tells Leave that there is one
    // to remove.
    eventToken_ = EventManager::GetInstance().AddChangeFunc(this, &IUIEditStageRacePanelController::OnEvent);
    eventSubscribed_ = true;
}

void IUIEditStageRacePanelController::PlaceCar()
{
    stageController = scene ? scene->stageController : nullptr;
    auto carTemplate = game && game->assetsManager
                           ? game->assetsManager->GetLoadedAsset<engine::Template>(raceCarModel->BaseCar->PrefabUrl())
                           : nullptr;
    // The template is tested first because the call dereferences it. The qualifier is needed too,
    // since a bare PlaceCar would find this class's own method. A failure returns before
    // obstacles, parking test and RaceStart, so no race starts without a car.
    if (!carTemplate || !stageContainer ||
        !RaceScreen::PlaceCar(*carTemplate, stageContainer.Get(), CarSetup::StageRace(false))) {
        engine::LogErrorF("IUIEditStageRacePanel: no start point or the car {} is not loaded",
                          raceCarModel->BaseCar->PrefabUrl());
        return;
    }
    ArmObstacles(GetGameObject(), RaceUIType::Commom, false);
    LoadSlotArrow(GetTransform());
    StartParkingTest(true);
    raceModel->RaceStart();
}

void IUIEditStageRacePanelController::OnHide() { Leave(); }

void IUIEditStageRacePanelController::OnDestroy()
{
    Leave();
    RacePanelController::OnDestroy();
}

// Reached from both OnHide and OnDestroy, so it can run twice for one showing; the flag keeps the
// token from being removed a second time.
void IUIEditStageRacePanelController::Leave()
{
    Unsubscribe();
    if (eventSubscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(eventToken_);
        eventSubscribed_ = false;
    }
}

void IUIEditStageRacePanelController::OnEvent(IEventType kind, const std::any& payload)
{
    switch (kind) {
    case IEventType::New_RotateCamera:
        // The pointer form of any_cast gives null when the payload holds another type, so such an
        // event is ignored instead of throwing.
        if (const auto* d = std::any_cast<engine::Vector2>(&payload)) {
            RotateCamera(d->x, d->y);
        }
        break;
    case IEventType::New_ZoomCamera:
        if (const auto* d = std::any_cast<float>(&payload)) {
            ZoomCamera(*d);
        }
        break;
    case IEventType::New_RaceOnCollided:
        if (raceModel) {
            raceModel->onEditStageCollided();
        }
        break;
    // No kind is named when subscribing, so events this screen has no use for are dropped here.
    default:
        break;
    }
}

// Outcomes other than Parked change nothing on this screen.
void IUIEditStageRacePanelController::OnParkingResult(const ParkingTest::Result& result)
{
    if (result.outcome == ParkingTest::Outcome::Parked) {
        OnParked(result);
    }
}

// Needs a race taken by OnShow, as raceModel is dereferenced directly.
void IUIEditStageRacePanelController::CompleteStage(int32_t grade) { raceModel->onEditStageComplete(grade); }

void IUIEditStageRacePanelController::OnStop()
{
    auto data = std::make_shared<UIGamePauseData>();
    data->isEditMap = true;
    // Name is a key into the string table, not display text. Without a race or model row the pause
    // panel still opens, with an empty string.
    data->str = raceModel && raceModel->editModelConf
                    ? StringConfDataProvider::GetInstance().GetValue(raceModel->editModelConf->Name)
                    : std::string();
    GUIManager::PushPanelOn(game, "UIGamePause", data);
}
