/*
 * Runs the park editor panel, which alternates between an overview of the parked cars and driving
 * one of them to a new pose. OnShow makes a fresh working copy of the map, starts a race model and
 * enters ShowRace or ShowEdit; later a car click event leads to ShowRace, and OnRaceStop leads
 * back. uIEditType holds the current mode and gates the per-frame work. While driving, a shift to
 * P stores the car's pose, and in P a tap on another car moves camera and controls to it.
 */
#include "park/UIBianJiController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/GuideManager.h"
#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "app/TraceManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "park/DragScene.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/NewBianJiMapData.h"
#include "park/UIBianJiRaceController.h"
#include "park/UIMainController.h"
#include "park/UIMapEditScene.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/RaceCarModel.h"
#include "race/RaceEnums.h"
#include "race/RaceModel.h"
#include "race/UIRaceOperation.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIGuideController.h"
#include "ui/widgets/UITools.h"

namespace {

// Each entry pairs a node's path with the component expected there; an empty name asks for the
// plain object. Parents are listed before their children. Awake repeats many of these paths as
// literals, so a renamed node has to change in both places.
constexpr PanelPath kPaths[] = {
    {"CameraPH", "CameraPlaceHolder"},
    {"Anchor", ""},
    {"Anchor/labWarn", "Text"},
    {"Anchor/rectShow", ""},
    {"Anchor/rectShow/btnStop", "Button"},
    {"Anchor/rectShow/btnSave", "Button"},
    {"Anchor/rectRace", ""},
    {"Anchor/rectRace/touchLayer", "CameraTouchController"},
    {"Anchor/rectRace/Operation", "UIRaceOperation"},
    {"Anchor/rectRace/Operation/btn_steeringwheel", "SheeringWheelController"},
    {"Anchor/rectRace/rectTopLeft", ""},
    {"Anchor/rectRace/rectTopLeft/btnLeftRaceStop", "Button"},
    {"Anchor/rectRace/rectTopRight", ""},
    {"Anchor/rectRace/rectTopRight/btnRightRaceStop", "Button"},
};

// The returned pointer is borrowed and may be null, so callers check it and do not keep it.
const BaseConfig* Config() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

void Show(const engine::Ref<engine::GameObject>& go, bool on)
{
    if (engine::GameObject* o = go.Get()) {
        o->SetActive(on);
    }
}

// The car entity of a hit car object: its look sits on the object that carries the car's
// components, above the collider that was hit.
std::shared_ptr<GDCar> CarOfHit(engine::GameObject* hit)
{
    // The climb ends at the nearest CarMaterials, even if its GDCar is null. A hit with none above
    // it gives null.
    for (engine::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent()) {
        if (auto* look = t->GetGameObject()->GetComponent<CarMaterials>()) {
            return look->GDCar;
        }
    }
    return nullptr;
}

// The chenshen transform is preferred and the car's own is the fallback, so the result is null
// only for a null car.
engine::Transform* BodyOf(const CarController* car)
{
    if (!car) {
        return nullptr;
    }
    return car->chenshen ? car->chenshen.Get() : car->GetTransform();
}

}  // namespace

std::span<const PanelPath> UIBianJiController::Paths() { return kPaths; }

void UIBianJiController::Awake()
{
    engine::GameObject* root = GetGameObject();
    // This is a first binding; OnShow replaces it with the edit scene's own holder.
    CameraPH = PanelChild<CameraPlaceHolder>(root, "CameraPH");
    labWarn = PanelChild<engine::Text>(root, "Anchor/labWarn");
    rectShow = PanelChildObject(root, "Anchor/rectShow");
    rectRace = PanelChildObject(root, "Anchor/rectRace");
    scriptUIRaceOperation = PanelChild<UIRaceOperation>(root, "Anchor/rectRace/Operation");
    btnStop = PanelChild<engine::Button>(root, "Anchor/rectShow/btnStop");
    btnSave = PanelChild<engine::Button>(root, "Anchor/rectShow/btnSave");
    rectTopLeft = PanelChildObject(root, "Anchor/rectRace/rectTopLeft");
    rectTopRight = PanelChildObject(root, "Anchor/rectRace/rectTopRight");
    btnLeftRaceStop = PanelChild<engine::Button>(root, "Anchor/rectRace/rectTopLeft/btnLeftRaceStop");
    btnRightRaceStop = PanelChild<engine::Button>(root, "Anchor/rectRace/rectTopRight/btnRightRaceStop");

    UITools::onAddClick(btnStop.Get(), [this] { OnStop(); });
    UITools::onAddClick(btnSave.Get(), [this] { OnSave(); });
    // Both race stop buttons share one handler because OnShow displays just one of them, depending
    // on the operation side setting.
    UITools::onAddClick(btnLeftRaceStop.Get(), [this] { OnRaceStop(); });
    UITools::onAddClick(btnRightRaceStop.Get(), [this] { OnRaceStop(); });
    BindControls();
}

void UIBianJiController::OnShow(GameApplication* g, std::shared_ptr<UIBianJiData> data)
{
    GameDataManager& shared = GameDataManager::GetInstance();
    UIMapEditScene* root = shared.scene.Get();
    // The parent must be active for anything beneath it to appear, and OnHide switched it off at
    // the last closing.
    if (root && root->GetTransform()->Parent()) {
        root->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    }
    shared.ClearEditCarPackingState();
    if (const BaseConfig* c = Config()) {
        if (auto* music = MusicManager::GetInstance()) {
            music->PlayBacksound(c->Music_play, 0.5f);
        }
    }
    game = g;
    std::shared_ptr<GDPlayer> player = g && g->gameData ? g->gameData->Player() : nullptr;
    if (!player || !root) {
        engine::LogError("UIBianJi: opened without a player or the park scene");
        return;
    }
    // Every opening starts from a new copy of the player's map, so poses stored in the copy of an
    // earlier opening do not carry over.
    shared.BianJiMapData = std::make_shared<NewBianJiMapData>(g, *player);
    _curCar = data ? data->car : nullptr;

    RootModel& rootModel = *g->gameData->Root;
    // A race still held by the root model is ended before StartRace below makes the one this panel
    // uses.
    rootModel.EndRace();
    const auto layout = shared.BianJiMapData->Data();
    if (!layout) {
        engine::LogError("UIBianJi: the park has no layout row");
        return;
    }
    // _curCar is null when the panel opens in the overview; the race model is requested all the
    // same, because ShowRace needs it once a car is picked.
    raceModel = rootModel.StartRace(layout, _curCar);
    raceCarModel = raceModel ? raceModel->RaceCar : nullptr;
    isEditGuided = player->IsGuideEd(GuideFuncType::BianJi);

    Show(rectRace, _curCar != nullptr);
    const bool right = PlayerPrefsManager::GetInstance().IsOperationRight();
    Show(rectTopRight, right);
    Show(rectTopLeft, !right);
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetData(g);
        op->ShowBtnStopAndParkingPlotItems(false);
        op->SetDang(0);
    }

    scene = root->scriptUIBianJiScene;
    // From here on the camera holder is the one in the edit scene, and it is null when there is no
    // scene.
    CameraPH = scene ? scene->CameraPH : nullptr;
    if (g->guiManager && CameraPH) {
        g->guiManager->SetCameraControlPanel(this);
    }
    if (MeEditParkingMapScene* view = scene.Get()) {
        // The last opening's map and cars go at the end of this frame; until then they must not
        // meet the new ones (a car left on an obstacle would end the new drive at once).
        for (auto& [id, obj] : view->carGuidObjs) {
            if (obj) {
                obj->SetActive(false);
            }
        }
        if (view->mapPrefab) {
            view->mapPrefab->SetActive(false);
        }
    }
    // The edit scene is built before the mode is chosen, since ShowRace looks its car up in that
    // scene.
    root->ShowBianJiScene(g);

    if (_curCar) {
        ShowRace(_curCar);
    } else {
        ShowEdit(true);
    }
    // OnShow can run again without an OnHide between, and the flag keeps the handler from being
    // added twice.
    if (!subscribed_) {
        EventManager::GetInstance().AddChangeFunc(this, &UIBianJiController::OnEventChanged);
        subscribed_ = true;
    }
}

void UIBianJiController::OnHide()
{
    if (scene) {
        scene->GetGameObject()->SetActive(false);
    }
    Unsubscribe();
    UIMapEditScene* root = GameDataManager::GetInstance().scene.Get();
    if (root) {
        root->ShowMainSceneByClosedUIBianJi();
    }
    if (game && game->guiManager) {
        if (auto* hub = dynamic_cast<UIMainController*>(game->guiManager->GetPanel("UIMain"))) {
            hub->SetBtnEditState();
        }
    }
    // The shared parent goes off last, after the main scene has been restored beneath it and the
    // hub has been updated. This undoes the activation in OnShow.
    if (root && root->GetTransform()->Parent()) {
        root->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    }
}

void UIBianJiController::Unsubscribe()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(this, &UIBianJiController::OnEventChanged);
        subscribed_ = false;
    }
}

void UIBianJiController::ShowEdit(bool inInitCam)
{
    // The camera spot is taken from the driven car, so it has to be computed before Drive clears
    // the reference. A car at x 20, z 5 gives (7, 40, 5). Without a driven car the previous
    // camerPos is kept.
    if (CarController* driven = _curCarScript.Get()) {
        const engine::Vector3 at = driven->GetTransform()->LocalPosition();
        camerPos = engine::Vector3(at.x - 13.0f, 40.0f, at.z);
    }
    _curCar = nullptr;
    Drive(nullptr);
    isChangeLookCar = false;
    isClickCar = false;
    Show(rectRace, false);
    Show(rectShow, true);
    uIEditType = UIEditType::EditShow;
    if (scene) {
        // The last argument is the inverse of inInitCam: false on the first opening, true when
        // coming back from a drive.
        scene->SetUIEditType(UIEditType::EditShow, camerPos, !inInitCam);
    }
    UITools::setLabelText(labWarn.Get(), StringConfDataProvider::GetInstance().GetValue("Txt_EditMode"));
    if (scene && scene->dragScene) {
        scene->dragScene->SetEnabled(true);
    }
}

void UIBianJiController::ShowRace(const std::shared_ptr<GDCar>& car)
{
    if (!car) {
        return;
    }
    // Dragging the view is off while a car is driven; ShowEdit turns it on again.
    if (scene && scene->dragScene) {
        scene->dragScene->SetEnabled(false);
    }
    Show(rectRace, true);
    Show(rectShow, false);
    // RefreshWarn reads _curCar, so the car is set first.
    _curCar = car;
    RefreshWarn();
    if (raceModel) {
        raceModel->RaceStart();
    }
    uIEditType = UIEditType::EditRace;
    if (scene) {
        scene->SetUIEditType(UIEditType::EditRace, engine::Vector3(0.0f), false);
        Drive(scene->GetCarByGDCar(car));
    }
    isChangeLookCar = false;
    CarController* driven = _curCarScript.Get();
    // Without a car object the panel stays in race mode, but FixedUpdate does nothing because no
    // car is driven.
    if (!driven) {
        engine::LogWarningF("UIBianJi: car {} is not in the edit-mode park", car->Id);
        return;
    }
    currentRotateX = 70.0f;
    // The angle is stored relative to the car's yaw: a car turned by 30 degrees gives 60, so the
    // two add up to 90. ChangeLookCar relies on this when it swaps cars.
    currentRotateY = 90.0f - driven->GetTransform()->EulerAngles().y;
    FollowPlace(CameraPH.Get(), driven);
}

void UIBianJiController::RefreshWarn()
{
    // The warning about not saving depends on the car's EnterPackingCar state, the same test that
    // makes OnShifted refuse to store the pose. With no car the normal edit text is shown.
    const bool inZone =
        _curCar && GameDataManager::GetInstance().GetGameDataTypeByGDCar(_curCar) == GameDataType::EnterPackingCar;
    UITools::setLabelText(labWarn.Get(), StringConfDataProvider::GetInstance().GetValue(inZone ? "Txt_EditNoSave" : "Txt_EditMode"));
}

// Sets the driven car and its look together so that they refer to the same object; null clears
// both.
void UIBianJiController::Drive(CarController* car)
{
    _curCarScript = car;
    carMaterialScript = car ? car->GetGameObject()->GetComponent<CarMaterials>() : nullptr;
}

void UIBianJiController::FixedUpdate()
{
    // While isChangeLookCar is set, Update moves the camera holder, and following a car at the
    // same time would compete with it.
    if (uIEditType != UIEditType::EditRace || !_curCarScript || isChangeLookCar) {
        return;
    }
    FollowCar();
}

// Without a race car model the gear reads as 0.
int32_t UIBianJiController::Gear() const { return raceCarModel ? raceCarModel->GearValue : 0; }

void UIBianJiController::OnShifted(int32_t g)
{
    // Any shift counts, not just one to P. OnRaceStop uses this to choose which hint an unguided
    // player gets.
    IsChangedDang = true;
    PlayGearSound();
    if (g == static_cast<int32_t>(RaceGearValue::P) && _curCar) {
        GUIManager* gui = game ? game->guiManager : nullptr;
        // In this state the pose is refused with a tip, and neither the working copy nor the race
        // model is told about it.
        if (GameDataManager::GetInstance().GetGameDataTypeByGDCar(_curCar) == GameDataType::EnterPackingCar) {
            if (gui) {
                gui->ShowTips("Txt_UIEdit_NoCanSaveCarPos");
            }
        } else if (CarController* driven = _curCarScript.Get()) {
            if (gui) {
                gui->ShowTips("Txt_UIEdit_SaveCarPosSucc");
            }
            engine::GameObject* obj = driven->GetGameObject();
            if (auto copy = GameDataManager::GetInstance().BianJiMapData) {
                // The working copy receives the local pose, the same kind of values OnRaceStop
                // compares, so both stay in the map's space.
                copy->OnChangedCar(_curCar->Id, obj->GetTransform()->LocalPosition(),
                                   obj->GetTransform()->LocalEulerAngles());
            }
            if (raceModel) {
                raceModel->CompleteBianJiSavePosRot(obj, _curCar);
            }
            // The guide follows after a delay. Later saves schedule the call again, but
            // ShowCloseGuide returns at once when isEditGuided is set.
            Invoke([this] { ShowCloseGuide(); }, GuideDelaySeconds);
        }
    }
    TraceShift(g);
}

void UIBianJiController::ShowCloseGuide()
{
    if (isEditGuided) {
        return;
    }
    // The flag is set before the steps are checked, so the guide is attempted once per opening
    // even if it cannot be shown.
    isEditGuided = true;
    const auto* steps = GuideDataProvider::GetInstance().GetGuidesByFuncType(static_cast<int32_t>(GuideFuncType::BianJi));
    if (!steps || steps->size() < 2 || !game || !game->guiManager) {
        return;
    }
    // The second to last step is shown: with five steps that is index 3. The size check above
    // keeps the index from going below zero.
    game->guiManager->PushPanel<UIGuideController>("UIGuide", (*steps)[steps->size() - 2]);
}

void UIBianJiController::OnRaceStop()
{
    CarController* driven = _curCarScript.Get();
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    bool changed = false;
    if (driven && _curCar && player && player->ParkingMap) {
        const engine::Transform* t = driven->GetTransform();
        // The comparison is with the player's own map, not with the working copy that OnShifted
        // writes to.
        changed = player->ParkingMap->CarPosRotIsChanged(*_curCar, t->LocalPosition(), t->LocalEulerAngles());
    }
    const bool inP = Gear() == static_cast<int32_t>(RaceGearValue::P);
    GUIManager* gui = game ? game->guiManager : nullptr;
    // A moved car that is not in P has a pose that was not stored by a shift to P, so leaving
    // needs a confirmation. A car in P, or one that has not moved, goes on to the guide checks
    // below.
    if (changed && !inP) {
        if (raceModel) {
            raceModel->isGamePause = true;
        }
        if (!gui) {
            return;
        }
        // The dialog can outlive this panel, so the callbacks hold a Ref and test it instead of
        // using a bare this.
        engine::Ref<UIBianJiController> self(this);
        auto unpause = [self] {
            if (auto* s = self.Get(); s && s->raceModel) {
                s->raceModel->isGamePause = false;
            }
        };
        // The close button answers as Cancel does, so the race never stays paused without a dialog.
        gui->PushConfirmPanel(
            "Txt_UIEdit_RaceReturnTips",
            [self, unpause] {
                // The pause is lifted first, so the race runs on even when the guide check below
                // keeps the player in the drive.
                unpause();
                UIBianJiController* s = self.Get();
                if (!s) {
                    return;
                }
                // Confirming does not bypass the guide: an unguided player who is still not in P
                // gets the hint and stays. The gear is read again here instead of using the value
                // from before the dialog.
                if (!s->isEditGuided && s->Gear() != static_cast<int32_t>(RaceGearValue::P)) {
                    if (s->game && s->game->guiManager) {
                        s->game->guiManager->ShowTips("Txt_Tips_Guide_BianJiEnd2");
                    }
                } else {
                    s->ReturnToShow();
                }
            },
            "Txt_Confirm", "Txt_Cancel", unpause, false, true);
        return;
    }
    // A guided player returns at once. Otherwise the hints lead through two steps: the first asks
    // for while no shift has been made, the second while the car is not in P.
    if (isEditGuided) {
        ReturnToShow();
    } else if (IsChangedDang) {
        if (inP) {
            ReturnToShow();
        } else if (gui) {
            gui->ShowTips("Txt_Tips_Guide_BianJiEnd2");
        }
    } else if (gui) {
        gui->ShowTips("Txt_Tips_Guide_BianJiEnd1");
    }
}

void UIBianJiController::ReturnToShow()
{
    ShowEdit(false);
    // The event goes out after ShowEdit, so listeners already find the overview active.
    EventManager::GetInstance().SendEvent(IEventType::PanelOpen, std::string("ReturnBianJiCar"));
}

void UIBianJiController::OnStop()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player || !game->guiManager) {
        return;
    }
    // This asks the player's record and not isEditGuided, because ShowCloseGuide sets that flag
    // for this panel alone.
    if (!player->IsGuideEd(GuideFuncType::BianJi)) {
        game->guiManager->ShowTips("Txt_Tips_Guide_BianJiSelectCar");
        return;
    }
    // The manager is copied to a local so that the lines after ClosePanel do not depend on the
    // panel's own members.
    GUIManager* gui = game->guiManager;
    gui->ClosePanel(this);
    // The cast gives null when the hub is not open, and then no guide is started.
    if (auto* hub = dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"))) {
        hub->ShowGuide();
    }
}

void UIBianJiController::OnSave()
{
    GUIManager* gui = game ? game->guiManager : nullptr;
    if (!gui) {
        return;
    }
    if (GuideManager::GetInstance().IsGuidIng) {
        auto* guide = dynamic_cast<UIGuideController*>(gui->GetPanel("UIGuide"));
        // Only the guide step with Id 21 holds the player back; during other steps saving goes
        // ahead.
        if (guide && guide->currentGuideData && guide->currentGuideData->Id == 21) {
            gui->ShowTips("Txt_Tips_Guide_BianJiSelectCar");
            return;
        }
    }
    GameApplication* g = game;
    // The panel closes first, so OnHide has restored the main scene before the race screen is
    // pushed.
    gui->ClosePanel(this);
    auto data = std::make_shared<UIBianJiRaceData>();
    data->isBianJiEnter = true;
    gui->PushPanel<UIBianJiRaceController>("UIBianJiRace", data);
    (void)g;
}

void UIBianJiController::OnEventChanged(IEventType kind, const std::any& payload)
{
    switch (kind) {
    case IEventType::ClickCarInBianJi:
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so such an event is ignored.
        if (const auto* car = std::any_cast<std::shared_ptr<GDCar>>(&payload); car && *car) {
            ShowRace(*car);
        }
        break;
    case IEventType::EditCarPackingState:
        // The event names a car by id, and changes to cars other than the current one do not touch
        // the warning.
        if (const auto* id = std::any_cast<std::string>(&payload); id && _curCar && *id == _curCar->Id) {
            RefreshWarn();
        }
        break;
    case IEventType::intoETC:
    case IEventType::exitETC:
        if (scene && scene->building) {
            // Both events share this branch, and the flag tells entering (true) from leaving
            // (false).
            scene->building->playETC(kind == IEventType::intoETC);
        }
        break;
    default:
        break;
    }
}

// Returns the object carrying the hit collider, which may be a part below the car's root; CarOfHit
// climbs from there to the car. The output position is written only when a car is hit.
engine::GameObject* UIBianJiController::CarHit(engine::Vector3& where) const
{
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return nullptr;
    }
    const engine::Vector3 m = engine::Input::mousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({m.x, m.y}), hit, TapRayLength) || !hit.collider) {
        return nullptr;
    }
    engine::GameObject* target = hit.collider->GetGameObject();
    if (!target->CompareTag("Car")) {
        return nullptr;
    }
    where = target->GetTransform()->Position();
    return target;
}

// A tap is a press and a release on the same car within TapSeconds. The press remembers the car's
// position and starts the timer; the release must find that position again.
void UIBianJiController::FollowTaps()
{
    if (engine::Input::GetMouseButtonDown(0) && _curCarScript) {
        engine::Vector3 at(0.0f);
        engine::GameObject* hit = CarHit(at);
        // Parts of the driven car are ignored, so touching it does not start a switch to itself.
        if (hit && !hit->GetTransform()->IsChildOf(*_curCarScript->GetTransform())) {
            clickCarPos = at;
            isClickCar = true;
            Invoke([this] { isClickCar = false; }, TapSeconds);
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        engine::Vector3 at(0.0f);
        engine::GameObject* hit = CarHit(at);
        // The positions compared belong to the hit object, not to the finger, so a small slide
        // across the same car still counts as a tap.
        if (hit && isClickCar && at == clickCarPos) {
            isClickCar = false;
            if (auto car = CarOfHit(hit)) {
                ChangeLookCar(car);
            }
        }
    }
}

void UIBianJiController::ChangeLookCar(const std::shared_ptr<GDCar>& car)
{
    CarController* old = _curCarScript.Get();
    CameraPlaceHolder* ph = CameraPH.Get();
    if (!old || !ph || !scene) {
        return;
    }
    const engine::Transform* oldBody = BodyOf(old);
    // The glide runs between points 0.5 above each car's body, and this one moves from the old car
    // to the new.
    starChangeCarV3 = oldBody->Position() + engine::Vector3(0.0f, 0.5f, 0.0f);
    const engine::Vector3 cam = ph->GetTransform()->Position();
    // The horizontal offset from camera to car is kept for the whole glide: a body at x 10 with
    // the camera at x 3 gives 7, so a new car at x 30 ends with the camera near x 23.
    cameraCarDisX = oldBody->Position().x - cam.x;
    cameraCarDisZ = oldBody->Position().z - cam.z;
    // The old yaw is added here and the new one subtracted below, so the sum of angle and car yaw
    // stays the same. With 60 stored, an old yaw of 30 and a new yaw of 120, the result is -30,
    // and -30 plus 120 is again 90.
    currentRotateY += old->GetTransform()->EulerAngles().y;
    CarController* next = scene->GetCarByGDCar(car);
    if (!next) {
        return;
    }
    Drive(next);
    currentRotateY -= next->GetTransform()->EulerAngles().y;
    endChangeCarV3 = BodyOf(next)->Position() + engine::Vector3(0.0f, 0.5f, 0.0f);
    _curCar = car;
    // From here Update moves the camera, and FixedUpdate waits until the glide ends.
    isChangeLookCar = true;
    RefreshWarn();
}

void UIBianJiController::Update()
{
    // Changing cars is possible only in P, so a tap during a drive does nothing.
    if (uIEditType != UIEditType::EditRace || Gear() != static_cast<int32_t>(RaceGearValue::P)) {
        return;
    }
    FollowTaps();
    if (!isChangeLookCar || !CameraPH) {
        return;
    }
    // The clamp to 1 keeps a long frame from overshooting the target. At a fraction of 0.25 a gap
    // of 8 shrinks to 6, then to 4.5, so the glide slows as it nears the car.
    const float t = std::clamp(cameraMoveSpeed * engine::Time::DeltaTime() * 10.0f, 0.0f, 1.0f);
    const engine::Vector3 before = starChangeCarV3;
    starChangeCarV3 = before + (endChangeCarV3 - before) * t;
    // Height changes by the step just made rather than being set from an offset, so the camera
    // keeps its own height above the moving point.
    cameraCarDisY = starChangeCarV3.y - before.y;
    engine::Transform* ph = CameraPH->GetTransform();
    const engine::Vector3 cam = ph->Position();
    ph->SetPosition({starChangeCarV3.x - cameraCarDisX, cam.y + cameraCarDisY, starChangeCarV3.z - cameraCarDisZ});
    // Moving by a fraction of the gap may never land exactly on the end, so a distance of 0.1
    // counts as arrived and hands the camera back to FollowCar.
    if (starChangeCarV3 == endChangeCarV3 || glm::distance(starChangeCarV3, endChangeCarV3) <= 0.1f) {
        isChangeLookCar = false;
    }
}
