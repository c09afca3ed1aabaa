/*
 * Holds the parts that race screens share: control input written to the car model, the placing of
 * the car, the slot arrow, the parking test, the frame-rate samples and the countdown. A screen
 * first calls TakeCurrentRace, then PlaceCar once the stage is known, then StartParkingTest, which
 * copies the stage and car references. StartCountdown holds the race through isGamePause until the
 * last beat frees it. RaceFrame then does each frame's work, and hooks such as OnShifted, OnParked
 * and OnCountdownGo let the screen add its own.
 */
#include "race/RaceScreen.h"

#include <cmath>

#include "app/AssetsManager.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/MusicManager.h"
#include "app/RootModel.h"
#include "app/TraceManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ObstacaleController.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "race/StageController.h"
#include "race/UIRaceOperation.h"
#include "ui/widgets/UIArrow.h"

namespace {

const BaseConfig* Config() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

// An empty name or a missing music manager means silence, so callers can pass an empty string when
// the config is absent.
void PlaySound(const std::string& name)
{
    if (auto* music = MusicManager::GetInstance(); music && !name.empty()) {
        music->PlaySoundEffect(name, 0.0f, false, 0.5f);
    }
}

// Tags the object and all its descendants, so that a check on any part of the car finds the same
// tag.
void TagTree(engine::Transform* t, const std::string& tag)
{
    t->GetGameObject()->SetTag(tag);
    for (auto* c : t->Children()) {
        TagTree(c, tag);
    }
}

// Gives an empty name for values outside 0 to 3, such as the -1 that OnLever stores for an
// unusable value.
const char* GearName(int32_t g)
{
    static const char* const names[] = {"P", "R", "N", "D"};
    return g >= 0 && g <= 3 ? names[g] : "";
}

}  // namespace

// A NaN or infinite angle is dropped and the last good one stays on the model. The event goes out
// either way, where the rules allow it.
void RaceScreen::OnSteeringWheelAngleChanged(float degrees)
{
    if (raceCarModel && std::isfinite(degrees)) {
        raceCarModel->SheeringWheelAngle = degrees;
    }
    if (rules_.globalEvents) {
        EventManager::GetInstance().SendEvent(IEventType::SheeringWheel, std::string());
    }
}

// Gives no car until one with a CarController has been placed, even if the race model already has
// its car data.
RaceCarModel* RaceScreen::SheeringWheelCar() const { return carScript ? raceCarModel.get() : nullptr; }

// Counts presses as well as opening the throttle; the release only closes it.
void RaceScreen::OnYouMenDown()
{
    if (raceCarModel) {
        raceCarModel->acclerateEnabled = true;
        raceCarModel->youmenTime += 1;
    }
}

void RaceScreen::OnYouMenUp()
{
    if (raceCarModel) {
        raceCarModel->acclerateEnabled = false;
    }
}

// The lights and the event depend on separate rules. The event is sent on the press only, while
// the lights are also switched off on release.
void RaceScreen::OnShaCheDown()
{
    if (raceCarModel) {
        raceCarModel->breakPadEnabled = true;
        raceCarModel->shacheTime += 1;
    }
    if (CarMaterials* looks = carMaterialScript.Get(); looks && rules_.brakeLights) {
        looks->ShowLight(true);
    }
    if (rules_.globalEvents) {
        EventManager::GetInstance().SendEvent(IEventType::Brake, std::string());
    }
}

void RaceScreen::OnShaCheUp()
{
    if (raceCarModel) {
        raceCarModel->breakPadEnabled = false;
    }
    if (CarMaterials* looks = carMaterialScript.Get(); looks && rules_.brakeLights) {
        looks->ShowLight(false);
    }
}

// Rounds the lever to a gear, with -1 for a value that is not finite. OnShifted runs even when
// there is no car model.
void RaceScreen::OnLever(float value)
{
    const int32_t g = std::isfinite(value) ? static_cast<int32_t>(std::lround(value)) : -1;
    if (raceCarModel) {
        const bool drive = g == static_cast<int32_t>(RaceGearValue::R) || g == static_cast<int32_t>(RaceGearValue::D);
        // This has to come before GearValue is overwritten, as it compares old with new. N to D
        // sets the flag; D to D and D to N leave it as it was.
        if (drive && g != raceCarModel->GearValue) {
            raceCarModel->ChangeDRisTrueMove = true;
        }
        raceCarModel->GearValue = g;
    }
    OnShifted(g);
}

void RaceScreen::PlayGearSound()
{
    const BaseConfig* c = Config();
    PlaySound(c ? c->Sound_huandang : std::string());
}

// The map id is 0 when the race has no mapEdit.
void RaceScreen::TraceShift(int32_t gear) const
{
    if (game && game->traceManager) {
        const int32_t mapId = raceModel && raceModel->mapEdit ? raceModel->mapEdit->Id : 0;
        game->traceManager->ReportLog("Shift", {{"dang", std::string(GearName(gear))}, {"mapId", mapId}});
    }
}

// The order is release before press for each pad, as SetFunc expects. The lambdas hold a bare
// this, so the controls must not call them after the screen is gone.
void RaceScreen::BindControls()
{
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetFunc([this] { OnStop(); }, [this] { OnYouMenUp(); }, [this] { OnYouMenDown(); }, [this] { OnShaCheUp(); },
                    [this] { OnShaCheDown(); }, [this](float v) { OnLever(v); });
    }
}

// Both models are replaced even when the result is false, so a failed call may leave them null.
// True means there is a race, a car model and its BaseCar.
bool RaceScreen::TakeCurrentRace()
{
    raceModel = game && game->gameData && game->gameData->Root ? game->gameData->Root->currentRace : nullptr;
    raceCarModel = raceModel ? raceModel->RaceCar : nullptr;
    return raceModel && raceCarModel && raceCarModel->BaseCar;
}

// Needs the stage and a successful TakeCurrentRace beforehand. It returns null when the start
// point, parent or models are missing, or when the template has no CarController.
engine::GameObject* RaceScreen::PlaceCar(const engine::Template& t, engine::Transform* parent, const CarSetup& setup)
{
    StageController* stage = stageController.Get();
    if (!stage || !stage->initPoint || !parent || !raceModel || !raceCarModel) {
        engine::LogError("race screen: no start point or no race; the car is not placed");
        return nullptr;
    }
    engine::GameObject* car = engine::Instantiate(t, parent, false);
    engine::Transform* init = stage->initPoint->GetTransform();
    // The car is put on the start point before it is activated, so it never becomes active at the
    // template's own position.
    car->GetTransform()->SetPositionAndRotation(init->Position(), init->Rotation());
    if (!setup.name.empty()) {
        car->SetName(setup.name);
    }
    car->SetActive(true);
    carScript = car->GetComponent<CarController>();
    CarController* drive = carScript.Get();
    if (!drive) {
        engine::LogError("race screen: the car has no driving model");
        return nullptr;
    }
    if (setup.coinsAndBodyShift) {
        drive->LoadMoney(game);
    }
    TagTree(car->GetTransform(), "Car");
    drive->gDCar = setup.entity;
    // The models are bound before driving is enabled, so the controller doesn't start without
    // them.
    drive->BindModel(raceModel, raceCarModel);
    drive->SetEnabled(true);
    if (setup.coinsAndBodyShift) {
        drive->changeCarPos();
    }
    // With lookOnlyKinematic set, a car on real physics gets no look data here; in every other
    // case it does. The setup's entity takes precedence over the model's BaseCar.
    if (!setup.lookOnlyKinematic || !drive->isRealPhysics) {
        carMaterialScript = car->GetComponent<CarMaterials>();
        if (CarMaterials* looks = carMaterialScript.Get()) {
            if (setup.entity) {
                looks->SetData(game, setup.entity);
            } else {
                looks->SetData(game, raceCarModel->BaseCar);
            }
        }
    }
    FollowPlace(CameraPH.Get(), drive);
    return car;
}

// Every obstacle under the root gets the current race, so this belongs after TakeCurrentRace. With
// setKind false, each obstacle keeps its own mtype.
void RaceScreen::ArmObstacles(engine::GameObject* root, RaceUIType kind, bool setKind) const
{
    if (!root) {
        return;
    }
    for (ObstacaleController* obstacle : root->GetComponentsInChildren<ObstacaleController>(true)) {
        if (setKind) {
            obstacle->mtype = kind;
        }
        obstacle->raceModel = raceModel;
    }
}

// Uses the arrow only if its template is already loaded; otherwise the screen goes on without one.
// It hangs under the child named Anchor, or under the screen itself when there is none.
void RaceScreen::LoadSlotArrow(engine::Transform* screen)
{
    auto arrow = game && game->assetsManager ? game->assetsManager->GetLoadedAsset<engine::Template>(SlotArrowPath)
                                             : nullptr;
    if (!arrow || !screen) {
        return;
    }
    engine::Transform* anchor = screen->Find("Anchor");
    engine::GameObject* a = engine::Instantiate(*arrow, anchor ? anchor : screen);
    a->GetTransform()->SetLocalPosition({0, 0, 0});
    a->GetTransform()->SetLocalScale({1, 1, 1});
    a->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    a->SetName("ParkingSlotArrow");
    UseSlotArrow(a);
}

// The arrow starts hidden and is handed to both holders, which RunParkingTest later passes to
// PointArrow together. A null arrow leaves the present one in place.
void RaceScreen::UseSlotArrow(engine::GameObject* arrow)
{
    if (!arrow) {
        return;
    }
    arrow->SetActive(false);
    objParkingSlotArrow = arrow;
    if (auto* ui = uiArrow.Get()) {
        ui->ArrowObj = arrow;
    }
}

void RaceScreen::ShowSlotMarkers()
{
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetParkingSlotItems(stageController ? static_cast<int32_t>(stageController->targets.size()) : 0);
        // -1 marks no slot as finished, so the first one is the target.
        op->SetParkingSlotFinished(-1);
    }
}

// Starts from a fresh tester, so nothing carries over from an earlier run. The car and stage are
// copied now; a car placed later is not seen until this is called again.
void RaceScreen::StartParkingTest(bool graded)
{
    parking_ = ParkingTest();
    parking_.game = game;
    parking_.stage = stageController;
    parking_.car = carScript;
    parking_.carModel = raceCarModel;
    parking_.graded = graded;
    parking_.onSlotFinished = [this](int32_t i) {
        if (auto* op = scriptUIRaceOperation.Get()) {
            op->SetParkingSlotFinished(i);
        }
    };
}

// Returns an empty result when there is no stage, car or slot to test. With three targets, indices
// 0 to 2 are tested and 3 is past the end.
ParkingTest::Result RaceScreen::RunParkingTest()
{
    StageController* stage = stageController.Get();
    if (!stage || !carScript || targetIndex < 0 || targetIndex >= static_cast<int32_t>(stage->targets.size())) {
        return {};
    }
    CarspotController* slot = stage->targets[static_cast<std::size_t>(targetIndex)].Get();
    if (!slot) {
        return {};
    }
    ParkingTest::PointArrow(objParkingSlotArrow.Get(), uiArrow.Get(), *slot);
    // The index goes in and comes back out because Run may move it to the next slot; without the
    // copy back, the following frame would test the old slot again.
    parking_.targetIndex = targetIndex;
    const ParkingTest::Result result = parking_.Run();
    targetIndex = parking_.targetIndex;
    return result;
}

// Averages over a window of at least showTime seconds instead of judging single frames: 30 frames
// that add up to 0.5 seconds give 30 / 0.5 = 60. Without a car model the window keeps growing
// until there is one.
void RaceScreen::SampleFrameRate(float frameSeconds)
{
    count += 1;
    deltaTime += frameSeconds;
    if (deltaTime >= showTime && raceCarModel) {
        raceCarModel->SetFps(static_cast<float>(count) / deltaTime);
        count = 0;
        deltaTime = 0.0f;
    }
}

// Does nothing unless the race is Running. The screen's own frame work comes before the parking
// test, whose result may end the stage.
void RaceScreen::RaceFrame(float frameSeconds, bool sampleFrameRate)
{
    if (!raceModel || raceModel->State != RaceState::Running) {
        return;
    }
    if (sampleFrameRate) {
        SampleFrameRate(frameSeconds);
    }
    OnRunningFrame();
    OnParkingResult(RunParkingTest());
}

// By default only a Parked outcome leads anywhere; an override that handles other outcomes must
// still pass this one on.
void RaceScreen::OnParkingResult(const ParkingTest::Result& result)
{
    if (result.outcome == ParkingTest::Outcome::Parked) {
        OnParked(result);
    }
}

// mapData takes precedence over mapEdit; with neither, the start gear is 0, which is P.
int32_t RaceScreen::StartGear() const
{
    if (!raceModel) {
        return 0;
    }
    if (raceModel->mapData) {
        return raceModel->mapData->Dang;
    }
    return raceModel->mapEdit ? raceModel->mapEdit->Dang : 0;
}

// Holds the car, hides the stop button and markers, sets the lever to the start gear and plays the
// "come" animation, whose "sound" events drive OnCountdownEvent.
void RaceScreen::StartCountdown()
{
    if (!raceModel) {
        return;
    }
    // The car stands until the countdown's last beat.
    raceModel->isGamePause = true;
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->ShowBtnStopAndParkingPlotItems(false);
        op->SetDang(StartGear());
    }
    if (engine::GameObject* panel = rectCDPanel.Get()) {
        panel->SetActive(true);
    }
    engine::SkeletonAnimation* cd = cdAnimation.Get();
    if (cd) {
        cd->GetGameObject()->SetActive(true);
    }
    auto entry = cd ? cd->AnimationState.SetAnimation(1, "come", false) : nullptr;
    if (!entry) {
        // No countdown to play: the race starts at once rather than stand held for good.
        engine::LogError("race screen: no countdown animation; the race starts at once");
        // Jumping to beat 6 sends the fallback through the same branch as a full countdown, so the
        // hold is lifted, the controls return and OnCountdownGo runs.
        index = 6;
        OnCountdownEvent("sound");
        return;
    }
    // The animation may outlast the screen, so the handlers hold a Ref and test it each time
    // instead of keeping a bare this.
    engine::Ref<RaceScreen> self(this);
    entry->Event = [self](engine::SkeletonTrackEntry& track, const engine::AnimationEventData& e) {
        if (auto* screen = self.Get(); screen && track.AnimationName() == "come") {
            screen->OnCountdownEvent(e.name);
        }
    };
    entry->Complete = [self](engine::SkeletonTrackEntry& track) {
        // Stop listening; the completion handler itself stays, as it is running now.
        track.Event = nullptr;
        if (auto* screen = self.Get()) {
            if (engine::GameObject* panel = screen->rectCDPanel.Get()) {
                panel->SetActive(false);
            }
        }
    };
}

// Counts the "sound" events from 0. Beats 0, 2 and 4 play the counting sound, 1, 3 and 5 pass in
// silence, and 6 starts the race; later ones do nothing. A missing config costs only the sounds,
// not the start.
void RaceScreen::OnCountdownEvent(const std::string& name)
{
    if (name != "sound") {
        return;
    }
    const int32_t beat = index++;
    const BaseConfig* c = Config();
    if (beat == 0 || beat == 2 || beat == 4) {
        PlaySound(c ? c->Sound_cd123 : std::string());
    } else if (beat == 6) {
        PlaySound(c ? c->Sound_cd0 : std::string());
        if (auto* op = scriptUIRaceOperation.Get()) {
            op->ShowBtnStopAndParkingPlotItems(true);
        }
        // The hold is lifted before OnCountdownGo, so an override finds the race already released.
        if (raceModel) {
            raceModel->isGamePause = false;
        }
        OnCountdownGo();
    }
}
