#include "ui/framework/GUIManager.h"
#include "race/IUIEditStageRacePanelController.h"

#include <algorithm>
#include <string>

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
#include "race/ParkingTest.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UITools.h"

namespace {

// The race screen's paths this screen keeps, its scene and its test button.
constexpr PanelPath kPaths[] = {
    {"", "IUIEditStageScene"},
    {"CameraPH", "CameraPlaceHolder"},
    {"stageContainer", ""},
    {"stageContainer/cameraParent", "TweenRot"},
    {"Anchor", ""},
    {"Anchor/labTime", "Text"},
    {"Anchor/btnTest", "Button"},
    {"Anchor/Operation", "UIRaceOperation"},
    {"Anchor/UIArrow", "UIArrow"},
    {"Anchor/effects/effect1", "SkeletonAnimation"},
    {"Anchor/effects/effect2", "SkeletonAnimation"},
    {"Anchor/effects/effect3", "SkeletonAnimation"},
    {"Anchor/effects/effect1English", "SkeletonAnimation"},
    {"Anchor/effects/effect2English", "SkeletonAnimation"},
    {"Anchor/effects/effect3English", "SkeletonAnimation"},
    {"Anchor/rectCDPanel", ""},
    {"Anchor/rectCDPanel/cd", "SkeletonAnimation"},
    {"Anchor/labCd", "Text"},
    {"Anchor/Operation/btn_steeringwheel", "SheeringWheelController"},
    {"Anchor/touchLayer", "CameraTouchController"},
};

const BaseConfig* Config() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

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

void TagTree(engine::Transform* t, const std::string& tag)
{
    t->GetGameObject()->SetTag(tag);
    for (auto* c : t->Children()) {
        TagTree(c, tag);
    }
}

}  // namespace

std::span<const PanelPath> IUIEditStageRacePanelController::Paths() { return kPaths; }

void IUIEditStageRacePanelController::Awake()
{
    RacePanelController::Awake();
    engine::GameObject* root = GetGameObject();
    scene = root->GetComponent<IUIEditStageScene>();
    btnTest = PanelChild<engine::Button>(root, "Anchor/btnTest");
    Show(btnTest, GameDataManager::GetInstance().IsTest);
    if (auto* b = btnTest.Get()) {
        UITools::onAddClick(b, [this] { OnTest(); });
    }
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetFunc([this] { OnStop(); }, [this] { OnYouMenUp(); }, [this] { OnYouMenDown(); }, [this] { OnShaCheUp(); },
                    [this] { OnShaCheDown(); }, [this](float v) { OnLever(v); });
    }
}

void IUIEditStageRacePanelController::OnShow(GameApplication* g, std::shared_ptr<RacePanelData>)
{
    game = g;
    engine::LogError("IUIEditStageRacePanel: opened without a custom stage");
}

void IUIEditStageRacePanelController::OnShow(GameApplication* g, std::shared_ptr<IUIEditStageRacePanelData> data)
{
    if (auto* cd = cdAnimation.Get()) {
        cd->GetGameObject()->SetActive(false);
    }
    game = g;
    showData = std::move(data);
    raceModel = g && g->gameData && g->gameData->Root ? g->gameData->Root->currentRace : nullptr;
    if (!raceModel || !raceModel->editModelConf || !raceModel->RaceCar || !raceModel->RaceCar->BaseCar || !showData ||
        !showData->GDEditorMap || !scene) {
        engine::LogError("IUIEditStageRacePanel: opened without a custom-stage race to drive");
        return;
    }
    raceCarModel = raceModel->RaceCar;
    for (auto& e : effects) {
        Show(e, false);
    }
    if (auto* t = labTime.Get()) {
        t->setText(ClientTools::GetHaoMiaoTimeSpanStr(0));
    }

    scene->LoadLight();
    scene->loadStage(showData->GDEditorMap, [this] { PlaceCar(); });

    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetData(g);
        op->SetParkingSlotItems(stageController ? static_cast<int32_t>(stageController->targets.size()) : 0);
        op->SetParkingSlotFinished(-1);
    }
    // Every showing counts down; the lever starts in P (no stage row names a gear).
    IsShow321End = false;
    StartCountdown();

    editRace_ = raceModel;
    editRaceEndToken_ = raceModel->RaceEnd.Add([this](const RaceEndEventData& e) { OnEditRaceEnd(e); });
    editRaceEndSubscribed_ = true;
    if (const BaseConfig* c = Config()) {
        if (auto* music = MusicManager::GetInstance()) {
            music->PlayBacksound(c->Music_play, 0.5f);
        }
    }
    for (auto* region : GetGameObject()->GetComponentsInChildren<AreaDetectionController>(true)) {
        region->game = g;
    }
    eventToken_ = EventManager::GetInstance().AddChangeFunc(this, &IUIEditStageRacePanelController::OnEvent);
    eventSubscribed_ = true;
}

void IUIEditStageRacePanelController::PlaceCar()
{
    stageController = scene ? scene->stageController : nullptr;
    StageController* stage = stageController.Get();
    auto carTemplate = game && game->assetsManager
                           ? game->assetsManager->GetLoadedAsset<engine::Template>(raceCarModel->BaseCar->PrefabUrl())
                           : nullptr;
    if (!stage || !stage->initPoint || !carTemplate || !stageContainer) {
        engine::LogErrorF("IUIEditStageRacePanel: no start point or the car {} is not loaded",
                          raceCarModel->BaseCar->PrefabUrl());
        return;
    }
    engine::Transform* init = stage->initPoint->GetTransform();
    engine::GameObject* car = engine::Instantiate(*carTemplate, stageContainer.Get());
    car->GetTransform()->SetPositionAndRotation(init->Position(), init->Rotation());
    carScript = car->GetComponent<CarController>();
    if (!carScript) {
        engine::LogErrorF("IUIEditStageRacePanel: the car {} has no driving model", raceCarModel->BaseCar->PrefabUrl());
        return;
    }
    carScript->LoadMoney(game);
    TagTree(car->GetTransform(), "Car");
    carScript->BindModel(raceModel, raceCarModel);
    carScript->changeCarPos();
    carMaterialScript = car->GetComponent<CarMaterials>();
    if (auto* looks = carMaterialScript.Get()) {
        looks->SetData(game, raceCarModel->BaseCar);
    }
    FollowPlace(CameraPH.Get(), carScript.Get());
    for (auto* obstacle : GetGameObject()->GetComponentsInChildren<ObstacaleController>(true)) {
        obstacle->raceModel = raceModel;
    }
    if (auto arrow = game->assetsManager->GetLoadedAsset<engine::Template>(SlotArrowPath)) {
        engine::Transform* anchor = GetTransform()->Find("Anchor");
        engine::GameObject* a = engine::Instantiate(*arrow, anchor ? anchor : GetTransform());
        a->GetTransform()->SetLocalPosition({0, 0, 0});
        a->GetTransform()->SetLocalScale({1, 1, 1});
        a->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        a->SetName("ParkingSlotArrow");
        a->SetActive(false);
        objParkingSlotArrow = a;
        if (auto* ui = uiArrow.Get()) {
            ui->ArrowObj = a;
        }
    }
    editParking_ = ParkingTest();
    editParking_.game = game;
    editParking_.stage = stageController;
    editParking_.car = carScript;
    editParking_.carModel = raceCarModel;
    editParking_.onSlotFinished = [this](int32_t i) {
        if (auto* op = scriptUIRaceOperation.Get()) {
            op->SetParkingSlotFinished(i);
        }
    };
    raceModel->RaceStart();
}

void IUIEditStageRacePanelController::OnHide() { Leave(); }

void IUIEditStageRacePanelController::OnDestroy()
{
    Leave();
    RacePanelController::OnDestroy();
}

void IUIEditStageRacePanelController::Leave()
{
    if (editRaceEndSubscribed_ && editRace_) {
        editRace_->RaceEnd.Remove(editRaceEndToken_);
    }
    editRaceEndSubscribed_ = false;
    editRace_.reset();
    if (eventSubscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(eventToken_);
        eventSubscribed_ = false;
    }
}

void IUIEditStageRacePanelController::OnEvent(IEventType kind, const std::any& payload)
{
    switch (kind) {
    case IEventType::New_RotateCamera:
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
    default:
        break;
    }
}

void IUIEditStageRacePanelController::Update()
{
    if (!raceModel || !raceCarModel) {
        return;
    }
    if (raceCarModel->isCDTimeIng) {
        raceCarModel->curHaoMiao = raceCarModel->GetCurHaoMiaoTime();
        if (auto* t = labTime.Get()) {
            t->setText(ClientTools::GetHaoMiaoTimeSpanStr(raceCarModel->curHaoMiao));
        }
    }
    if (raceModel->State != RaceState::Running) {
        return;
    }
    count += 1;
    deltaTime += engine::Time::DeltaTime();
    if (deltaTime >= showTime) {
        raceCarModel->SetFps(static_cast<float>(count) / deltaTime);
        count = 0;
        deltaTime = 0.0f;
    }
    RunEditParkingTest();
}

void IUIEditStageRacePanelController::RunEditParkingTest()
{
    if (!stageController || !carScript) {
        return;
    }
    const auto& targets = stageController->targets;
    if (targetIndex < 0 || targetIndex >= static_cast<int32_t>(targets.size())) {
        return;
    }
    CarspotController* slot = targets[static_cast<std::size_t>(targetIndex)].Get();
    if (!slot) {
        return;
    }
    ParkingTest::PointArrow(objParkingSlotArrow.Get(), uiArrow.Get(), *slot);
    editParking_.targetIndex = targetIndex;
    const auto result = editParking_.Run();
    targetIndex = editParking_.targetIndex;
    if (result.outcome != ParkingTest::Outcome::Parked) {
        return;
    }
    raceEndType = static_cast<int32_t>(result.effect);
    engine::LogInfoF("custom stage: slot {} parked, grade {}", result.slotIndex + 1, raceEndType);
    if (!result.lastSlot) {
        ShowGradeEffect(raceEndType, false);
    } else {
        raceModel->onEditStageComplete(raceEndType);
    }
}

void IUIEditStageRacePanelController::OnEditRaceEnd(const RaceEndEventData& e)
{
    Data = e;
    engine::LogInfoF("custom stage: ended, {}", e.Reason == RaceEndReason::Completed ? "completed" : "collided");
    ShowGradeEffect(static_cast<int32_t>(e.Effect), true);
    Show(scriptUIRaceOperation, false);
}

void IUIEditStageRacePanelController::OnStop()
{
    auto data = std::make_shared<UIGamePauseData>();
    data->isEditMap = true;
    data->str = raceModel && raceModel->editModelConf
                    ? StringConfDataProvider::GetInstance().GetValue(raceModel->editModelConf->Name)
                    : std::string();
    GUIManager::PushPanelOn(game, "UIGamePause", data);
}

void IUIEditStageRacePanelController::OnTest()
{
    if (game && game->gameData) {
        game->gameData->ParkingSuccess(0.86f, true);
    }
    if (raceCarModel) {
        raceCarModel->curHaoMiao = 3600000;
    }
    if (raceModel) {
        raceModel->onEditStageComplete(static_cast<int32_t>(RaceEndEffect::Perfect));
    }
}
