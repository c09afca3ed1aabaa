/*
 * Runs the stage race screen from opening to the camera orbit after a finished race. Awake binds
 * the children; OnShow takes the current race, places stage and car, then opens a guide or starts
 * the countdown. Update refreshes the clock before the race frame, and FixedUpdate follows the
 * car. Parking results either show a grade effect or complete the stage, while the model's RaceEnd
 * event leads through OnRaceEnd, EffectTask and EndAfter to the stored callback. The hint buttons
 * share isCanClick, which blocks a second request while one is under way.
 */
#include "race/RacePanelController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AssetsManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/NewGuideDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/messages/RespGetMapHint.h"
#include "race/AreaDetectionController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ObstacaleController.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"
#include "race/StageController.h"
#include "race/UIRaceOperation.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/TweenRot.h"
#include "race/ParkingTest.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UITools.h"

namespace {

// The children the custom-stage race shares with this screen.
constexpr PanelPath kSharedPaths[] = {
    {"CameraPH", "CameraPlaceHolder"},
    {"stageContainer", ""},
    {"stageContainer/cameraParent", "TweenRot"},
    {"Anchor", ""},
    {"Anchor/labTime", "Text"},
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

// This screen's own: the developer buttons, the hints, the P arrows and the power loss.
constexpr PanelPath kOwnPaths[] = {
    {"Anchor/btnSave", "Button"},
    {"Anchor/testObj", ""},
    {"Anchor/testObj/btnTestStart", "Button"},
    {"Anchor/testObj/btnTestEnd", "Button"},
    {"Anchor/btnBackPlay", "Button"},
    {"Anchor/btnBackPlay1", "Button"},
    {"Anchor/rectLeftPArrow", ""},
    {"Anchor/rectRightPArrow", ""},
    {"Anchor/objLosePower", ""},
    {"Anchor/objLosePower/labSubPower", "Text"},
};

// The order matters: EffectTask picks an entry as grade - 1, plus 3 for English, so grade 2 in
// English is entry 4, effect2English. Awake fills effects by the same index, so effects must not
// have more entries than this table.
constexpr const char* EffectPaths[6] = {"Anchor/effects/effect1",        "Anchor/effects/effect2",
                                        "Anchor/effects/effect3",        "Anchor/effects/effect1English",
                                        "Anchor/effects/effect2English", "Anchor/effects/effect3English"};

// The result is borrowed and may be null. Callers test it and use it within the same call, since
// the raw pointer keeps nothing alive.
const BaseConfig* Config() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

// A child that was not bound, or is gone, is skipped, so callers need no null checks of their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (auto* o = go.Get()) {
        o->SetActive(active);
    }
}

// For a component this switches its whole game object, not just the component's enabled flag.
template <typename C>
void SetActive(const engine::Ref<C>& c, bool active)
{
    if (auto* o = c.Get()) {
        o->GetGameObject()->SetActive(active);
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

// Puts the shared rows first and the screen's own rows after them. The result is a new vector, so
// a caller that hands out a span of it has to keep the vector alive.
std::vector<PanelPath> RacePanelController::PathsWith(std::span<const PanelPath> own)
{
    std::vector<PanelPath> all(std::begin(kSharedPaths), std::end(kSharedPaths));
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

std::span<const PanelPath> RacePanelController::Paths()
{
    // The vector is static because the returned span points into it; a local one would leave the
    // caller with a dangling span. It is built on the first call and reused.
    static const std::vector<PanelPath> paths = PathsWith(kOwnPaths);
    return paths;
}

void RacePanelController::Awake()
{
    engine::GameObject* root = GetGameObject();
    CameraPH = PanelChild<CameraPlaceHolder>(root, "CameraPH");
    if (auto* pivot = PanelChild<TweenRot>(root, "stageContainer/cameraParent")) {
        cameraParent = pivot->GetTransform();
        // The pivot must not turn during the race. StartOrbit enables it once the car has
        // finished.
        pivot->SetEnabled(false);
    }
    stageContainer = root->GetTransform()->Find("stageContainer");
    labTime = PanelChild<engine::Text>(root, "Anchor/labTime");
    btnSave = PanelChild<engine::Button>(root, "Anchor/btnSave");
    testObj = PanelChildObject(root, "Anchor/testObj");
    btnTestStart = PanelChild<engine::Button>(root, "Anchor/testObj/btnTestStart");
    btnTestEnd = PanelChild<engine::Button>(root, "Anchor/testObj/btnTestEnd");
    btnBackPlay = PanelChild<engine::Button>(root, "Anchor/btnBackPlay");
    btnBackPlay1 = PanelChild<engine::Button>(root, "Anchor/btnBackPlay1");
    scriptUIRaceOperation = PanelChild<UIRaceOperation>(root, "Anchor/Operation");
    uiArrow = PanelChild<UIArrow>(root, "Anchor/UIArrow");
    for (std::size_t i = 0; i < effects.size(); ++i) {
        effects[i] = PanelChild<engine::SkeletonAnimation>(root, EffectPaths[i]);
    }
    rectCDPanel = PanelChildObject(root, "Anchor/rectCDPanel");
    cdAnimation = PanelChild<engine::SkeletonAnimation>(root, "Anchor/rectCDPanel/cd");
    labCd = PanelChild<engine::Text>(root, "Anchor/labCd");
    rectLeftPArrow = PanelChildObject(root, "Anchor/rectLeftPArrow");
    rectRightPArrow = PanelChildObject(root, "Anchor/rectRightPArrow");
    objLosePower = PanelChildObject(root, "Anchor/objLosePower");
    labSubPower = PanelChild<engine::Text>(root, "Anchor/objLosePower/labSubPower");

    SetActive(labCd, false);
    SetActive(objLosePower, false);
    // The recording buttons and the save button depend on two separate flags, so either can be
    // shown without the other.
    SetActive(testObj, GameDataManager::GetInstance().IsCanLuZhiGamePlay);
    SetActive(btnSave, GameDataManager::GetInstance().IsTest);
    SetActive(btnTestStart, true);
    SetActive(btnTestEnd, false);
    if (auto* b = btnBackPlay.Get()) {
        UITools::onAddClick(b, [this] { OnBackPlay(); });
    }
    if (auto* b = btnBackPlay1.Get()) {
        UITools::onAddClick(b, [this] { OnBackPlay(); });
    }
    if (auto* b = btnSave.Get()) {
        UITools::onAddClick(b, [this] { OnSave(); });
    }
    if (auto* b = btnTestStart.Get()) {
        UITools::onAddClick(b, [this] { OnTestStart(); });
    }
    if (auto* b = btnTestEnd.Get()) {
        UITools::onAddClick(b, [this] { OnTestEnd(); });
    }
    BindControls();
}

// The panel data is ignored; the race comes from TakeCurrentRace. The visual resets run before
// that check, so a failed opening still leaves no old effects, arrows or time on screen. That
// early return also comes before the subscriptions, and the flags in Unsubscribe let OnHide cope
// with it.
void RacePanelController::OnShow(GameApplication* g, std::shared_ptr<RacePanelData>)
{
    GameDataManager::GetInstance().ClearSaveBackPlays();
    // Stays off while this screen is shown; OnHide turns it back on.
    GameDataManager::GetInstance().IsShowUITaskChengJiuComplete = false;

    isGameBackPlay = false;
    IsShow321End = false;
    SetActive(rectCDPanel, false);
    HideGradeEffects();
    ShowPArrows(false);
    if (auto* t = labTime.Get()) {
        t->setText(ClientTools::GetHaoMiaoTimeSpanStr(0));
    }
    SetActive(objLosePower, false);

    game = g;
    // The order of the test matters: raceModel is read only after TakeCurrentRace has succeeded.
    if (!TakeCurrentRace() || !raceModel->mapData) {
        engine::LogError("RacePanel: opened without a stage race to drive");
        return;
    }
    const auto& map = *raceModel->mapData;
    if (auto player = g->gameData->Player()) {
        // The race runs whatever the server answers.
        player->RequestStartRace(map.Id, raceCarModel->BaseCar->Id).Catch([](std::exception_ptr) {});
    }
    const BaseConfig* c = Config();
    if (auto* t = labSubPower.Get()) {
        // A cost of 5 reads "-5"; without a config the label reads "-0".
        t->setText("-" + std::to_string(c ? c->DurabilityLoseCost : 0));
    }
    ShowHintButtons();
    PlaceStageAndCar();

    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetData(g);
    }
    ShowSlotMarkers();

    // A map with a first guide does not count down yet. The guide is pushed instead, and the
    // countdown starts when OnGuide receives ClosedUIGuide. Maps without a guide count down at
    // once.
    if (auto guide = NewGuideDataProvider::GetInstance().GetFristGuideByMapId(map.Id)) {
        if (g->guiManager) {
            g->guiManager->PushPanel<IUIGuideController>("IUIGuide", guide);
        }
        SetActive(rectCDPanel, false);
        if (auto* op = scriptUIRaceOperation.Get()) {
            op->ShowBtnStopAndParkingPlotItems(true);
        }
        raceModel->isGamePause = false;
    } else {
        StartCountdown();
    }

    SubscribeRaceEnd();
    guideToken_ = GuideManager::GetInstance().AddChangeFunc(this, &RacePanelController::OnGuide);
    guideSubscribed_ = true;

    if (c) {
        if (auto* music = MusicManager::GetInstance()) {
            music->PlayBacksound(c->Music_play, 0.5f);
        }
    }
    // This has to come after PlaceStageAndCar, because the stage is instantiated below this panel
    // and its detection areas do not exist earlier. Passing true includes areas that are inactive
    // at the moment.
    for (auto* region : GetGameObject()->GetComponentsInChildren<AreaDetectionController>(true)) {
        region->game = g;
    }
    HideGradeEffects();
}

void RacePanelController::OnHide()
{
    Unsubscribe();
    GameDataManager::GetInstance().IsShowUITaskChengJiuComplete = true;
}

void RacePanelController::SubscribeRaceEnd()
{
    // The model is remembered separately so that the token is later removed from the same model it
    // was added to, even if raceModel has changed by then.
    subscribedRace_ = raceModel;
    raceEndToken_ = raceModel->RaceEnd.Add([this](const RaceEndEventData& e) { OnRaceEnd(e); });
    raceEndSubscribed_ = true;
}

// The handlers refer to this panel, so they must be removed before it goes away. The two flags
// make a repeated call, or a call after a failed opening, do nothing.
void RacePanelController::Unsubscribe()
{
    if (raceEndSubscribed_ && subscribedRace_) {
        subscribedRace_->RaceEnd.Remove(raceEndToken_);
    }
    raceEndSubscribed_ = false;
    subscribedRace_.reset();
    if (guideSubscribed_) {
        GuideManager::GetInstance().RemoveChangeFunc(this, &RacePanelController::OnGuide);
        guideSubscribed_ = false;
    }
}

// Needs raceModel with its mapData and raceCarModel with its BaseCar. Nothing is loaded here: the
// stage and car templates must already be in the assets manager. On a failure the method logs and
// returns, or returns silently without a container, and the state is not set to Running.
void RacePanelController::PlaceStageAndCar()
{
    if (!game || !game->assetsManager || !stageContainer) {
        return;
    }
    const auto stageTemplate = game->assetsManager->GetLoadedAsset<engine::Template>(raceModel->mapData->PrefabUrl());
    const auto carTemplate = game->assetsManager->GetLoadedAsset<engine::Template>(raceCarModel->BaseCar->PrefabUrl());
    if (!stageTemplate || !carTemplate) {
        engine::LogErrorF("RacePanel: the stage {} or the car {} is not loaded", raceModel->mapData->PrefabUrl(),
                          raceCarModel->BaseCar->PrefabUrl());
        return;
    }
    engine::GameObject* stage = engine::Instantiate(*stageTemplate, stageContainer.Get());
    stageController = stage->GetComponent<StageController>();
    // The wheel-collider vehicle textures itself; only the kinematic car is dressed here.
    if (!PlaceCar(*carTemplate, stageContainer.Get(), CarSetup::StageRace(true))) {
        engine::LogErrorF("RacePanel: the stage {} or the car {} cannot be raced", raceModel->mapData->PrefabUrl(),
                          raceCarModel->BaseCar->PrefabUrl());
        return;
    }
    ArmObstacles(GetGameObject(), RaceUIType::Commom, false);
    // Set only after both stage and car are in place, so a failed placement does not count as a
    // running race.
    raceModel->State = RaceState::Running;

    // The light is optional; without its template the race goes on. The local transform is reset
    // so that the light sits at the container's origin whatever the template stored.
    if (auto light = game->assetsManager->GetLoadedAsset<engine::Template>(LightPath)) {
        engine::GameObject* l = engine::Instantiate(*light, stageContainer.Get());
        l->GetTransform()->SetLocalPosition({0, 0, 0});
        l->GetTransform()->SetLocalScale({1, 1, 1});
        l->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        l->SetName("light_uiplay");
    }
    LoadSlotArrow(GetTransform());
    StartParkingTest(true);
}

engine::Vector3 RacePanelController::CameraTarget() const { return FollowTarget(carScript.Get()); }

// Following stops once the race has succeeded, because StartOrbit then hangs the camera
// placeholder on the turning pivot and the two would work against each other.
void RacePanelController::FixedUpdate()
{
    if (!raceModel || raceModel->State == RaceState::Succeed) {
        return;
    }
    FollowCar();
}

void RacePanelController::OnStop()
{
    // While the guide is open the stop button does nothing, so the pause dialog cannot cover it.
    if (game && game->guiManager && game->guiManager->GetPanel("IUIGuide")) {
        return;
    }
    auto data = std::make_shared<UIGamePauseData>();
    data->str = raceModel && raceModel->mapData ? raceModel->mapData->GetName() : std::string();
    GUIManager::PushPanelOn(game, "UIGamePause", data);
}

// Gears 0 to 3 log as P, R, N and D, so 3 logs D. The range check keeps other values from indexing
// outside the string; they log as a question mark. The event is sent with the value as given, with
// or without a car.
void RacePanelController::OnShifted(int32_t v)
{
    if (const CarController* car = carScript.Get()) {
        const engine::Vector3 at = car->GetTransform()->LocalPosition();
        engine::LogInfoF("race: gear {} at ({:.2f}, {:.2f})", v >= 0 && v <= 3 ? "PRND"[v] : '?', at.x, at.z);
    } else {
        engine::LogInfoF("race: gear {}", v >= 0 && v <= 3 ? "PRND"[v] : '?');
    }
    EventManager::GetInstance().SendEvent(IEventType::Dang, v);
}

void RacePanelController::ShowHintButtons()
{
    const BaseConfig* c = Config();
    // PlaybackStart is inclusive: with a value of 5, map 4 hides the buttons and map 5 shows them.
    // Without a config or a map they stay hidden.
    const bool show = raceModel && raceModel->mapData && c && raceModel->mapData->Id >= c->PlaybackStart;
    SetActive(btnBackPlay, show);
    SetActive(btnBackPlay1, show);
}

void RacePanelController::ShowPArrows(bool show)
{
    SetActive(rectLeftPArrow, show);
    SetActive(rectRightPArrow, show);
}

void RacePanelController::HideGradeEffects()
{
    for (auto& e : effects) {
        SetActive(e, false);
    }
}

// Counts down at most once per opening: OnShow clears IsShow321End and the first call sets it, so
// closing another guide later does not restart the countdown.
void RacePanelController::StartCountdown()
{
    if (IsShow321End || !raceModel) {
        return;
    }
    IsShow321End = true;
    // The base class must be named here; a plain call would come back to this method.
    RaceScreen::StartCountdown();
}

void RacePanelController::OnCountdownGo()
{
    if (raceCarModel) {
        // The flag goes first, so whatever onGameStart runs already sees the race as started.
        raceCarModel->isGameStart = true;
        raceCarModel->onGameStart();
    }
}

void RacePanelController::ShowClock()
{
    // While the clock is not running the label keeps its last value, and no recording sample is
    // taken either.
    if (!raceCarModel || !raceCarModel->isCDTimeIng) {
        return;
    }
    raceCarModel->curHaoMiao = raceCarModel->GetCurHaoMiaoTime();
    if (auto* t = labTime.Get()) {
        t->setText(ClientTools::GetHaoMiaoTimeSpanStr(raceCarModel->curHaoMiao));
    }
    // During a recording this runs on each clock frame, handing over the car and the camera
    // placeholder as they are at that moment. OnTestStart and OnTestEnd on this panel switch it
    // through isGameBackPlay.
    if (isGameBackPlay && carScript && CameraPH) {
        raceCarModel->OnTestStart(carScript->GetGameObject(), CameraPH->GetGameObject());
    }
}

void RacePanelController::Update()
{
    if (!raceModel || !raceCarModel) {
        return;
    }
    // The clock goes first so that curHaoMiao already holds this frame's time when RaceFrame runs.
    ShowClock();
    RaceFrame(engine::Time::DeltaTime(), true);
}

void RacePanelController::OnRunningFrame()
{
    // Only a car without real physics is sampled; a wheel-collider car leaves no playback data
    // through this path.
    if (carScript && !carScript->isRealPhysics) {
        raceCarModel->SaveCarPlaybackData(*carScript->GetGameObject());
    }
}

void RacePanelController::OnParkingResult(const ParkingTest::Result& result)
{
    switch (result.outcome) {
    case ParkingTest::Outcome::Outside:
        ShowPArrows(false);
        break;
    case ParkingTest::Outcome::Inside: {
        const int32_t mapId = raceModel->mapData->Id;
        auto guide = NewGuideDataProvider::GetInstance().GetGuideDataByMapIdAndTriggerCondition(
            mapId, GuideConditionType::PackingCar);
        // Three cases while the car is inside a slot. With a PackingCar guide for the map and none
        // running, the guide opens, and IsShowEnd keeps it from opening again. While a guide is
        // running the arrows are left as they are. Otherwise the map number decides.
        if (!GuideManager::GetInstance().IsGuidIng && !IsShowEnd && guide) {
            ShowPArrows(false);
            IsShowEnd = true;
            if (game && game->guiManager) {
                game->guiManager->PushPanel<IUIGuideController>("IUIGuide", guide);
            }
        } else if (GuideManager::GetInstance().IsGuidIng) {
        } else if (const BaseConfig* c = Config(); c && mapId > 0 && mapId <= c->FinisedGuideMapId) {
            // The arrows are for the early maps: if FinisedGuideMapId is 3, maps 1 to 3 show them,
            // while map 4 and ids of 0 or below do not.
            ShowPArrows(true);
        }
        break;
    }
    case ParkingTest::Outcome::Parked:
        ShowPArrows(false);
        // OnTestEnd leaves both recording buttons hidden. A parked slot brings the start button
        // back, so that another recording can begin.
        if (GameDataManager::GetInstance().IsCanLuZhiGamePlay) {
            SetActive(btnTestStart, true);
            SetActive(btnTestEnd, false);
        }
        OnParked(result);
        break;
    default:
        break;
    }
}

// A slot that is not the last shows its grade and the race continues; the last one completes the
// stage instead. Slots count from 0 and are logged from 1, so slotIndex 0 logs as slot 1.
void RacePanelController::OnParked(const ParkingTest::Result& result)
{
    raceEndType = static_cast<int32_t>(result.effect);
    engine::LogInfoF("{}: slot {} parked, grade {}", UIname(), result.slotIndex + 1, raceEndType);
    if (!result.lastSlot) {
        ShowGradeEffect(raceEndType, false);
    } else {
        CompleteStage(raceEndType);
    }
}

// Both the last parked slot and OnSave finish the stage through here. raceModel must be set.
void RacePanelController::CompleteStage(int32_t grade) { raceModel->onMapComplete(grade); }

// Coroutines are not started on an inactive panel, so the effect is dropped there. An end effect
// replaces an end effect still under way; slot effects are started without stopping one another,
// and EffectTask sorts out their hide timers.
void RacePanelController::ShowGradeEffect(int32_t grade, bool isEnd)
{
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (isEnd) {
        StopCoroutine(raceEndTask_);
        raceEndTask_ = StartCoroutine(EffectTask(grade, true));
    } else {
        StartCoroutine(EffectTask(grade, false));
    }
}

// Grades 1 to 3 play an animation; any other value is treated as a loss. Both branches set
// waitTime, which then delays either hiding the effect or ending the race.
engine::Task RacePanelController::EffectTask(int32_t grade, bool isEnd)
{
    if (grade >= 1 && grade <= 3) {
        co_await engine::WaitForSeconds(0.01f);
        // waitTime is a shared field, but there is no suspension between setting it and passing it
        // on below, so two overlapping effects cannot mix up their times.
        waitTime = GradeSeconds;
        HideGradeEffects();
        const bool english = PlayerPrefsManager::GetInstance().GetLanguage() == 1;
        // Grade 3 gives 2, effect3, or in English 2 + 3 = 5, effect3English. The grade check above
        // keeps the index within 0 to 5.
        const std::size_t i = static_cast<std::size_t>(grade - 1) + (english ? 3 : 0);
        if (auto* anim = effects[i].Get()) {
            anim->GetGameObject()->SetActive(true);
            // The animation loops, so it stays visible until HideAfter or EndAfter hides it. Grade
            // 2 plays "come2".
            anim->AnimationState.SetAnimation(0, "come" + std::to_string(grade), true);
        }
    } else {
        // The lost power label appears only while FuHuoTime is 0; a loss with any other count
        // shows no label but still waits LossSeconds.
        if (raceModel && raceModel->FuHuoTime == 0) {
            if (engine::GameObject* label = objLosePower.Get()) {
                label->SetActive(true);
                engine::Transform& t = *label->GetTransform();
                // An older sequence would keep driving the same transform, and its final callback
                // could switch the label off in the middle of the new run.
                if (losePowerTween_) {
                    losePowerTween_->Kill();
                }
                t.SetLocalScale({0, 0, 0});
                t.SetLocalEulerAngles({0, 0, 0});
                auto seq = engine::MakeSequence();
                seq->Append(engine::TweenScale(t, 1.0f, 0.2f));
                // Each pair is a z angle and its duration. The steps take 1.16 seconds, the last
                // second being a hold at 0. With 0.2 to grow and 0.1 to shrink that is 1.46
                // seconds, and after the 2 second interval the label is switched off at 3.46.
                const std::pair<float, float> shake[] = {{20, 0.02f}, {-20, 0.04f}, {0, 0.02f}, {15, 0.02f},
                                                         {-15, 0.04f}, {0, 0.02f}, {0, 1.0f}};
                for (const auto& [z, seconds] : shake) {
                    seq->Append(engine::TweenLocalRotate(t, {0, 0, z}, seconds));
                }
                seq->Append(engine::TweenScale(t, 0.0f, 0.1f));
                // The callback runs seconds later, when the label may already be gone, so it holds
                // a reference to check instead of the raw pointer.
                engine::Ref<engine::GameObject> ref(label);
                seq->AppendInterval(2.0f);
                seq->AppendCallback([ref] {
                    if (auto* go = ref.Get()) {
                        go->SetActive(false);
                    }
                });
                seq->SetTarget(&t);
                losePowerTween_ = seq;
            }
        }
        waitTime = LossSeconds;
        HideGradeEffects();
    }
    if (!isEnd) {
        // The timer of an earlier slot effect must stop first, or it would hide this new effect
        // too soon.
        StopCoroutine(effectEndTask_);
        // The panel can have been hidden during the short wait at the start, so its state is
        // tested again.
        if (IsActiveAndEnabled()) {
            effectEndTask_ = StartCoroutine(HideAfter(waitTime));
        }
    } else {
        StopCoroutine(gameEndTask_);
        gameEndTask_ = StartCoroutine(EndAfter(waitTime));
    }
}

engine::Task RacePanelController::HideAfter(float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    HideGradeEffects();
}

engine::Task RacePanelController::EndAfter(float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    HideGradeEffects();
    if (Data.Func) {
        // The callback is copied before the call because it may lead to Data being replaced, which
        // would destroy the function while it runs.
        auto func = Data.Func;
        func();
    }
    // The camera orbits only after a completed race; after a collision it stays where it is.
    if (Data.Reason == RaceEndReason::Completed) {
        StartOrbit();
    }
}

void RacePanelController::StartOrbit()
{
    engine::Transform* pivot = cameraParent.Get();
    CameraPlaceHolder* ph = CameraPH.Get();
    if (!pivot || !ph || !carScript) {
        return;
    }
    // The pivot takes the car's x and z and stays at height 0: a car at (2, 0.3, 5) puts it at (2,
    // 0, 5). Copying the numbers relies on both using the same local space.
    const engine::Vector3 car = carScript->GetTransform()->LocalPosition();
    pivot->SetLocalPosition({car.x, 0.0f, car.z});
    // The pivot is moved before the camera is attached, otherwise the move would drag the camera
    // along. Passing true keeps the world position, so the orbit begins from the current view
    // without a jump.
    ph->GetTransform()->SetParent(pivot, true);
    if (auto* spin = pivot->GetGameObject()->GetComponent<TweenRot>()) {
        spin->speed = OrbitSpeed;
        spin->SetEnabled(true);
    }
}

void RacePanelController::OnRaceEnd(const RaceEndEventData& e)
{
    ShowPArrows(false);
    // Must be stored before the effect starts, since EndAfter reads Func and Reason from it when
    // the wait is over.
    Data = e;
    engine::LogInfoF("race: ended, {}", e.Reason == RaceEndReason::Completed ? "completed" : "collided");
    SetActive(btnBackPlay, false);
    SetActive(btnBackPlay1, false);
    ShowGradeEffect(static_cast<int32_t>(e.Effect), true);
    // The controls stay hidden until OnFuHuoSucc shows them again.
    SetActive(scriptUIRaceOperation, false);
}

// Undoes what OnRaceEnd hid and lets the same race continue: the car goes to the given point, the
// state returns to Running, the controls come back and the result dialogs close. With a null point
// the car resumes where it stands. onFuHuoStart comes last, when all of this is in place.
void RacePanelController::OnFuHuoSucc(engine::GameObject* point)
{
    ShowHintButtons();
    if (carScript && point) {
        engine::Transform* car = carScript->GetTransform();
        car->SetLocalPosition(point->GetTransform()->LocalPosition());
        car->SetLocalEulerAngles(point->GetTransform()->LocalEulerAngles());
        // Called after the transform is set, so that the car controller works from the new
        // position.
        carScript->changeCarPos();
    }
    if (raceModel) {
        raceModel->State = RaceState::Running;
    }
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->GetGameObject()->SetActive(true);
        op->SetData(game);
        // The controls restart in P, so the car does not resume in the gear it had when the race
        // ended.
        op->SetDang(static_cast<int32_t>(RaceGearValue::P));
    }
    if (game && game->guiManager) {
        game->guiManager->ClosePanel("UIWait");
        game->guiManager->ClosePanel("UIResult");
    }
    if (auto* car = carScript.Get()) {
        car->SetEnabled(true);
    }
    if (raceCarModel) {
        raceCarModel->onFuHuoStart();
    }
}

void RacePanelController::OnGuide(GuideType kind, const std::any& payload)
{
    switch (kind) {
    case GuideType::ClosedUIGuide:
        StartCountdown();
        break;
    case GuideType::HandChanged:
        if (auto* op = scriptUIRaceOperation.Get()) {
            op->SetData(game);
        }
        break;
    case GuideType::Dang:
        // The pointer form of any_cast gives null for a payload that is not an int, so such an
        // event is ignored instead of throwing.
        if (const int* gear = std::any_cast<int>(&payload)) {
            if (auto* op = scriptUIRaceOperation.Get()) {
                op->SetDang(*gear);
            }
        }
        break;
    default:
        break;
    }
}

void RacePanelController::OnBackPlay()
{
    // Both hint buttons lead here, and isCanClick makes the second press do nothing. The failure
    // paths in RequestHint and the replay data's func set it again.
    if (!isCanClick || !raceModel || !raceModel->mapData) {
        return;
    }
    isCanClick = false;
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetDang(static_cast<int32_t>(RaceGearValue::P));
    }
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    const int32_t mapId = raceModel->mapData->Id;
    // A map already marked for this player asks for the hint directly. Otherwise a dialog is
    // pushed first, and its callback marks the map and then asks.
    if (player && player->IsMapHuiFangAD(mapId)) {
        RequestHint();
        return;
    }
    auto data = std::make_shared<IUIMapBackPlayData>();
    // The dialog can outlive this panel, so the callback checks a reference. mapId is copied, so
    // the mark goes to the map the button was pressed on.
    engine::Ref<RacePanelController> self(this);
    data->adName = "adVideo_huifang";
    data->func = [self, mapId]() {
        auto* panel = self.Get();
        if (!panel || !panel->game || !panel->game->gameData) {
            return;
        }
        if (auto p = panel->game->gameData->Player()) {
            p->SaveMapHuiFangAD(mapId);
        }
        panel->RequestHint();
    };
    GUIManager::PushPanelOn(game, "IUIMapBackPlay", data);
}

void RacePanelController::RequestHint()
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player || !raceModel || !raceModel->mapData) {
        ReleaseHeldRace();
        isCanClick = true;
        return;
    }
    engine::Ref<RacePanelController> self(this);
    GameApplication* g = game;
    const int32_t stageId = raceModel->mapData->Id;
    // Stage id and slot count are taken at request time, so the answer is checked against the
    // stage it was asked for. Without a stage controller the count is 0.
    const std::size_t slots = stageController ? stageController->targets.size() : 0;
    // Slots count from 1 in the request, so targetIndex 0 asks for slot 1.
    player->RequestGetMapHint(stageId, targetIndex + 1)
        .Then(
            [self, g, stageId, slots](const std::shared_ptr<RespGetMapHint>& resp) {
                auto* panel = self.Get();
                if (!panel) {
                    return;
                }
                if (!resp || resp->Data.empty()) {
                    // Nothing to show: the hint stays spent for this race, and a race the
                    // hint's advert dialog held goes on.
                    panel->ReleaseHeldRace();
                    return;
                }
                auto data = std::make_shared<RacePanelBackPlayData>();
                // The replay is parsed and checked before any panel opens. One that raises
                // ReplayFormatError is logged, the held race goes on, and the button can be
                // pressed again.
                try {
                    data->data = NewGameBackPlayData::Parse(resp->Data);
                    data->data.CheckFor(stageId, slots);
                } catch (const ReplayFormatError& e) {
                    engine::LogWarningF("RacePanel: the hint replay is refused: {}", e.what());
                    panel->ReleaseHeldRace();
                    panel->isCanClick = true;
                    return;
                }
                data->func = [self]() {
                    if (auto* p = self.Get()) {
                        p->isCanClick = true;
                    }
                };
                GUIManager::PushPanelOn(g, "RacePanelBackPlay", data);
            },
            [self](std::exception_ptr) {
                // A failed request is handled like a refused replay, provided the panel still
                // exists.
                if (auto* panel = self.Get()) {
                    panel->ReleaseHeldRace();
                    panel->isCanClick = true;
                }
            });
}

// Does nothing unless the race is paused, so the failure paths can call it without checking.
// Otherwise it clears the pause, restores normal time scale and then signals the start, so that
// onGameStart runs with time moving.
void RacePanelController::ReleaseHeldRace()
{
    if (!raceModel || !raceModel->isGamePause) {
        return;
    }
    raceModel->isGamePause = false;
    engine::Time::SetTimeScale(1.0f);
    if (raceCarModel) {
        raceCarModel->onGameStart();
    }
}

void RacePanelController::OnSave()
{
    if (game && game->gameData) {
        game->gameData->ParkingSuccess(0.86f, true);
    }
    if (raceCarModel) {
        // The time is replaced before CompleteStage, so it is in place when the stage is finished
        // as Perfect.
        raceCarModel->curHaoMiao = 3600000;
    }
    if (raceModel) {
        CompleteStage(static_cast<int32_t>(RaceEndEffect::Perfect));
    }
}

void RacePanelController::OnTestStart()
{
    // Recording needs the running clock, because ShowClock takes the samples only then.
    if (!raceCarModel || !raceCarModel->isCDTimeIng) {
        return;
    }
    // Earlier recordings are dropped before sampling is switched on, so old and new frames do not
    // mix.
    GameDataManager::GetInstance().ClearSaveBackPlays();
    isGameBackPlay = true;
    SetActive(btnTestStart, false);
    SetActive(btnTestEnd, true);
}

void RacePanelController::OnTestEnd()
{
    // Sampling stops before the recording is closed for the current slot.
    isGameBackPlay = false;
    SetActive(btnTestStart, false);
    SetActive(btnTestEnd, false);
    if (raceCarModel) {
        raceCarModel->OnTestEnd(targetIndex);
    }
}

// Replays the car's stored frames, one per rendered frame, then starts the orbit. With no stored
// frames the orbit starts at once.
engine::Task RacePanelController::PlayLastSeconds()
{
    if (!raceCarModel || !carScript) {
        co_return;
    }
    const auto frames = raceCarModel->GetLastFiveSecondPlayBack();
    engine::Transform* car = carScript->GetTransform();
    engine::Transform* fl = carScript->FL.Get();
    engine::Transform* fr = carScript->FR.Get();
    bool first = true;
    for (const auto& f : frames) {
        co_await engine::WaitForEndOfFrame();
        // The first frame snaps the car into place, as a tween would slide it there from where it
        // stopped. Later frames are eased over speed seconds. The front wheels are set directly
        // each time, and a missing wheel is skipped.
        if (first) {
            car->SetLocalPosition(f.Pos);
            car->SetLocalEulerAngles(f.Rot);
            first = false;
        } else {
            engine::TweenLocalMove(*car, f.Pos, speed)->SetEase(engine::Ease::InSine);
            engine::TweenLocalRotate(*car, f.Rot, speed)->SetEase(engine::Ease::InSine);
        }
        if (fl) {
            fl->SetLocalPosition(f.LeftwheelPos);
            fl->SetLocalEulerAngles(f.LeftwheelRot);
        }
        if (fr) {
            fr->SetLocalPosition(f.rightwheelPos);
            fr->SetLocalEulerAngles(f.rightwheelRot);
        }
    }
    Data.Reason = RaceEndReason::Completed;
    StartOrbit();
}
