// The race screen against the emulator: a stage raced through its controls, the countdown,
// the parking and the end effects, a collision and a revive, the tutorial stage, the
// camera, the controls table, the hint button, and the wheel-collider truck in a race.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "ui/framework/GUIManager.h"
#include "app/GuideManager.h"
#include "app/MusicManager.h"
#include "engine/Time.h"
#include "race/IUIMapBackPlayController.h"
#include "race/UIGamePauseController.h"
#include "app/TimerManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AudioSource.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/messages/ReqEndRaceAtlas.h"
#include "net/messages/ReqGetMapHint.h"
#include "race/CameraTouchController.h"
#include "race/CarController.h"
#include "engine/physics/Rigidbody.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/RaceDialogData.h"
#include "race/RacePanelBackPlayController.h"
#include "race/RacePanelController.h"
#include "race/RaceResultData.h"
#include "race/SheeringWheelController.h"
#include "race/StageController.h"
#include "race/TruckController.h"
#include "race/UIOperation.h"
#include "race/UIOperationParkingSlotItem.h"
#include "race/UIRaceOperation.h"
#include "ui/widgets/TweenRot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/BoundPaths.h"
#include "tests/race/RaceGameFixture.h"

namespace {

constexpr const char* PanelKey = "Assets/ResourcesDynamic/Panels/RacePanel.prefab";

class RacePanelTest : public race_test::RaceGameFixture {
protected:
    void SetUp() override
    {
        RaceGameFixture::SetUp();
        engine::AudioSource::ClearPlayLog();
        // The race clock reads server time; here it is the steady clock.
        TimerManager::ServerTimeSource = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
        PlayerPrefsManager::GetInstance().OnSaveGameOperationState(true);
        // Sound effects play the clips the game's asset cache loaded at the start.
        MusicManager::ClearInstance();
    }
    void TearDown() override
    {
        GuideManager::GetInstance().IsGuidIng = false;
        TimerManager::ServerTimeSource = nullptr;
        MusicManager::ClearInstance();
    }

    RacePanelController* Open(int mapId, int carId = 1001)
    {
        // The player has reached the stage, so the server takes the race's end.
        logic->EditPlayer(game->gameData->PlayerAddress,
                          [mapId](emulator::PlayerRecord& p) { p.maxCompletedMapId = std::max(p.maxCompletedMapId, mapId - 1); });
        auto row = MapDataProvider::GetInstance().GetDataById(mapId);
        race = Root().StartMapRace(row, carId);
        for (const std::string& key : {row->PrefabUrl(), race->RaceCar->BaseCar->PrefabUrl()}) {
            auto load = game->assetsManager->LoadAsset<engine::Template>(key);
            StepUntil([&] { return load->IsDone(); });
        }
        panel = gui->PushPanel<RacePanelController>("RacePanel");
        return panel;
    }
    // Steps until the countdown's go (the race clock opens).
    void Countdown()
    {
        ASSERT_TRUE(StepUntil([&] { return race->RaceCar->isGameStart; }, 10.0));
    }
    int Played(const std::string& clip) const
    {
        int n = 0;
        for (const auto& r : engine::AudioSource::PlayLog()) {
            n += r.clip == clip;
        }
        return n;
    }
    void PutCar(float x, float z, float yaw = 0.0f)
    {
        auto* t = panel->carScript->GetTransform();
        t->SetLocalPosition({x, 0, z});
        t->SetLocalEulerAngles({0, yaw, 0});
    }
    bool AnyGradeShown() const
    {
        for (const auto& e : panel->effects) {
            if (e && e->GetGameObject()->ActiveSelf()) {
                return true;
            }
        }
        return false;
    }
    UIOperation* Active() const { return panel->scriptUIRaceOperation->Active(); }
    std::string Clock() const { return panel->labTime->text(); }
    int Ops(const std::string& op) const
    {
        int n = 0;
        for (const auto& o : RaceOps()) {
            n += o == op;
        }
        return n;
    }
    void Drag(engine::Component* target, engine::Vector2 at, engine::Vector2 delta, int pointer = -1)
    {
        engine::PointerEventData e;
        e.pointerId = pointer;
        e.position = at;
        e.delta = delta;
        if (auto* h = dynamic_cast<engine::IDragHandler*>(target)) {
            h->OnDrag(e);
        }
    }

    std::shared_ptr<RaceModel> race;
    RacePanelController* panel = nullptr;
};

TEST_F(RacePanelTest, EveryBoundPathIsThereWithItsComponent)
{
    ASSERT_TRUE(Open(3));
    ASSERT_NO_FATAL_FAILURE(ExpectBoundPaths(panel->GetGameObject(), RacePanelController::Paths()));
    // The controls' own template references.
    for (UIOperation* op : {panel->scriptUIRaceOperation->scriptLeft.Get(), panel->scriptUIRaceOperation->scriptRight.Get()}) {
        ASSERT_TRUE(op);
        EXPECT_TRUE(op->btnStop && op->YouMenEventListener && op->ShaChaEventListener && op->slider && op->image_p &&
                    op->image_r && op->image_n && op->image_d && op->Anim && op->grid && op->item && op->topRect);
        EXPECT_EQ(op->slider->maxValue(), 3.0f);
        EXPECT_TRUE(op->slider->wholeNumbers());
    }
}

TEST_F(RacePanelTest, StageThreeRacedToTheResult)
{
    ASSERT_TRUE(Open(3));
    EXPECT_EQ(Clock(), "00:00.000");
    EXPECT_EQ(race->RaceCar->GearValue, race->mapData->Dang);  // the lever took the stage's gear
    EXPECT_EQ(race->State, RaceState::Running);
    EXPECT_TRUE(race->isGamePause);
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_EQ(Clock(), "00:00.000");
        return race->RaceCar->isGameStart;
    }));
    EXPECT_EQ(panel->index, 7);  // seven beats, the last one heard after the go
    EXPECT_FALSE(race->isGamePause);
    // Ticks at beats 0, 2 and 4, the go at 6.
    const auto& config = *ConstValueDataProvider::GetInstance().BaseConfig();
    ASSERT_NE(config.Sound_cd123, config.Sound_cd0);
    EXPECT_EQ(Played(config.Sound_cd123), 3);
    EXPECT_EQ(Played(config.Sound_cd0), 1);
    Settle(0.3);
    EXPECT_NE(Clock(), "00:00.000");
    EXPECT_EQ(RaceOps().front(), "StartRace");

    // The middle slot: its grade stays 1.4 s.
    PutCar(0, 12);
    engine::Input::QueueKey(engine::KeyCode::Alpha1, true);
    ASSERT_TRUE(StepUntil([&] { return panel->targetIndex == 1; }));
    engine::Input::QueueKey(engine::KeyCode::Alpha1, false);
    ASSERT_TRUE(StepUntil([&] { return AnyGradeShown(); }, 1.0));
    for (int i = 0; i < 60; ++i) {  // 1.2 s
        Frame();
    }
    EXPECT_TRUE(AnyGradeShown());
    for (int i = 0; i < 15; ++i) {
        Frame();
    }
    EXPECT_FALSE(AnyGradeShown());

    // The last slot ends the race in the frame it is parked.
    PutCar(5, 18, 90);
    ASSERT_TRUE(StepUntil([&] { return race->State == RaceState::Succeed; }));
    ASSERT_TRUE(StepUntil([&] { return Ops("EndRaceAtlas") == 1; }));
    const auto ops = RaceOps();
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[ops.size() - 2], "Parking");
    EXPECT_EQ(ops.back(), "EndRaceAtlas");
    ASSERT_TRUE(StepUntil([&] { return AnyGradeShown(); }));
    EXPECT_FALSE(gui->GetPanel("UIResult"));
    for (int i = 0; i < 65; ++i) {  // 1.3 s
        Frame();
    }
    EXPECT_FALSE(gui->GetPanel("UIResult"));
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIResult") != nullptr; }, 2.0));
    EXPECT_FALSE(AnyGradeShown());
    EXPECT_EQ(panel->CameraPH->GetTransform()->Parent(), panel->cameraParent.Get());
    EXPECT_TRUE(panel->cameraParent->GetGameObject()->GetComponent<TweenRot>()->Enabled());
    EXPECT_FALSE(panel->scriptUIRaceOperation->GetGameObject()->ActiveSelf());
}

TEST_F(RacePanelTest, CollisionShakesTheLossLabelOnlyBeforeARevive)
{
    ASSERT_TRUE(Open(3));
    Countdown();
    PutCar(4, 8);  // the pillar
    ASSERT_TRUE(StepUntil([&] { return race->State == RaceState::Failed; }));
    EXPECT_TRUE(panel->objLosePower->ActiveSelf());
    EXPECT_EQ(panel->labSubPower->text(), "-1");
    ASSERT_TRUE(StepUntil([&] { return Ops("Crash") == 1; }, 1.0));
    EXPECT_EQ(Ops("EndRaceAtlas"), 0);
    ASSERT_TRUE(StepUntil([&] { return Ops("EndRaceAtlas") == 1; }, 2.0));
    ReqEndRaceAtlas end;
    for (const auto& r : logic->RaceRequests()) {
        if (r.operation == "EndRaceAtlas") {
            end.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
        }
    }
    EXPECT_EQ(end.Result, EMRaceResult::Collided);
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIResult") != nullptr; }));

    // The revive: back on the revive point in P, running, the clock 5 s ahead.
    race->FuHuoTime = 1;
    engine::GameObject* point = panel->stageController->initPoint.Get();
    panel->OnFuHuoSucc(point);
    EXPECT_EQ(race->State, RaceState::Running);
    EXPECT_EQ(race->RaceCar->GearValue, static_cast<int32_t>(RaceGearValue::P));
    EXPECT_FALSE(gui->GetPanel("UIResult"));
    EXPECT_TRUE(panel->scriptUIRaceOperation->GetGameObject()->ActiveSelf());
    EXPECT_GE(race->RaceCar->GetCurHaoMiaoTime(), 5000);
    const auto back = panel->carScript->GetTransform()->LocalPosition();
    EXPECT_NEAR(back.x, point->GetTransform()->LocalPosition().x, 0.2f);

    ASSERT_TRUE(StepUntil([&] { return !panel->objLosePower->ActiveSelf(); }, 5.0));
    PutCar(4, 8);
    ASSERT_TRUE(StepUntil([&] { return race->State == RaceState::Failed; }));
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_FALSE(panel->objLosePower->ActiveSelf());
}

TEST_F(RacePanelTest, TutorialStageCountsDownOnlyWhenTheOverlayCloses)
{
    ASSERT_TRUE(Open(1));
    ASSERT_TRUE(gui->GetPanel("IUIGuide"));
    EXPECT_FALSE(panel->CountdownStarted());
    EXPECT_FALSE(panel->rectCDPanel->ActiveSelf());
    EXPECT_FALSE(race->isGamePause);
    panel->OnStop();  // ignored under the overlay
    EXPECT_FALSE(gui->GetPanel("UIGamePause"));
    Settle(0.5);
    EXPECT_EQ(panel->index, 0);

    GuideManager::GetInstance().SendEvent(GuideType::ClosedUIGuide);
    EXPECT_TRUE(panel->CountdownStarted());
    Settle(1.2);  // beats at 0, 0.5 and 1 s
    const int beats = panel->index;
    GuideManager::GetInstance().SendEvent(GuideType::ClosedUIGuide);  // no restart
    ASSERT_TRUE(StepUntil([&] { return race->RaceCar->isGameStart; }));
    EXPECT_GE(beats, 2);
    EXPECT_EQ(panel->index, 7);
}

TEST_F(RacePanelTest, StopOpensThePauseWithTheStageName)
{
    ASSERT_TRUE(Open(3));
    Countdown();
    panel->OnStop();
    auto* pause = dynamic_cast<UIGamePauseController*>(gui->GetPanel("UIGamePause"));
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->data->str, race->mapData->GetName());
    EXPECT_EQ(pause->labTitle->text(), race->mapData->GetName());
    // The pause holds the race and the clock until the player goes on.
    EXPECT_TRUE(race->isGamePause);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(race->RaceCar->isCDTimeIng);
    pause->OnJiXuClick();
    EXPECT_FALSE(gui->GetPanel("UIGamePause"));
    EXPECT_FALSE(race->isGamePause);
    EXPECT_TRUE(race->RaceCar->isCDTimeIng);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(RacePanelTest, ControlsTable)
{
    ASSERT_TRUE(Open(3));
    Countdown();
    auto* op = Active();
    ASSERT_TRUE(op);
    auto& car = *race->RaceCar;
    engine::AudioSource::ClearPlayLog();

    // The gear already selected: nothing.
    const std::string gearSound = ConstValueDataProvider::GetInstance().BaseConfig()->Sound_huandang;
    ASSERT_FALSE(gearSound.empty());
    const int events = Count(IEventType::Dang);
    op->SetSlider(3);
    EXPECT_EQ(Count(IEventType::Dang), events);
    EXPECT_EQ(Played(gearSound), 0);
    // A new gear: callback, sound and the highlight on the letter within 0.3 s.
    car.ChangeDRisTrueMove = false;
    op->SetSlider(1);
    EXPECT_EQ(car.GearValue, 1);
    EXPECT_TRUE(car.ChangeDRisTrueMove);  // D to R
    EXPECT_EQ(Count(IEventType::Dang), events + 1);
    EXPECT_EQ(Played(gearSound), 1);
    Settle(0.35);
    EXPECT_FLOAT_EQ(op->Anim->Position().y, std::round(op->image_r->GetTransform()->Position().y));
    car.ChangeDRisTrueMove = false;
    op->onValueChanged(1);  // R to R
    EXPECT_FALSE(car.ChangeDRisTrueMove);
    panel->scriptUIRaceOperation->SetDang(103);
    EXPECT_EQ(car.GearValue, 3);
    EXPECT_EQ(op->slider->value(), 3.0f);

    // The desktop keys.
    struct Key {
        engine::KeyCode key;
        int gear;
        bool brake, throttle;
    } keys[] = {
        {engine::KeyCode::Alpha1, 0, true, false}, {engine::KeyCode::Alpha2, 1, false, false},
        {engine::KeyCode::Alpha3, 2, false, false}, {engine::KeyCode::Alpha4, 3, false, false},
        {engine::KeyCode::Q, 3, true, false},      {engine::KeyCode::W, 3, false, true},
    };
    for (const auto& k : keys) {
        engine::Input::QueueKey(k.key, true);
        Frame();
        EXPECT_EQ(car.GearValue, k.gear) << static_cast<int>(k.key);
        EXPECT_EQ(car.breakPadEnabled, k.brake) << static_cast<int>(k.key);
        EXPECT_EQ(car.acclerateEnabled, k.throttle) << static_cast<int>(k.key);
        engine::Input::QueueKey(k.key, false);
        Frame();
        EXPECT_FALSE(car.breakPadEnabled);
        EXPECT_FALSE(car.acclerateEnabled);
    }

    // Markers: slot 1 blinks, the others gray; on the left hand slot 1 comes last.
    using Kind = UIOperationParkingSlotItem::ItemType;
    op->SetParkingSlotItems(3, true);
    op->SetParkingSlotFinished(-1);
    std::vector<Kind> kinds;
    for (auto& m : op->items) {
        if (m && m->ActiveSelf()) {
            kinds.push_back(m->GetComponent<UIOperationParkingSlotItem>()->type);
        }
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Target, Kind::Gray, Kind::Gray}));
    op->SetParkingSlotFinished(0);
    EXPECT_EQ(op->items[0]->GetComponent<UIOperationParkingSlotItem>()->type, Kind::Succ);
    EXPECT_EQ(op->items[1]->GetComponent<UIOperationParkingSlotItem>()->type, Kind::Target);
    PlayerPrefsManager::GetInstance().OnSaveGameOperationState(false);
    panel->scriptUIRaceOperation->SetData(game);
    ASSERT_FALSE(panel->scriptUIRaceOperation->isRight);
    panel->scriptUIRaceOperation->SetParkingSlotItems(3);
    auto* left = panel->scriptUIRaceOperation->scriptLeft.Get();
    auto* grid = left->grid.Get();
    EXPECT_EQ(grid->GetChild(grid->ChildCount() - 1)->GetGameObject()->Name(), "1");
    EXPECT_TRUE(left->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->scriptUIRaceOperation->scriptRight->GetGameObject()->ActiveSelf());
}

TEST_F(RacePanelTest, SteeringWheel)
{
    ASSERT_TRUE(Open(3));
    Countdown();
    auto* wheel = panel->GetTransform()->Find("Anchor/Operation/btn_steeringwheel")->GetGameObject()->GetComponent<SheeringWheelController>();
    ASSERT_TRUE(wheel);
    auto& car = *race->RaceCar;
    // Counter-clockwise positive; steering 40 x angle / 540.
    EXPECT_FLOAT_EQ(SheeringWheelController::SignedAngle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(SheeringWheelController::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_FLOAT_EQ(SheeringWheelController::SignedAngle({1, 0}, {-1, 0}), 180.0f);
    EXPECT_EQ(SheeringWheelController::SignedAngle({0, 0}, {0, 1}), 0.0f);
    EXPECT_EQ(SheeringWheelController::SignedAngle({1, 0}, {0, 0}), 0.0f);

    // A drag whose pointer sits on the centre turns nothing.
    const auto corners = dynamic_cast<engine::RectTransform*>(wheel->GetTransform())->GetWorldCorners();
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::PointerEventData down;
    wheel->OnPointerDown(down);
    Drag(wheel, centre, {10, 0});
    Drag(wheel, centre + engine::Vector2(10, 0), {-10, 0});
    EXPECT_EQ(wheel->angle, 0.0f);
    EXPECT_TRUE(std::isfinite(car.SheeringWheelAngle));
    // A quarter turn counter-clockwise: from right of the centre to above it.
    Drag(wheel, centre + engine::Vector2(0, 100), {-100, -100});
    EXPECT_NEAR(wheel->angle, 90.0f, 0.01f);
    EXPECT_NEAR(car.SheeringWheelAngle, 40.0f * 90.0f / 540.0f, 0.001f);
    wheel->OnPointerUp(down);

    // Back from full lock in 135 fixed steps in D; held with the brake or in P and N.
    struct Case {
        const char* what;
        RaceGearValue gear;
        bool brake;
        int steps;
        float angle;
    } cases[] = {
        {"D, 134 steps", RaceGearValue::D, false, 134, 4.0f},
        {"D, 135 steps", RaceGearValue::D, false, 135, 0.0f},
        {"D with the brake", RaceGearValue::D, true, 135, 540.0f},
        {"P", RaceGearValue::P, false, 135, 540.0f},
        {"N", RaceGearValue::N, false, 135, 540.0f},
    };
    for (const auto& c : cases) {
        car.GearValue = static_cast<int32_t>(c.gear);
        car.breakPadEnabled = c.brake;
        car.acclerateEnabled = false;
        wheel->angle = 540.0f;
        wheel->Apply();
        EXPECT_FLOAT_EQ(car.SheeringWheelAngle, 40.0f) << c.what;
        for (int i = 0; i < c.steps; ++i) {
            wheel->FixedUpdate();
        }
        EXPECT_FLOAT_EQ(wheel->angle, c.angle) << c.what;
        EXPECT_FLOAT_EQ(car.SheeringWheelAngle, 40.0f * c.angle / 540.0f) << c.what;
    }
    car.breakPadEnabled = false;
}

TEST_F(RacePanelTest, CameraFollowsOrbitsAndZooms)
{
    ASSERT_TRUE(Open(3));
    Countdown();
    race->RaceCar->GearValue = 0;
    race->RaceCar->breakPadEnabled = true;
    Frame();
    panel->RotateCamera(30, 0);
    const engine::Vector3 from = panel->CameraPH->GetTransform()->Position();
    const engine::Vector3 target = panel->CameraTarget();
    panel->FixedUpdate();
    const engine::Vector3 moved = panel->CameraPH->GetTransform()->Position();
    const engine::Vector3 expected = from + (target - from) * 0.76f;
    EXPECT_NEAR(moved.x, expected.x, 1e-3f);
    EXPECT_NEAR(moved.z, expected.z, 1e-3f);

    struct Case {
        float zoom, dx, dy;
        float wantZoom, wantPitch;
    } cases[] = {{10, 0, 100, 25, 90}, {-0.99f, 0, -200, 15, 30}, {0.1f, 0, 10, 16.5f, 40}};
    for (const auto& c : cases) {
        panel->ZoomCamera(c.zoom);
        panel->RotateCamera(c.dx, c.dy);
        EXPECT_FLOAT_EQ(panel->currentZoomDelta, c.wantZoom);
        EXPECT_FLOAT_EQ(panel->currentRotateX, c.wantPitch);
    }

    auto* layer = panel->GetTransform()->Find("Anchor/touchLayer")->GetGameObject()->GetComponent<CameraTouchController>();
    ASSERT_TRUE(layer);
    const float width = layer->rectTransform->GetRect().width;
    const int rotates = Count(IEventType::New_RotateCamera);
    const int zooms = Count(IEventType::New_ZoomCamera);
    const float yaw = panel->currentRotateY;
    engine::PointerEventData a;
    a.pointerId = 0;
    a.position = {100, 600};
    layer->OnPointerDown(a);
    Drag(layer, {100 + width, 600}, {width, 0}, 0);
    EXPECT_NEAR(panel->currentRotateY, yaw + 180.0f, 1e-3f);
    EXPECT_EQ(Count(IEventType::New_RotateCamera), rotates + 1);
    // A pinch together: the camera moves away.
    engine::PointerEventData b;
    b.pointerId = 1;
    b.position = {1500, 600};
    layer->OnPointerDown(b);
    const float zoom = panel->currentZoomDelta;
    Drag(layer, {2000, 600}, {500, 0}, 1);
    EXPECT_GT(panel->currentZoomDelta, zoom);
    EXPECT_EQ(Count(IEventType::New_ZoomCamera), zooms + 1);
}

TEST_F(RacePanelTest, HintButton)
{
    ASSERT_TRUE(Open(3));
    Countdown();
    ASSERT_TRUE(panel->btnBackPlay->GetGameObject()->ActiveSelf());
    // Not unlocked: the advert dialog.
    panel->OnBackPlay();
    auto* dialog = dynamic_cast<IUIMapBackPlayController*>(gui->GetPanel("IUIMapBackPlay"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->data->adName, "adVideo_huifang");
    EXPECT_EQ(race->RaceCar->GearValue, 0);
    EXPECT_TRUE(race->isGamePause);  // the dialog holds the race until its close
    dialog->OnClosed();
    EXPECT_FALSE(race->isGamePause);
    // Unlocked: the hint of the next slot at once; a tap while it is pending does nothing. The
    // server has no replay for it here (in place of the sample it keeps for that slot).
    logic->Race().SetMapHint(3, 1, "");
    Player()->SaveMapHuiFangAD(3);
    panel->isCanClick = true;
    panel->OnBackPlay();
    panel->OnBackPlay();
    ASSERT_TRUE(StepUntil([&] { return Ops("GetMapHint") == 1; }));
    Settle(0.3);
    EXPECT_EQ(Ops("GetMapHint"), 1);
    ReqGetMapHint sent;
    for (const auto& r : logic->RaceRequests()) {
        if (r.operation == "GetMapHint") {
            sent.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
        }
    }
    EXPECT_EQ(sent.MapId, 3);
    EXPECT_EQ(sent.Index, 1);
    EXPECT_FALSE(panel->isCanClick);  // empty: the hint stays spent
    EXPECT_FALSE(gui->GetPanel("RacePanelBackPlay"));
    // A scripted replay opens the replay screen, whose continuation gives the button back.
    logic->Race().SetMapHint(3, 1, R"({"mapId":3,"partIndex":0,"list":[]})");
    panel->isCanClick = true;
    panel->OnBackPlay();
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("RacePanelBackPlay") != nullptr; }));
    auto* replay = dynamic_cast<RacePanelBackPlayController*>(gui->GetPanel("RacePanelBackPlay"));
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->mapData->Id, 3);
    replay->OnBtnClosedClick();
    EXPECT_TRUE(panel->isCanClick);
}

// No row of the sample configuration uses the truck: the test gives it one of its own.
TEST_F(RacePanelTest, TruckRacesOnItsOwnWheels)
{
    auto& cars = CarDataProvider::GetInstance();
    const auto saved = cars._Datas;
    auto row = std::make_shared<Cars>(*cars.GetDataById(1001));
    row->Id = 9101;
    row->Prefab = "Truck_01";
    row->Materials_png = "car_1003_red";
    cars._Datas.insert(row->Id, row);
    struct Restore {
        CarDataProvider& cars;
        const IdMap<Cars>& saved;
        ~Restore() { cars.InitJson(saved); }
    } restore{cars, saved};

    ASSERT_TRUE(Open(3, row->Id));
    CarController* car = panel->carScript.Get();
    ASSERT_TRUE(car);
    ASSERT_TRUE(car->isRealPhysics);
    TruckController* truck = car->TruckObj.Get();
    ASSERT_TRUE(truck);
    // The truck drives with the race car model; the screen left its looks alone.
    EXPECT_EQ(truck->carModel, race->RaceCar);
    EXPECT_FALSE(panel->carMaterialScript);
    auto* looks = car->GetGameObject()->GetComponent<CarMaterials>();
    ASSERT_TRUE(looks);
    EXPECT_FALSE(looks->newMaterial);
    EXPECT_FALSE(looks->meshRenderer->HasOwnMaterial());
    // The sample stages have no ground collider; the truck gets a floor under the stage.
    engine::Transform* stage = panel->stageController->GetTransform();
    auto* floor = engine::GameObject::Create("Floor", stage);
    floor->GetTransform()->SetLocalPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(80, 1, 80);

    Countdown();
    const engine::Vector3 start = car->GetTransform()->LocalPosition();
    engine::Input::QueueKey(engine::KeyCode::W, true);
    bool outlineAtOrigin = true;
    for (int i = 0; i < 150; ++i) {  // 3 s
        Frame();
        const engine::Vector3 origin = car->GetTransform()->Position();
        for (const auto& p : car->WorldBoundPoints()) {
            outlineAtOrigin = outlineAtOrigin && glm::distance(p, origin) < 1e-4f;
        }
    }
    engine::Input::QueueKey(engine::KeyCode::W, false);
    Frame();
    const engine::Vector3 end = car->GetTransform()->LocalPosition();
    const float driven = glm::distance(start, end);
    EXPECT_GT(end.z - start.z, 1.0f) << "the truck drove forwards";
    EXPECT_TRUE(outlineAtOrigin);
    // No kinematic sub-steps and no pose samples; the race car model is bound to the truck
    // alone, so its drive counts no distance.
    EXPECT_GT(driven, 1.0f);
    EXPECT_EQ(car->AccumLatedTime, 0.0f);
    EXPECT_EQ(car->carSpeed, 0.0f);
    EXPECT_TRUE(race->RaceCar->datas.empty());
    EXPECT_FALSE(car->carModel);
    EXPECT_FALSE(car->raceModel);
    EXPECT_EQ(race->RaceCar->distance, 0.0f);
    EXPECT_EQ(race->State, RaceState::Running);

    // The parking test reads the race's lever for the truck: standing in the first slot in P
    // parks it. The body is taken out of the dynamics to be set down there, on a floor raised
    // a little so that its origin, where its outline lies, rests inside the slot's box.
    floor->GetTransform()->SetLocalPosition({0, -0.4f, 0});
    auto* body = car->GetGameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    body->SetEnabled(false);
    engine::Transform* slot = panel->stageController->targets[0]->GetTransform();
    car->GetTransform()->SetPositionAndRotation(slot->Position(), slot->Rotation());
    body->SetVelocity(engine::Vector3(0.0f));
    body->SetAngularVelocity(engine::Vector3(0.0f));
    body->SetEnabled(true);
    race->RaceCar->GearValue = static_cast<int32_t>(RaceGearValue::P);
    ASSERT_TRUE(StepUntil([&] { return panel->targetIndex == 1; }, 1.0));
}

}  // namespace
