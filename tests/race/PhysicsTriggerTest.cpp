// The physics layer as the stage objects use it: trigger contacts after each fixed step,
// bodies, and the closest point on a box.

#include <gtest/gtest.h>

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

struct TriggerLog : engine::Component {
    std::vector<std::string> calls;
    void OnTriggerEnter(engine::Collider* o) override { calls.push_back("enter " + o->Name()); }
    void OnTriggerStay(engine::Collider* o) override { calls.push_back("stay " + o->Name()); }
    void OnTriggerExit(engine::Collider* o) override { calls.push_back("exit " + o->Name()); }
};

class PhysicsTriggerTest : public ::testing::Test {
protected:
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
    car->GetTransform()->SetPosition({0, 0, z});
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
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
    car->GetTransform()->Find("Play")->GetGameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
    car->GetTransform()->Find("Play")->GetGameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    FixedStep();
    EXPECT_EQ(gateLog->calls, std::vector<std::string>{"enter Play"});
    Clear();
    engine::DestroyImmediate(car);
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
    EXPECT_EQ(engine::PhysicsWorld::Current().ColliderCount(), 1u);
}

TEST_F(PhysicsTriggerTest, StaticCollidersWithoutABodyNeverPair)
{
    auto* post = engine::GameObject::Create("Post");
    post->GetTransform()->SetPosition({0, 0, 10});
    post->AddComponent<engine::BoxCollider>();
    FixedStep();
    EXPECT_TRUE(gateLog->calls.empty());
}

TEST(ClosestPointTest, APointInsideOrOnTheBoxComesBackUnchanged)
{
    engine::TestDriver driver;
    auto* slot = engine::GameObject::Create("Slot");
    slot->GetTransform()->SetPosition({3, 0, 12});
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
    const Vector3 outside = box->ClosestPoint({3, 0.5f, 20});
    EXPECT_NEAR(outside.z, 12 + 1.3f, 1e-4f);
}

}  // namespace
