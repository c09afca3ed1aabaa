// The physics layer as the stage objects use it: trigger contacts after each fixed step,
// bodies, and the closest point on a box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

// Writes each callback as a verb and the other collider's name, in order of arrival, so one vector
// comparison checks kind, partner, count and order. The name is the collider object's, so the gate
// logs "Play" and not "Car".
struct TriggerLog : engine::Component {
    std::vector<std::string> calls;
    void OnTriggerEnter(engine::Collider* o) override { calls.push_back("enter " + o->Name()); }
    void OnTriggerStay(engine::Collider* o) override { calls.push_back("stay " + o->Name()); }
    void OnTriggerExit(engine::Collider* o) override { calls.push_back("exit " + o->Name()); }
};

class PhysicsTriggerTest : public ::testing::Test {
protected:
    // The gate's box is 2 deep around z 10 and so covers z 9 to 11. The car's box is 2 long and
    // reaches 1 ahead of the car's origin. Only the car has a body, and it sits on the parent of
    // the collider, so contacts have to find their way from child to body.
    PhysicsTriggerTest()
    {
        gate = engine::GameObject::Create("Gate");
        gate->GetTransform()->SetPosition({0, 0, 10});
        auto* box = gate->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 2, 2};
        gateLog = gate->AddComponent<TriggerLog>();

        car = engine::GameObject::Create("Car");
        car->AddComponent<engine::Rigidbody>();
        carLog = car->AddComponent<TriggerLog>();
        auto* outline = engine::GameObject::Create("Play", car->GetTransform());
        outline->AddComponent<engine::BoxCollider>()->size = {1, 1, 2};
        playLog = outline->AddComponent<TriggerLog>();
    }

    void FixedStep() { driver.Step(0.02f); }
    // Emptied between steps so that the next comparison sees the callbacks of the following steps
    // only.
    void Clear()
    {
        gateLog->calls.clear();
        carLog->calls.clear();
        playLog->calls.clear();
    }

    engine::TestDriver driver;
    engine::GameObject* gate = nullptr;
    engine::GameObject* car = nullptr;
    TriggerLog* gateLog = nullptr;
    TriggerLog* carLog = nullptr;
    TriggerLog* playLog = nullptr;
};

TEST_F(PhysicsTriggerTest, ADrivenCarEntersStaysAndExitsOnFixedSteps)
{
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
    // Driven step by step into the gate: the front reaches it at z = 8 (1 + 1 apart).
    float z = 7.9f;
    // At 7.9 the front face is at 8.9, which is 0.1 short of the gate's near face at 9.
    car->GetTransform()->SetPosition({0, 0, z});
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
    // Now at 8.1 with the front at 9.1, so the boxes overlap by 0.1, but contacts are worked out
    // in the step and not when the transform moves.
    car->GetTransform()->Translate({0, 0, 0.2f});
    EXPECT_TRUE(gateLog->calls.empty()) << "nothing before the next fixed step";
    FixedStep();
    EXPECT_EQ(gateLog->calls, std::vector<std::string>{"enter Play"});
    // Both sides hear it: the collider's own object and its body's.
    EXPECT_EQ(playLog->calls, std::vector<std::string>{"enter Gate"});
    EXPECT_EQ(carLog->calls, std::vector<std::string>{"enter Gate"});
    Clear();
    FixedStep();
    EXPECT_EQ(gateLog->calls, std::vector<std::string>{"stay Play"});
    Clear();
    // The rear face is at 19, well past the gate's far face at 11. One jump out of the box still
    // gives an exit, and the step after it must stay silent.
    car->GetTransform()->SetPosition({0, 0, 20});
    FixedStep();
    EXPECT_EQ(gateLog->calls, std::vector<std::string>{"exit Play"});
    Clear();
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
}

TEST_F(PhysicsTriggerTest, ATeleportedCarEntersAndNothingHappensAtTimeScaleZero)
{
    FixedStep();
    engine::Time::SetTimeScale(0.0f);
    car->GetTransform()->SetPosition({0, 0, 10});
    // Frames pass but no fixed step runs at time scale 0, so the overlap goes unnoticed until the
    // scale is back at 1.
    driver.StepFrames(5);
    EXPECT_TRUE(gateLog->calls.empty());
    engine::Time::SetTimeScale(1.0f);
    FixedStep();
    EXPECT_EQ(gateLog->calls, std::vector<std::string>{"enter Play"});
}

TEST_F(PhysicsTriggerTest, ADisabledOrDestroyedColliderLeavesWithoutAnExit)
{
    car->GetTransform()->SetPosition({0, 0, 10});
    FixedStep();
    ASSERT_EQ(gateLog->calls.size(), 1u);
    Clear();
    // Disabling the box drops the pair silently. Code that counts cars by enter and exit cannot
    // rely on an exit here.
    car->GetTransform()->Find("Play")->GetGameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
    // The car has not moved, yet the contact starts again with an enter and not a stay, because
    // the old pair was forgotten.
    car->GetTransform()->Find("Play")->GetGameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    FixedStep();
    EXPECT_EQ(gateLog->calls, std::vector<std::string>{"enter Play"});
    Clear();
    engine::DestroyImmediate(car);
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
    // The "Play" box went with its parent, so the gate's box is the one left.
    EXPECT_EQ(engine::PhysicsWorld::Current().ColliderCount(), 1u);
}

// The post overlaps the gate and the gate is a trigger, so the lack of a body on either side is
// all that keeps them apart.
TEST_F(PhysicsTriggerTest, StaticCollidersWithoutABodyNeverPair)
{
    auto* post = engine::GameObject::Create("Post");
    post->GetTransform()->SetPosition({0, 0, 10});
    post->AddComponent<engine::BoxCollider>();
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
}

// Boxes that stand still are not placed again each step, and only pairs with a trigger are
// looked at: a static trigger moved through its parent, resized, a solid box made a trigger
// or a body added to a collider's ancestor must still meet the car the next step.
TEST_F(PhysicsTriggerTest, StandingBoxesStillMeetTheCarOnceTheyChange)
{
    car->GetTransform()->SetPosition({0, 0, 30});
    auto* holder = engine::GameObject::Create("Holder");
    // The holder is at the origin, so the gate stays at z 10, and from here on moving the holder
    // moves the gate without touching the gate's own local position.
    gate->GetTransform()->SetParent(holder->GetTransform(), true);
    auto* post = engine::GameObject::Create("Post");
    post->GetTransform()->SetPosition({0, 0, 30});
    auto* postBox = post->AddComponent<engine::BoxCollider>();
    auto* postLog = post->AddComponent<TriggerLog>();
    auto* crate = engine::GameObject::Create("Crate");
    crate->GetTransform()->SetPosition({6, 0, 10});
    auto* crateBox = crate->AddComponent<engine::BoxCollider>();
    crateBox->isTrigger = true;
    FixedStep();
    EXPECT_TRUE(postLog->calls.empty()) << "a solid post and the car's solid outline never pair";
    // Nothing moves here; the changed flag alone has to make the pair count.
    postBox->isTrigger = true;
    FixedStep();
    EXPECT_EQ(postLog->calls, std::vector<std::string>{"enter Play"});

    // The post is taken away and its exit is used up by a step before Clear, so the logs then
    // concern the gate alone.
    post->GetTransform()->SetPosition({0, 0, 50});
    FixedStep();
    Clear();
    holder->GetTransform()->SetPosition({0, 0, 20});  // the gate, at z 30 now, over the car
    FixedStep();
    EXPECT_EQ(gateLog->calls, std::vector<std::string>{"enter Play"});

    Clear();
    holder->GetTransform()->SetPosition({0, 0, 0});
    car->GetTransform()->SetPosition({0, 0, 10});
    FixedStep();
    ASSERT_EQ(gateLog->calls, std::vector<std::string>{"stay Play"}) << "moved together, still touching";
    Clear();
    // Centred on x 6, a width of 14 spans x -1 to 13 and covers the car's box at x -0.5 to 0.5.
    // The size changes while the position stays.
    crateBox->size = {14, 1, 1};  // grown to reach the car at x 0
    FixedStep();
    EXPECT_EQ(playLog->calls, (std::vector<std::string>{"stay Gate", "enter Crate"}));

    // Two static triggers do not meet until one of them gets a body.
    auto* lamp = engine::GameObject::Create("Lamp");
    lamp->GetTransform()->SetPosition({0, 0, 10});
    auto* lampBox = engine::GameObject::Create("Shade", lamp->GetTransform())->AddComponent<engine::BoxCollider>();
    lampBox->isTrigger = true;
    // The first step uses up the enter callbacks that the car causes on the new box. The gate
    // still logs "stay Play" in the second, so the checks search for one entry instead of
    // comparing the whole log.
    FixedStep();
    Clear();
    FixedStep();
    EXPECT_TRUE(std::find(gateLog->calls.begin(), gateLog->calls.end(), "stay Shade") == gateLog->calls.end());
    // The body goes on the parent of the box, and a kinematic one is enough to make the two
    // triggers meet.
    lamp->AddComponent<engine::Rigidbody>()->isKinematic = true;
    FixedStep();
    EXPECT_TRUE(std::find(gateLog->calls.begin(), gateLog->calls.end(), "enter Shade") != gateLog->calls.end());
}

// The comparisons with the input point are exact, so a caller can test whether a point is inside
// by checking that it comes back equal. Faces count as inside.
TEST(ClosestPointTest, APointInsideOrOnTheBoxComesBackUnchanged)
{
    engine::TestDriver driver;
    auto* slot = engine::GameObject::Create("Slot");
    slot->GetTransform()->SetPosition({3, 0, 12});
    // The quarter turn swaps the horizontal sides: the 5.6 length lies along world x (2.8 each
    // way) and the 2.6 width along world z (1.3 each way). With the centre raised by 1 and a
    // height of 2, the box covers y 0 to 2, so y 0.5 is inside and 2.5 is above it.
    slot->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    auto* box = slot->AddComponent<engine::BoxCollider>();
    box->center = {0, 1, 0};
    box->size = {2.6f, 2, 5.6f};
    struct Case {
        Vector3 point;
        bool inside;
    } cases[] = {
        {{3, 0.5f, 12}, true},
        {{3 + 2.8f, 0.5f, 12}, true},    // on the end face (the box is turned a quarter)
        {{3, 0.5f, 12 + 1.3f}, true},    // on a side face
        {{3, 0.5f, 12 + 1.31f}, false},
        {{3, 2.5f, 12}, false},
    };
    for (const auto& c : cases) {
        const Vector3 closest = box->ClosestPoint(c.point);
        EXPECT_EQ(closest == c.point, c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;
    }
    // z 20 is pulled back to the side face at 13.3. A tolerance is used because this value is
    // calculated through the rotation.
    const Vector3 outside = box->ClosestPoint({3, 0.5f, 20});
    EXPECT_NEAR(outside.z, 12 + 1.3f, 1e-4f);
}

}  // namespace
