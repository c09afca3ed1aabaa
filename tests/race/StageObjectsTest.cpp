// Stage objects on placed stage and car templates: the parking test, obstacles, regions,
// toll triggers and the car and stage looks.

#include <gtest/gtest.h>

#include "data/config/CarDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ScopedLogCapture.h"
#include "net/messages/ReqParking.h"
#include "net/messages/ReqPassRegion.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ChangeDiffTextureEx.h"
#include "race/ETCTrigger.h"
#include "race/AreaDetectionController.h"
#include "race/ObstacaleController.h"
#include "race/ParkingTest.h"
#include "race/StageController.h"
#include "tests/race/RaceGameFixture.h"

namespace {

// Places a stage and a car from their templates, wires them to a race and checks how the stage
// objects respond as the car is moved about. PlaceRace does the wiring; the tests then move the
// car with PutCar and set its gear. Parking is judged by calling the parking test directly, while
// obstacles, regions and tolls react to trigger contacts and so need a Frame after a move. Results
// are read from the race state, event counts, materials and the requests that reached the
// fixture's hub, which arrive some frames later and are waited for with StepUntil.
constexpr const char* Stages = "Assets/ResourcesDynamic/Prefab/Stages/";
constexpr const char* Cars = "Assets/ResourcesDynamic/Prefab/Cars/";

// Tags the object and its whole subtree, so that a collider on a child carries the tag just as the
// root does.
void TagTree(engine::Transform* t, const std::string& tag)
{
    t->GetGameObject()->SetTag(tag);
    for (auto* c : t->Children()) {
        TagTree(c, tag);
    }
}

// PlaceRace has to run before the other helpers, which dereference the pointers it sets. Those
// pointers do not own the stage and car, so they dangle once the objects are destroyed, until
// PlaceRace sets them again.
class StageObjectsTest : public race_test::RaceGameFixture {
protected:
    // A stage race as the race screen sets it up: stage, car on the start point, links.
    void PlaceRace(int mapId, const std::string& carPrefab = "Car_1001")
    {
        auto row = MapDataProvider::GetInstance().GetDataById(mapId);
        race = Root().StartMapRace(row);
        stageObject = Place(std::string(Stages) + row->Prefab + ".prefab");
        ASSERT_TRUE(stageObject);
        stage = stageObject->GetComponent<StageController>();
        carObject = Place(std::string(Cars) + carPrefab + ".prefab");
        ASSERT_TRUE(carObject);
        car = carObject->GetComponent<CarController>();
        // The gold objects load over later frames, so a test that looks at them has to wait until
        // _GoldObjs is filled.
        car->LoadMoney(game);
        TagTree(carObject->GetTransform(), "Car");
        car->BindModel(race, race->RaceCar);
        // These links are set before the Frame below, so they are in place when Start runs and
        // when the first contact comes.
        for (auto* o : stageObject->GetComponentsInChildren<ObstacaleController>()) {
            o->raceModel = race;
        }
        for (auto* a : stageObject->GetComponentsInChildren<AreaDetectionController>()) {
            a->game = game;
        }
        Frame();  // Start: outline, triggers
        race->State = RaceState::Running;
        // A new ParkingTest goes back to the first slot, and finished is emptied with it, so one
        // test can call PlaceRace twice.
        test = ParkingTest();
        finished.clear();
        test.game = game;
        test.stage = stage;
        test.car = car;
        test.onSlotFinished = [this](int32_t i) { finished.push_back(i); };
    }
    void Gear(RaceGearValue g) { race->RaceCar->GearValue = static_cast<int32_t>(g); }
    // Writes the transform directly, so the car jumps and touches nothing on the way.
    // ParkingTest::Run sees the new pose at once; triggers notice it at the next Frame.
    void PutCar(float x, float z, float yaw = 0.0f)
    {
        carObject->GetTransform()->SetLocalPosition({x, 0, z});
        carObject->GetTransform()->SetLocalEulerAngles({0, yaw, 0});
    }
    // The tests compare this with Named by pointer, so a match means the slot shows the cached
    // asset itself, not an equal copy.
    std::shared_ptr<engine::Material> SlotMaterial(int index) const
    {
        return stage->targets[static_cast<std::size_t>(index)]->render->sharedMaterial;
    }
    std::shared_ptr<engine::Material> Named(const char* name) const
    {
        return Cached<engine::Material>(std::string("Assets/ResourcesDynamic/Materials/") + name + ".mat");
    }

    std::shared_ptr<RaceModel> race;
    engine::GameObject* stageObject = nullptr;
    engine::GameObject* carObject = nullptr;
    StageController* stage = nullptr;
    CarController* car = nullptr;
    ParkingTest test;
    std::vector<int32_t> finished;
};

TEST_F(StageObjectsTest, ParkingTable)
{
    // Stage_01's slot stands at z 12: slot 2.6 x 5.6, "YouXiu" 2.5 x 5.4, "Perfect" 2.3 x 5.0.
    // Car_1001's outline is 1.7 x 4.0, 0.05 forward of its origin.
    PlaceRace(1);
    // The slot reaches 1.3 to each side and from z 9.2 to 14.8. At x 0.5 the car's side is at 0.5
    // + 0.85 = 1.35, so it is out even in P. At z 12.75 its front is at 12.75 + 0.05 + 2.0 = 14.8,
    // right on the edge, which still counts as in; at 13.5 it is at 15.55. The order matters: no
    // row parks, so slot 0 stays the target and the last row sees it turn back from green to
    // yellow.
    struct Case {
        const char* what;
        float x, z;
        RaceGearValue gear;
        ParkingTest::Outcome outcome;
        CarspotState state;
        RaceEndEffect effect;
    } cases[] = {
        {"one point out", 0.5f, 12, RaceGearValue::P, ParkingTest::Outcome::Outside, CarspotState::Target, RaceEndEffect::Unkow},
        {"all in with D", 0, 12, RaceGearValue::D, ParkingTest::Outcome::Inside, CarspotState::Completed, RaceEndEffect::Unkow},
        {"a point on the surface", 0, 12.75f, RaceGearValue::D, ParkingTest::Outcome::Inside, CarspotState::Completed,
         RaceEndEffect::Unkow},
        {"out again", 0, 13.5f, RaceGearValue::D, ParkingTest::Outcome::Outside, CarspotState::Target, RaceEndEffect::Unkow},
    };
    for (const auto& c : cases) {
        PutCar(c.x, c.z);
        Gear(c.gear);
        const auto r = test.Run();
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(stage->targets[0]->State, c.state) << c.what;
        EXPECT_EQ(SlotMaterial(0), Named(c.state == CarspotState::Target ? "Carspot_Yellow" : "Carspot_Green")) << c.what;
        // The small lift is measured from the stored loclPos, so repeated runs must not add up to
        // a rising slot.
        EXPECT_FLOAT_EQ(stage->targets[0]->GetTransform()->LocalPosition().y, stage->targets[0]->loclPos.y + 0.0005f);
    }
    // Green in D; shifting to P in the next frame parks it.
    PutCar(0, 12);
    Gear(RaceGearValue::D);
    EXPECT_EQ(test.Run().outcome, ParkingTest::Outcome::Inside);
    // Both gold objects must be loaded before the car parks, as the checks below expect parking to
    // leave them active.
    ASSERT_TRUE(StepUntil([&] { return car->_GoldObjs.size() == 2; }));
    Gear(RaceGearValue::P);
    const auto parked = test.Run();
    EXPECT_EQ(parked.outcome, ParkingTest::Outcome::Parked);
    EXPECT_EQ(parked.effect, RaceEndEffect::Perfect);
    EXPECT_TRUE(parked.lastSlot);
    // Parking slot 0 moves the index past this stage's only slot, so the next Run returns
    // NoTarget.
    EXPECT_EQ(test.targetIndex, 1);
    EXPECT_EQ(finished, std::vector<int32_t>{0});
    EXPECT_EQ(SlotMaterial(0), Named("Carspot_White"));
    EXPECT_EQ(stage->targets[0]->State, CarspotState::Completed);
    EXPECT_TRUE(car->_GoldObjs[0]->ActiveSelf());
    EXPECT_TRUE(car->_GoldObjs[1]->ActiveSelf());
    EXPECT_EQ(test.Run().outcome, ParkingTest::Outcome::NoTarget);
    // One request in all: the Outside and Inside results before it must send nothing.
    ASSERT_TRUE(StepUntil([&] { return RaceOps().size() == 1; }));
    ReqParking sent;
    const auto body = logic->RaceRequests()[0].body;
    sent.Unmarshal(body, 0, static_cast<int32_t>(body.size()));
    EXPECT_EQ(logic->RaceRequests()[0].operation, "Parking");
    EXPECT_FLOAT_EQ(sent.Ratio, 1.0f);
}

TEST_F(StageObjectsTest, GradesFromTheGradedBoxes)
{
    // Stage_03's first slot has a "YouXiu" box (2.2 x 4.8) smaller than its "Perfect" (2.4 x 5.2);
    // the second slot is turned a quarter with the usual boxes.
    PlaceRace(3);
    // In slot 0 the car's side is at 0.3 + 0.85 = 1.15, beyond YouXiu's 1.1 but within Perfect's
    // 1.2, so Perfect must not depend on passing YouXiu first. In slot 1 the car's width lies
    // along z: 0.35 + 0.85 = 1.2 is beyond Perfect's 1.15 and within YouXiu's 1.25.
    struct Case {
        const char* what;
        int slot;
        float x, z, yaw;
        RaceEndEffect effect;
        float ratio;
    } cases[] = {
        {"Perfect despite a smaller YouXiu", 0, 0.3f, 12, 0, RaceEndEffect::Perfect, 1.0f},
        {"YouXiu", 1, 5, 18 + 0.35f, 90, RaceEndEffect::YouXiu, 0.8f},
    };
    for (const auto& c : cases) {
        test.targetIndex = c.slot;
        PutCar(c.x, c.z, c.yaw);
        Gear(RaceGearValue::P);
        const auto r = test.Run();
        EXPECT_EQ(r.outcome, ParkingTest::Outcome::Parked) << c.what;
        EXPECT_EQ(r.effect, c.effect) << c.what;
    }
    // Commom: inside the slot, outside both graded boxes.
    Root().EndRace();
    // The old stage and car must go at once, not at the end of a frame, so that the next race
    // starts with one of each.
    engine::DestroyImmediate(stageObject);
    engine::DestroyImmediate(carObject);
    PlaceRace(1);
    // The side is at 0.43 + 0.85 = 1.28, within the slot's 1.3 but past YouXiu's 1.25.
    PutCar(0.43f, 12);
    Gear(RaceGearValue::P);
    EXPECT_EQ(test.Run().effect, RaceEndEffect::Commom);
    // The hub keeps the requests of both races, so the two from Stage_03 count here too. YouXiu
    // and Commom both send 0.8, so Ratio alone does not tell them apart.
    ASSERT_TRUE(StepUntil([&] { return RaceOps().size() == 3; }));
    std::vector<float> ratios;
    for (const auto& r : logic->RaceRequests()) {
        ReqParking p;
        p.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
        ratios.push_back(p.Ratio);
    }
    EXPECT_EQ(ratios, (std::vector<float>{1.0f, 0.8f, 0.8f}));
}

TEST_F(StageObjectsTest, ObstaclesOfEveryKindEndTheirRaceAndTellTheHub)
{
    PlaceRace(1);
    auto* wall = stageObject->GetTransform()->Find("Obstacles/Wall_Left")->GetGameObject();
    auto* obstacle = wall->GetComponent<ObstacaleController>();
    EXPECT_TRUE(wall->GetComponent<engine::BoxCollider>()->isTrigger) << "an obstacle is a trigger once started";

    // Normal stage: the crash is sent; only the first contact ends the race.
    PutCar(-9, 5);
    Frame();
    // Moving away in between makes the second visit a new contact. Both contacts raise the event,
    // hence the count of 2, but the race has already failed by then and no second crash is sent.
    PutCar(0, 0);
    Frame();
    PutCar(-9, 5);
    Frame();
    EXPECT_EQ(race->State, RaceState::Failed);
    EXPECT_EQ(Count(IEventType::New_RaceOnCollided), 2);
    ASSERT_TRUE(StepUntil([&] { return !RaceOps().empty(); }));
    // Gives a wrongly sent second request time to arrive before the list is compared.
    Settle(0.2);
    EXPECT_EQ(RaceOps(), std::vector<std::string>{"Crash"});

    struct Case {
        RaceUIType kind;
        const char* panel;  // the loss panel the kind opens, if any
    } cases[] = {{RaceUIType::TiaoZhan, nullptr}, {RaceUIType::BianJiRace, "UIBianJiRaceLose"}, {RaceUIType::BianJi, "UIBianJiLose"}};
    for (const auto& c : cases) {
        PutCar(0, 0);
        Frame();
        // Back to Running, so that the Failed checked below can only come from this contact.
        race->State = RaceState::Running;
        obstacle->mtype = c.kind;
        const int before = Count(IEventType::New_RaceOnCollided);
        PutCar(-9, 5);
        Frame();
        EXPECT_EQ(race->State, RaceState::Failed) << static_cast<int>(c.kind);
        EXPECT_EQ(Count(IEventType::New_RaceOnCollided), before + 1);
        if (c.panel) {
            EXPECT_TRUE(gui->GetPanel(c.panel)) << c.panel;
        }
    }
    Settle(0.2);
    EXPECT_EQ(RaceOps(), std::vector<std::string>{"Crash"}) << "the other kinds send no crash";

    // A custom-stage race ends on the event only.
    PutCar(0, 0);
    Frame();
    race->State = RaceState::Running;
    race->editModelConf = std::make_shared<EditModel>();
    // The loop left BianJi on the obstacle; with the kind reset, editModelConf is what keeps the
    // race running.
    obstacle->mtype = RaceUIType::Commom;
    PutCar(-9, 5);
    Frame();
    EXPECT_EQ(race->State, RaceState::Running);
}

TEST_F(StageObjectsTest, RegionsReportEachCrossingAndOnlyAnEtcTollOpens)
{
    PlaceRace(3);
    // Region_Entry lies across the lane at z 5; the ETC gate at (-5, 4), the common toll at (-5, 10).
    for (int pass = 0; pass < 2; ++pass) {
        PutCar(0, 5);
        Frame();
        PutCar(0, -5);
        Frame();
    }
    ASSERT_TRUE(StepUntil([&] { return RaceOps().size() == 4; }));
    // The jump to z 5 enters the region and the one to z -5 leaves it, sent as Action 1 and 2. Two
    // passes give 1, 2, 1, 2, so a region is not used up by its first crossing.
    std::vector<int> actions;
    for (const auto& r : logic->RaceRequests()) {
        ReqPassRegion p;
        p.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
        EXPECT_EQ(p.RegionName, "Region_Entry");
        EXPECT_EQ(p.MapTemplateId, 3);
        actions.push_back(static_cast<int>(p.Action));
    }
    EXPECT_EQ(actions, (std::vector<int>{1, 2, 1, 2}));

    PutCar(-5, 4);
    Frame();
    // This jump leaves the ETC gate and enters the common toll; the next one leaves the toll. If
    // the common toll raised the events as well, both counts would be 2.
    PutCar(-5, 10);
    Frame();
    PutCar(0, -5);
    Frame();
    EXPECT_EQ(Count(IEventType::intoETC), 1);
    EXPECT_EQ(Count(IEventType::exitETC), 1);

    // Without the application link a region tells nothing.
    for (auto* a : stageObject->GetComponentsInChildren<AreaDetectionController>()) {
        a->game = nullptr;
    }
    PutCar(0, 5);
    Frame();
    Settle(0.2);
    // Still the four from the two passes, so the drive through the tolls added none either.
    EXPECT_EQ(RaceOps().size(), 4u);
}

TEST_F(StageObjectsTest, CarAndStageLooks)
{
    auto* c1003 = Place(std::string(Cars) + "Car_1003.prefab");
    auto* look = c1003->GetComponent<CarMaterials>();
    look->SetData(game, CarDataProvider::GetInstance().GetDataById(1003));
    EXPECT_EQ(look->meshRenderer->Material()->GetTexture("_MainTex"), "car_1003_red");
    EXPECT_NE(look->oldMaterial, look->newMaterial);

    // Both cars are told to turn the light on, yet 1004 has to stay at 0: the light depends on the
    // car, while selecting works for both.
    struct Case {
        int id;
        float light;
    } lights[] = {{1001, 1.0f}, {1004, 0.0f}};
    for (const auto& c : lights) {
        auto row = CarDataProvider::GetInstance().GetDataById(c.id);
        auto* m = Place(std::string(Cars) + row->Prefab + ".prefab")->GetComponent<CarMaterials>();
        m->SetData(game, row);
        m->ShowLight(true);
        EXPECT_EQ(m->meshRenderer->Material()->GetFloat("_TurnOnTheLight"), c.light) << c.id;
        m->Select(true);
        EXPECT_EQ(m->meshRenderer->Material()->GetFloat("_InSelect"), 1.0f);
    }

    auto* stage3 = Place(std::string(Stages) + "Stage_03.prefab");
    Frame();
    auto* sign = stage3->GetTransform()->Find("Props/Sign")->GetGameObject()->GetComponent<ChangeDiffTextureEx>();
    // Fetches the material anew on each call, so a material swapped by Change is seen.
    auto shown = [&] { return sign->GetComponent<engine::MeshRenderer>()->sharedMaterial->GetTexture("_MainTex"); };
    EXPECT_EQ(shown(), "sign_3");  // Stage_03 asks for its third texture
    // Change counts from 1 and clamps: of three textures, 0 and -2 give the first, 2 the second
    // and 99 the third.
    struct Tex {
        int index;
        const char* texture;
    } textures[] = {{0, "sign_1"}, {-2, "sign_1"}, {2, "sign_2"}, {99, "sign_3"}};
    for (const auto& t : textures) {
        sign->Change(t.index);
        EXPECT_EQ(shown(), t.texture) << t.index;
    }
    auto kept = sign->GetComponent<engine::MeshRenderer>()->sharedMaterial;
    // With no textures there is nothing to clamp to, and Change must leave the very same material
    // object in place.
    sign->textures.clear();
    sign->Change(1);
    EXPECT_EQ(sign->GetComponent<engine::MeshRenderer>()->sharedMaterial, kept);
}

}  // namespace
