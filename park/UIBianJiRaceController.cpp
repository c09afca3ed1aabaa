/*
 * Runs a trial drive through the owner's edited park with a configured test car. OnShow resets the
 * shared play state, starts a race on the park's layout and fills the scene, after which
 * PlaceTestCar puts the car in and arms the obstacles. Parking in the target or pressing the save
 * button ends in OnMarkMapValidated, which records the success and pushes the win dialog. While
 * the panel is shown, the shared edit scene's drag rig is switched off, and OnHide switches it
 * back on.
 */
#include "park/UIBianJiRaceController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "app/TraceManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/IGUIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "park/MeEditParkingMapScene.h"
#include "park/NewBianJiMapData.h"
#include "park/ParkSceneTools.h"
#include "park/UIBianJiController.h"
#include "park/UIBianJiDialogs.h"
#include "park/UIGamePauseBianJiController.h"
#include "park/UIMainController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ObstacaleController.h"
#include "race/ParkingTest.h"
#include "race/RaceCarModel.h"
#include "race/RaceEnums.h"
#include "race/RaceModel.h"
#include "race/StageController.h"
#include "race/UIRaceOperation.h"
#include "park/DragScene.h"
#include "park/UIMapEditScene.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UITools.h"

namespace {

// Awake looks up its children by these same strings, so a path changed here has to change there
// too.
constexpr PanelPath kPaths[] = {
    {"CameraPH", "CameraPlaceHolder"},
    {"parkingSlotArrow", ""},
    {"BianJiScene", "MeEditParkingMapScene"},
    {"BianJiScene/DragScene", "DragScene"},
    {"BianJiScene/DragScene/CameraPH", "CameraPlaceHolder"},
    {"Anchor", ""},
    {"Anchor/touchLayer", "CameraTouchController"},
    {"Anchor/UIArrow", "UIArrow"},
    {"Anchor/Operation", "UIRaceOperation"},
    {"Anchor/Operation/btn_steeringwheel", "SheeringWheelController"},
    {"Anchor/rectLeftTop", ""},
    {"Anchor/rectLeftTop/btnBtnLeftStop", "Button"},
    {"Anchor/rectLeftTop/rectLeftRed1", ""},
    {"Anchor/rectRightTop", ""},
    {"Anchor/rectRightTop/btnBtnRightStop", "Button"},
    {"Anchor/rectRightTop/rectRightRed1", ""},
    {"Anchor/btnSave", "Button"},
    {"Anchor/maskPanel", ""},
    {"Anchor/maskPanel/btnClosedMaskPanel", "Button"},
};

const BaseConfig* Config() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

void Show(const engine::Ref<engine::GameObject>& go, bool on)
{
    if (engine::GameObject* o = go.Get()) {
        o->SetActive(on);
    }
}

// This is the drag rig of the edit scene registered in GameDataManager, not the DragScene listed
// under this panel's own BianJiScene. It is null while no such scene is registered.
DragScene* ParkRig()
{
    UIMapEditScene* root = GameDataManager::GetInstance().scene.Get();
    return root ? root->dragScene.Get() : nullptr;
}

}  // namespace

std::span<const PanelPath> UIBianJiRaceController::Paths() { return kPaths; }

void UIBianJiRaceController::Awake()
{
    engine::GameObject* root = GetGameObject();
    CameraPH = PanelChild<CameraPlaceHolder>(root, "CameraPH");
    sceneScript = PanelChild<MeEditParkingMapScene>(root, "BianJiScene");
    scriptUIArrow = PanelChild<UIArrow>(root, "Anchor/UIArrow");
    scriptUIRaceOperation = PanelChild<UIRaceOperation>(root, "Anchor/Operation");
    rectLeftTop = PanelChildObject(root, "Anchor/rectLeftTop");
    rectRightTop = PanelChildObject(root, "Anchor/rectRightTop");
    btnBtnLeftStop = PanelChild<engine::Button>(root, "Anchor/rectLeftTop/btnBtnLeftStop");
    btnBtnRightStop = PanelChild<engine::Button>(root, "Anchor/rectRightTop/btnBtnRightStop");
    rectLeftRed1 = PanelChildObject(root, "Anchor/rectLeftTop/rectLeftRed1");
    rectRightRed1 = PanelChildObject(root, "Anchor/rectRightTop/rectRightRed1");
    btnSave = PanelChild<engine::Button>(root, "Anchor/btnSave");
    maskPanel = PanelChildObject(root, "Anchor/maskPanel");
    btnClosedMaskPanel = PanelChild<engine::Button>(root, "Anchor/maskPanel/btnClosedMaskPanel");

    BindControls();
    // Both stop buttons lead to the same handler, as OnShow displays only the one on the side
    // chosen in the player's settings.
    UITools::onAddClick(btnBtnLeftStop.Get(), [this] { OnStop(); });
    UITools::onAddClick(btnBtnRightStop.Get(), [this] { OnStop(); });
    UITools::onAddClick(btnSave.Get(), [this] { OnMarkMapValidated(); });
    UITools::onAddClick(btnClosedMaskPanel.Get(), [this] { Show(maskPanel, false); });
    // The button calls OnMarkMapValidated directly, finishing the drive without any parking, so it
    // is visible only when IsTest is set.
    if (auto* b = btnSave.Get()) {
        b->GetGameObject()->SetActive(GameDataManager::GetInstance().IsTest);
    }
    UseSlotArrow(PanelChildObject(root, "parkingSlotArrow"));
}

void UIBianJiRaceController::OnShow(GameApplication* g, std::shared_ptr<UIBianJiRaceData> data)
{
    GameDataManager& shared = GameDataManager::GetInstance();
    // The rig is disabled before any early return below, so the enabling in OnHide matches it even
    // when the drive could not be set up.
    if (DragScene* rig = ParkRig()) {
        rig->SetEnabled(false);
    }
    game = g;
    // Reset before ShowMarkers runs further down, so each drive opens with its red markers hidden.
    shared.editPlayTime = 0;
    Show(maskPanel, data && data->isBianJiEnter);
    std::shared_ptr<GDPlayer> player = g && g->gameData ? g->gameData->Player() : nullptr;
    const BaseConfig* c = Config();
    if (!player || !c) {
        engine::LogError("UIBianJiRace: opened without a player or the configuration");
        return;
    }
    shared.BianJiMapData = std::make_shared<NewBianJiMapData>(g, *player);
    if (auto* music = MusicManager::GetInstance()) {
        music->PlayBacksound(c->Music_play, 0.5f);
    }

    RootModel& rootModel = *g->gameData->Root;
    // The root model holds the race, so the previous one is ended before StartRace is called on
    // it.
    rootModel.EndRace();
    // The drive uses a temporary car built from the configured template, not one of the owner's.
    // Only its id and template are set here.
    testCar = std::make_shared<GDCar>();
    testCar->Id = TestCarId;
    testCar->TemplateId = c->Test_UsedCarId;
    const auto layout = shared.BianJiMapData->Data();
    if (!layout) {
        engine::LogError("UIBianJiRace: the park has no layout row");
        return;
    }
    raceModel = rootModel.StartRace(layout, testCar);
    raceCarModel = raceModel ? raceModel->RaceCar : nullptr;

    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetData(g);
        op->ShowBtnStopAndParkingPlotItems(false);
        op->SetDang(layout->Dang);
    }
    // Exactly one of the two top corners is active: with the right-hand setting on, rectRightTop
    // shows and rectLeftTop hides, and the other way round.
    const bool right = PlayerPrefsManager::GetInstance().IsOperationRight();
    Show(rectRightTop, right);
    Show(rectLeftTop, !right);
    ShowMarkers();

    // The scene gets its map data before PlaceTestCar, which parents the car to this view and
    // walks its carGuidObjs.
    if (MeEditParkingMapScene* view = sceneScript.Get()) {
        view->OnShow(g, shared.BianJiMapData);
        view->ShowLight();
        _MapScript = view->mapScript;
    }
    PlaceTestCar();

    // The flag keeps a repeated OnShow from registering the handler twice, and lets Unsubscribe do
    // nothing when OnShow returned before reaching this point.
    if (!subscribed_) {
        shared.AddChangeFunc(this, &UIBianJiRaceController::OnSharedChanged);
        subscribed_ = true;
    }
}

// Puts the test car into the scene and starts the race, in that order. If the view, the car's
// config row, the cached template or the placement is lacking, it logs and returns before
// obstacles, parking test and race start, so the panel stays open without a running drive.
void UIBianJiRaceController::PlaceTestCar()
{
    MeEditParkingMapScene* view = sceneScript.Get();
    const auto row = testCar ? CarDataProvider::GetInstance().GetDataById(testCar->TemplateId) : nullptr;
    auto t = view && row ? ParkSceneTools::Cached(game, row->PrefabUrl()) : nullptr;
    if (!t || !RaceScreen::PlaceCar(*t, view->GetTransform(), CarSetup::ParkRace(testCar))) {
        engine::LogError("UIBianJiRace: no start point or test car template; the drive has no car");
        return;
    }
    // The owner's cars stand in the way as in a challenge of this park: driving into one
    // ends the drive, so a layout that only passes through them is not proven.
    for (const auto& [id, parked] : view->carGuidObjs) {
        if (engine::GameObject* obj = parked.Get()) {
            ObstacaleController::AddToParkedCar(*obj);
        }
    }
    // Arming follows the loop above, so the parked cars already carry their obstacle part when the
    // whole view is armed. The race itself starts last, once collisions and the parking test are
    // in place.
    ArmObstacles(view->GetGameObject(), RaceUIType::BianJiRace, true);
    StartParkingTest(false);
    raceModel->RaceStart();
}

void UIBianJiRaceController::OnHide()
{
    Unsubscribe();
    if (DragScene* rig = ParkRig()) {
        rig->SetEnabled(true);
    }
    // The hub is refreshed on every way out of the drive, provided it exists; the cast gives null
    // when there is no such panel.
    if (game && game->guiManager) {
        if (auto* hub = dynamic_cast<UIMainController*>(game->guiManager->GetPanel("UIMain"))) {
            hub->SetBtnEditState();
        }
    }
}

void UIBianJiRaceController::Unsubscribe()
{
    if (subscribed_) {
        GameDataManager::GetInstance().RemoveChangeFunc(this, &UIBianJiRaceController::OnSharedChanged);
        subscribed_ = false;
    }
}

// The payload is ignored because ShowMarkers reads the current count from GameDataManager itself;
// other kinds of change leave the markers alone.
void UIBianJiRaceController::OnSharedChanged(GameDataType kind, const std::any&)
{
    if (kind == GameDataType::UpdateBianJiSuccTimes) {
        ShowMarkers();
    }
}

// With editPlayTime at 0 both markers are hidden, and at 1, the value set by OnMarkMapValidated,
// both are switched on. The one under the inactive corner still stays out of sight.
void UIBianJiRaceController::ShowMarkers()
{
    const bool on = GameDataManager::GetInstance().editPlayTime > 0;
    Show(rectLeftRed1, on);
    Show(rectRightRed1, on);
}

void UIBianJiRaceController::OnStop()
{
    // The callback captures the application and not this, because it closes this very panel and
    // then goes on to open the editor.
    GameApplication* g = game;
    UIGamePauseBianJiController::Open(g, [g] {
        if (!g || !g->guiManager) {
            return;
        }
        g->guiManager->ClosePanel("UIBianJiRace");
        auto editor = std::make_shared<UIBianJiData>();
        // The editor opens on the currently selected car, or else on the first of the player's
        // cars. With an empty list the car stays null, and the editor is pushed all the same.
        editor->car = g->gameData && g->gameData->Root ? g->gameData->Root->CurSelecrCar() : nullptr;
        if (!editor->car && g->gameData) {
            // No car chosen yet: the first of the player's cars.
            const auto cars = g->gameData->Cars();
            editor->car = cars.empty() ? nullptr : cars.front();
        }
        g->guiManager->PushPanel<UIBianJiController>("UIBianJi", editor);
    });
}

void UIBianJiRaceController::OnParked(const ParkingTest::Result&)
{
    // Only the first target counts: parked in it, the drive is done.
    raceModel->CompleteBianJiRace();
    OnMarkMapValidated();
}

// Shared end of a successful drive, reached from OnParked and from the save button. The car's
// controller is disabled first so that the car no longer drives on behind the win dialog.
void UIBianJiRaceController::OnMarkMapValidated()
{
    if (CarController* car = _curCarScript.Get()) {
        car->SetEnabled(false);
    }
    // Set locally without waiting for the server. The request below runs asynchronously, the win
    // dialog opens straight away, and a failed request is reported but does not reset this value.
    GameDataManager::GetInstance().editPlayTime = 1;
    if (!game) {
        return;
    }
    if (auto player = game->gameData ? game->gameData->Player() : nullptr) {
        player->RequestMarkMapValidated().Catch([](std::exception_ptr e) {
            // The error handler fetches the current GUI manager when it runs and captures nothing,
            // since this panel may be closed by the time the answer arrives.
            if (auto* gui = IGUIManager::Current()) {
                gui->CommonNetworkErrorHandler(e);
            }
        });
    }
    if (game->guiManager) {
        game->guiManager->PushPanel<UIBianJiTiaoZhanWinController>("UIBianJiTiaoZhanWin");
    }
}
