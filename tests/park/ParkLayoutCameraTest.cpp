// The park's layout, camera rig, barrier and the physics ray casts the park's taps use,
// on small hand-made scenes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameDataManager.h"
#include "engine/GameObject.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "park/BuildingSlot.h"
#include "park/DragScene.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/MeParkingMapScene.h"
#include "park/ParkingMapBuilding.h"
#include "park/UIMapEditScene.h"
#include "race/StageController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Returns the new child so that calls can be nested to build a path in one line. The position is
// local to the parent.
GameObject* Child(GameObject* parent, const std::string& name, Vector3 pos = Vector3(0.0f))
{
    GameObject* go = GameObject::Create(name, parent->GetTransform());
    go->GetTransform()->SetLocalPosition(pos);
    return go;
}

// A map with `common` common slots (the list `skipCommon` left out), two special ones,
// optionally a gold slot 1, and new-car places unless told otherwise.
GameObject* Map(int common, int skipCommon = 0, bool goldSlot = true, bool newCarPoint = true, int skipCarPlace = 0)
{
    // The names below are what ParkingMapBuilding::Init searches for, so they have to match the
    // real maps' naming. Slots count from 1, so a skip number of 0 leaves nothing out.
    GameObject* map = GameObject::Create("Park");
    GameObject* buildings = Child(map, "buildings");
    for (int i = 1; i <= common; ++i) {
        if (i != skipCommon) {
            // Each common slot gets the placeholder that the slot is expected to switch off once
            // it is set up.
            Child(Child(buildings, std::to_string(i)), "boxCollider");
        }
    }
    GameObject* special = Child(map, "buildings_teshu");
    Child(special, "1");
    Child(special, "2");
    GameObject* money = Child(map, "buildings_money");
    if (goldSlot) {
        Child(money, "1");
    }
    if (newCarPoint) {
        GameObject* places = Child(map, "newCarPoint");
        for (int i = 1; i <= 3; ++i) {
            Child(places, std::to_string(i));
        }
    }
    GameObject* spots = Child(map, "carspots");
    for (int i = 1; i <= 3; ++i) {
        if (i != skipCarPlace) {
            Child(spots, std::to_string(i));
        }
    }
    // Init takes its groundBox and the barrier's gateETC from the map, so every map gets these
    // objects, whatever else is left out.
    Child(map, "GroundBox");
    Child(Child(Child(map, "buildings_door"), "1"), "door");
    return map;
}

// Each row takes one thing away from the map while Init is still told the full counts, so the
// difference shows how a gap is handled: left out, kept as an empty entry, or logged.
TEST(ParkLayoutTest, CollectsSlotsAndPlacesAndLeavesOutWhatTheMapLacks)
{
    engine::TestDriver driver;
    struct Case {
        const char* name;
        int skipCommon;
        bool gold;
        bool newCars;
        std::size_t commonSlots, goldSlots, newPlaces;
        bool warns;
        // Last and with a default, so that only the row that needs it has to name it.
        int skipCarPlace = 0;
    } cases[] = {
        {"complete", 0, true, true, 3, 1, 3, false},
        {"gold slot missing: quietly none", 0, false, true, 3, 0, 3, false},
        {"no newCarPoint: no place for a bought car", 0, true, false, 3, 1, 0, false},
        {"common slot 2 missing: logged and left out", 2, true, true, 2, 1, 3, true},
        {"car place 2 missing: logged and kept empty", 0, true, true, 3, 1, 3, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so a warning from an earlier map cannot count for this one.
        engine::ScopedLogCapture log;
        GameObject* map = Map(3, c.skipCommon, c.gold, c.newCars, c.skipCarPlace);
        auto* layout = map->AddComponent<ParkingMapBuilding>();
        // The numbers are the slots and places to look for: 3 common, 2 special, 1 gold and 3 car
        // places. They stay the same in every row, even where the map has fewer.
        layout->Init(3, 2, 1, 3);
        EXPECT_EQ(layout->buildings.size(), c.commonSlots);
        // The dictionary goes by slot number while the list simply closes up: without slot 2 the
        // list has two entries, but slot 3 is still found under 3.
        EXPECT_EQ(layout->buildingsDic.count(2), c.skipCommon == 2 ? 0u : 1u);
        EXPECT_EQ(layout->buildingsTeShu.size(), 2u);
        EXPECT_EQ(layout->buildingsMoney.size(), c.goldSlots);
        EXPECT_EQ(layout->newCarCarspots.size(), c.newPlaces);
        EXPECT_TRUE(layout->gateETC);
        EXPECT_TRUE(layout->groundBox);
        // Looks for the line about common slot 2 only, the one common slot the table ever removes.
        bool warned = false;
        for (const auto& line : log.Lines()) {
            warned = warned || line.text.find("no slot buildings/2") != std::string::npos;
        }
        EXPECT_EQ(warned, c.warns);
        // Car places keep their numbers: place i is entry i - 1, a missing one an empty entry.
        ASSERT_EQ(layout->carCarspots.size(), 3u);
        for (int i = 1; i <= 3; ++i) {
            const auto& place = layout->carCarspots[static_cast<std::size_t>(i - 1)];
            if (i == c.skipCarPlace) {
                // The entry exists but is empty, so code that walks the car places has to check
                // each one before using it.
                EXPECT_FALSE(place) << i;
            } else {
                ASSERT_TRUE(place) << i;
                EXPECT_EQ(place->Name(), std::to_string(i));
            }
        }
        EXPECT_EQ(log.Contains("no place carspots/2"), c.skipCarPlace == 2);
        // Slots are numbered from 1 within their kind and switch their placeholder off.
        ASSERT_TRUE(layout->buildingsDic.count(3));
        // Holds in the row without slot 2 too: the number comes from the map's naming and not from
        // the position in the list.
        EXPECT_EQ(layout->buildingsDic[3]->caoId, 3);
        EXPECT_EQ(layout->buildingsDic[3]->buildingType, CommonEnum::BuildingType::Commom);
        EXPECT_FALSE(layout->buildingsDic[3]->GetTransform()->Find("boxCollider")->GetGameObject()->ActiveSelf());
        EXPECT_EQ(layout->buildingTeShusDic[2]->buildingType, CommonEnum::BuildingType::Tehu);
        // Removed at once, so that the next row does not start with two parks in the world.
        engine::DestroyImmediate(map);
    }
}

// The barrier has one state and no queue: a request that comes while the arm turns is lost and is
// not carried out later.
TEST(ParkBarrierTest, OpensOnceAndDropsRequestsWhileTurning)
{
    engine::TestDriver driver;
    GameObject* map = Map(1);
    auto* building = map->AddComponent<MeParkingMapBuildingController>();
    building->script = map->AddComponent<ParkingMapBuilding>();
    // Has to run before playETC, since this is what finds the gate that the barrier turns.
    building->script->Init(1, 2, 1, 3);
    engine::Transform* arm = building->script->gateETC->GetTransform();

    building->playETC(true);
    // After 0.2 s the arm is still on its way, so both requests that follow fall into the turn. If
    // the request to close were only delayed, the arm would not stand open after the next 0.5 s.
    driver.StepSeconds(0.2f);
    building->playETC(true);   // the same state: dropped
    building->playETC(false);  // while turning: dropped
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(building->isContrastOnOff);
    EXPECT_TRUE(building->isOpenETC);
    // 270 degrees is the same as a quarter turn of -90, because Euler angles are read back as
    // positive values.
    EXPECT_NEAR(arm->EulerAngles().z, 270.0f, 0.01f);
    building->playETC(true);  // asked to open twice: it stays as it is
    EXPECT_TRUE(building->isOpenETC);
    building->playETC(false);
    driver.StepSeconds(0.6f);
    EXPECT_FALSE(building->isContrastOnOff);
    // Brings an angle just below a full turn close to zero: 359.995 becomes 539.995, then 179.995
    // after the modulo, and at last -0.005, which is within the tolerance. Compared directly with
    // 0, it would fail.
    EXPECT_NEAR(std::fmod(arm->EulerAngles().z + 180.0f, 360.0f) - 180.0f, 0.0f, 0.01f);
}

// Drives a camera rig on its own, with no map behind it. The driver is a member, so it already
// exists when the constructor makes the rig object, and bounds are given by hand: x from -20 to
// 20, z from -10 to 10.
class ParkCameraTest : public ::testing::Test {
protected:
    ParkCameraTest()
    {
        rigObject = GameObject::Create("DragScene");
        rig = rigObject->AddComponent<DragScene>();
        rig->OnInit({12.0f, 0.0f, 0.0f}, -20.0f, 20.0f, -10.0f, 10.0f);  // x starts at 0
    }
    Vector3 Pos() const { return rigObject->GetTransform()->LocalPosition(); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            driver.Step(1.0f / 60.0f);
        }
    }
    // One phase for each frame: the touch is queued and then handled by the step. Two fingers that
    // must move in the same frame have to be queued by hand, as the pinch test does.
    void Touch(int finger, engine::TouchPhase phase, engine::Vector2 p)
    {
        engine::Input::QueueTouch(finger, phase, p);
        driver.Step(1.0f / 60.0f);
    }
    // A fast drag of one finger, lifted at once.
    void Fling(engine::Vector2 delta)
    {
        engine::Vector2 p(1000.0f, 600.0f);
        Touch(0, engine::TouchPhase::Began, p);
        for (int i = 0; i < 3; ++i) {
            p += delta;
            Touch(0, engine::TouchPhase::Moved, p);
        }
        // Lifted where the last move ended, so the speed of the drag is still there at the
        // release.
        Touch(0, engine::TouchPhase::Ended, p);
    }
    // Two frames from press to lift, about 0.03 s, and no movement, so it counts as a short tap
    // well under the 0.3 s limit.
    void Tap()
    {
        Touch(0, engine::TouchPhase::Began, {1000.0f, 600.0f});
        Touch(0, engine::TouchPhase::Ended, {1000.0f, 600.0f});
    }

    engine::TestDriver driver;
    GameObject* rigObject = nullptr;
    DragScene* rig = nullptr;
};

TEST_F(ParkCameraTest, BoundsAreExactAtTheTopAndWidenBy16AtHeight16)
{
    EXPECT_EQ(Pos(), Vector3(0.0f, 40.0f, 0.0f));
    struct Case {
        const char* name;
        float height;
        // Screen and park axes are crossed: a drag downwards moves the rig towards +x and a drag
        // to the right towards +z, so (600, -600) pushes into the corner where both are largest.
        engine::Vector2 push;  // a long fling towards one corner
        float maxX, maxZ;
    } cases[] = {
        {"top, towards +x +z", 40.0f, {600.0f, -600.0f}, 20.0f, 10.0f},
        {"height 16, towards +x +z", 16.0f, {600.0f, -600.0f}, 36.0f, 26.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the height directly and not by a pinch, so the widening can be worked out exactly.
        rig->distance = c.height;
        for (int i = 0; i < 20; ++i) {
            Fling(c.push);
            Frames(30);
        }
        // The limits are compared exactly, so the rig first has to come fully to rest after the
        // last fling.
        Frames(200);
        EXPECT_FLOAT_EQ(rig->x, c.maxX);
        EXPECT_FLOAT_EQ(rig->z, c.maxZ);
        // The widening grows as the camera sinks: at 40 it is 0, and at 16 it is (40 - 16) / 1.5 =
        // 16, which turns the limits 20 and 10 into 36 and 26.
        EXPECT_FLOAT_EQ(rig->disXZ, (40.0f - c.height) / 1.5f);
    }
}

TEST_F(ParkCameraTest, AReleasedDragGlidesAndStopsBelowSpeedOne)
{
    Fling({0.0f, -40.0f});  // a vertical drag moves the rig along x
    // Below speed 1 the glide ends at once, so a slower fling would leave nothing to test.
    ASSERT_GT(glm::length(rig->Speed), 1.0f);
    const float afterRelease = Pos().x;
    Frames(1);
    EXPECT_GT(Pos().x, afterRelease);  // still gliding with the finger lifted
    int frames = 0;
    // The cap of 600 frames, or 10 s, ends the loop if the rig never stops; the last check then
    // fails instead of the test hanging.
    while (glm::length(rig->Speed) > 0.0f && frames < 600) {
        const float before = glm::length(rig->Speed);
        Frames(1);
        ++frames;
        if (rig->Speed != Vector3(0.0f)) {
            EXPECT_LT(glm::length(rig->Speed), before);
        } else {
            // Works out the speed the rig would have had after one more frame of slowing down: it
            // may drop to zero only if that is under 1. Dividing by 1.1 allows ten percent of
            // leeway for the frame time.
            EXPECT_LT(before * std::pow(rig->decelerationRate, 1.0f / 60.0f) / 1.1f, 1.0f);
        }
    }
    EXPECT_EQ(rig->Speed, Vector3(0.0f));
    EXPECT_LT(frames, 600);
}

TEST_F(ParkCameraTest, PinchStopsAtItsLimits)
{
    // Places two fingers evenly around x 1000, each at half the distance between them; a positive
    // step spreads them and a negative one brings them together.
    auto pinch = [&](float from, float step, int frames) {
        Touch(0, engine::TouchPhase::Began, {1000.0f - from, 600.0f});
        Touch(1, engine::TouchPhase::Began, {1000.0f + from, 600.0f});
        float d = from;
        for (int i = 0; i < frames; ++i) {
            d += step;
            engine::Input::QueueTouch(0, engine::TouchPhase::Moved, {1000.0f - d, 600.0f});
            engine::Input::QueueTouch(1, engine::TouchPhase::Moved, {1000.0f + d, 600.0f});
            // Both moves are queued before this single step, so the rig sees the two fingers move
            // together.
            driver.Step(1.0f / 60.0f);
        }
        Touch(0, engine::TouchPhase::Ended, {1000.0f - d, 600.0f});
        Touch(1, engine::TouchPhase::Ended, {1000.0f + d, 600.0f});
    };
    pinch(100.0f, 10.0f, 120);  // apart: down, but not far below 15
    EXPECT_LE(rig->distance, 15.0f);
    // The limit is checked between frames, so the last step may pass it by up to 100 / 60, about
    // 1.67: the height ends between 13.33 and 15.
    EXPECT_GT(rig->distance, 15.0f - 100.0f / 60.0f - 0.001f);
    // The half distance shrinks from 600 to 120 in 120 frames, so the fingers never meet or cross.
    pinch(600.0f, -4.0f, 120);  // together: up, to about 40
    EXPECT_GE(rig->distance, 40.0f);
    EXPECT_LT(rig->distance, 40.0f + 100.0f / 60.0f + 0.001f);
}

TEST_F(ParkCameraTest, AFocusFlightGoesDownToSixteenAndAShortTapReturns)
{
    GameObject* item = GameObject::Create("Building");
    item->GetTransform()->SetLocalPosition({8.0f, 0.0f, 4.0f});
    struct Case {
        const char* name;
        int after;  // 0 short tap, 1 resting finger, 2 drag
        bool returns;
    } cases[] = {{"short tap", 0, true}, {"rest over 0.3 s", 1, false}, {"drag", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one rig, so each starts again from the top with the same bounds.
        rig->OnInit({12.0f, 0.0f, 0.0f}, -20.0f, 20.0f, -10.0f, 10.0f);
        rig->stopUpdata(item);
        Frames(120);
        // Two seconds are enough for the flight; the flag that marks it must be down before a
        // touch is tried.
        ASSERT_FALSE(rig->isClick3DObj);
        EXPECT_NEAR(Pos().y, 16.0f, 0.1f);
        EXPECT_NEAR(Pos().x, 2.0f, 0.1f);  // 6 in front of the item
        EXPECT_NEAR(Pos().z, 4.0f, 0.1f);
        // Having arrived, the rig is ready to fly back; the touch that follows decides whether it
        // does.
        ASSERT_TRUE(rig->isExecuteCameraBack);
        if (c.after == 0) {
            Tap();
        } else if (c.after == 1) {
            Touch(0, engine::TouchPhase::Began, {1000.0f, 600.0f});
            // 25 frames at 60 per second are about 0.42 s, clearly over the limit of 0.3 s.
            Frames(25);  // stationary for 25 frames > 0.3 s
            Touch(0, engine::TouchPhase::Ended, {1000.0f, 600.0f});
        } else {
            Touch(0, engine::TouchPhase::Began, {1000.0f, 600.0f});
            // A move of 20 pixels is enough to make this a drag, although the finger is lifted
            // soon.
            Touch(0, engine::TouchPhase::Moved, {1000.0f, 620.0f});
            Touch(0, engine::TouchPhase::Ended, {1000.0f, 620.0f});
        }
        Frames(240);
        EXPECT_NEAR(Pos().y, c.returns ? 40.0f : 16.0f, 0.1f);
        // Cleared in every row, whether the camera returned or stayed, so a later tap cannot
        // trigger an old return.
        EXPECT_FALSE(rig->isExecuteCameraBack);
    }
}

// The scene is wired by hand as its template would do it, since DragSceneCamera reads the camera
// point from the stage and the bounds from the ground box; both must be in place before the call.
TEST(ParkSceneRootTest, GroundBoxGivesTheCameraBounds)
{
    engine::TestDriver driver;
    GameObject* root = GameObject::Create("ParkingMapScene");
    auto* scene = root->AddComponent<UIMapEditScene>();
    GameObject* view = Child(root, "MainScene");
    scene->scriptUIMainScene = view->AddComponent<MeParkingMapScene>();
    scene->dragScene = Child(root, "DragScene")->AddComponent<DragScene>();
    GameObject* map = Map(1);
    map->GetTransform()->SetParent(view->GetTransform(), false);
    auto* stage = map->AddComponent<StageController>();
    stage->camPoint = Child(map, "camPoint", {12.0f, 0.0f, 3.0f});
    scene->scriptUIMainScene->mapScript = stage;
    auto* building = map->AddComponent<MeParkingMapBuildingController>();
    building->script = map->AddComponent<ParkingMapBuilding>();
    building->script->Init(1, 2, 1, 3);
    scene->scriptUIMainScene->buildingScript = building;
    // The size of the ground box is what sets the bounds: a depth of 44 gives z from -10 to 10,
    // while the width of 60 gives an x range that is not even around zero.
    building->script->groundBox->GetTransform()->SetLocalScale({60.0f, 1.0f, 44.0f});

    scene->DragSceneCamera();
    DragScene* rig = scene->dragScene.Get();
    EXPECT_TRUE(rig->IsInit);
    EXPECT_NEAR(rig->minPosX, -33.33f, 0.005f);
    EXPECT_FLOAT_EQ(rig->maxPosX, 5.0f);
    EXPECT_FLOAT_EQ(rig->minPosZ, -10.0f);
    EXPECT_FLOAT_EQ(rig->maxPosZ, 10.0f);
    EXPECT_EQ(rig->GetTransform()->LocalPosition(), Vector3(0.0f, 40.0f, 3.0f));  // 12 behind the camera point

    scene->scriptUIMainScene->mapScript = nullptr;  // no map: nothing changes
    // A mark that the ground box would not give: if the second call worked out the bounds again,
    // it would be overwritten.
    rig->minPosX = 1.0f;
    scene->DragSceneCamera();
    EXPECT_FLOAT_EQ(rig->minPosX, 1.0f);
}

TEST(PhysicsRaycastTest, NearestHitWithinTheLength)
{
    engine::TestDriver driver;
    auto box = [](const char* name, Vector3 pos, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(pos);
        auto* c = go->AddComponent<engine::BoxCollider>();
        // Cubes with a side of 2, so the face a ray meets lies 1 before the centre: the box at z
        // 10 is hit at 9, and a ray of length 8.5 does not reach it.
        c->size = {2.0f, 2.0f, 2.0f};
        c->isTrigger = trigger;
        return go;
    };
    box("Far", {0.0f, 0.0f, 20.0f}, false);
    GameObject* nearBox = box("Near", {0.0f, 0.0f, 10.0f}, false);
    box("Aside", {5.0f, 0.0f, 5.0f}, true);

    const engine::Ray ahead{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    struct Case {
        const char* name;
        engine::Ray ray;
        float length;
        const char* hit;  // nullptr: nothing
        // Measured in world units, whatever the length of the ray's direction: the trigger row
        // points down with length 2, yet from height 10 to the top face at 1 it is still 9.
        float distance;
    } cases[] = {
        {"nearest of two", ahead, 100.0f, "Near", 9.0f},
        {"too short", ahead, 8.5f, nullptr, 0.0f},
        {"a trigger is met too", {{5.0f, 10.0f, 5.0f}, {0.0f, -2.0f, 0.0f}}, 100.0f, "Aside", 9.0f},
        {"missing everything", {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}, 100.0f, nullptr, 0.0f},
        {"no direction", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, 100.0f, nullptr, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RaycastHit hit;
        // The return value alone says whether something was hit; the hit is read only in that
        // case.
        ASSERT_EQ(engine::Physics::Raycast(c.ray, hit, c.length), c.hit != nullptr);
        if (c.hit) {
            EXPECT_EQ(hit.collider->GetGameObject()->Name(), c.hit);
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        }
    }

    // Moved this frame, before any fixed step: the query sees where it is now.
    nearBox->GetTransform()->SetPosition({0.0f, 0.0f, 4.0f});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ahead, hit, 100.0f));
    // The box now stands at z 4, so its front face is at 3. An answer of 9 would mean that the
    // query still used the old place.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);

    // Through a camera and a screen point, as a touch on the park is cast.
    GameObject* camObject = GameObject::Create("Camera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    const engine::Vector3 screen = camera->WorldToScreenPoint({0.0f, 0.0f, 4.0f});
    // The depth from the projection is dropped and only x and y go back into the ray, just as with
    // a touch, so this checks that projecting and casting agree.
    ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), hit, 9999.0f));
    EXPECT_EQ(hit.collider->GetGameObject(), nearBox);
}

}  // namespace
