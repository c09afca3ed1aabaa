// The kinematic driving model in float, sub-step by sub-step, and its distance count.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "race/CarController.h"
#include "race/RaceModel.h"
#include "tests/race/RaceTestSupport.h"

namespace {

using G = RaceGearValue;

class DrivingModelTest : public ::testing::Test {
protected:
    DrivingModelTest()
    {
        auto row = std::make_shared<Cars>();
        row->Id = 1001;
        row->Prefab = "Car_1001";
        race = std::make_shared<RaceModel>(nullptr, std::make_shared<Maps>(), row);
        race->State = RaceState::Running;
        car = content.Car("Car_1001")->GetComponent<CarController>();
        driver.Step();  // Start: the outline
        car->BindModel(race, race->RaceCar);
        model = race->RaceCar.get();
    }

    void Gear(G g) { model->GearValue = static_cast<int32_t>(g); }
    engine::Vector3 Pos() const { return car->GetTransform()->LocalPosition(); }
    float Yaw() const { return car->GetTransform()->LocalEulerAngles().y; }

    race_test::Content content;
    engine::TestDriver driver;
    std::shared_ptr<RaceModel> race;
    CarController* car = nullptr;
    RaceCarModel* model = nullptr;
};

TEST_F(DrivingModelTest, TheFirstFixedStepRunsNoSubStepAndEveryLaterOneRunsOne)
{
    Gear(G::D);
    model->acclerateEnabled = true;
    const float before = Pos().z;
    driver.Step(0.02f);  // one fixed step: 0.02 is not more than 0.02
    EXPECT_EQ(car->carSpeed, 0.0f);
    EXPECT_EQ(Pos().z, before);
    for (int i = 1; i <= 3; ++i) {
        driver.Step(0.02f);
        EXPECT_FLOAT_EQ(car->carSpeed, 0.00025f * static_cast<float>(i)) << i;
    }
}

TEST_F(DrivingModelTest, ThrottleReleaseAndNeutral)
{
    Gear(G::D);
    model->acclerateEnabled = true;
    int steps = 0;
    float last = -1.0f;
    while (car->carSpeed != last && steps < 1000) {
        last = car->carSpeed;
        car->DriveSubStep();
        ++steps;
    }
    // The last sub-step changed nothing; the one before stopped the climb.
    EXPECT_EQ(steps - 1, 401);
    float sum = 0.0f;  // the same 401 additions in float, bit for bit
    for (int i = 0; i < 401; ++i) {
        sum += 0.00025f;
    }
    EXPECT_EQ(car->carSpeed, sum);
    EXPECT_NEAR(car->carSpeed, 0.10025f, 1e-6f);

    model->acclerateEnabled = false;
    for (int i = 0; i < 400; ++i) {
        car->DriveSubStep();
    }
    EXPECT_EQ(car->carSpeed, 0.02f);

    // In N the throttle never builds speed: it is zeroed each sub-step.
    car->carSpeed = 0.0f;
    Gear(G::N);
    model->acclerateEnabled = true;
    const auto start = Pos();
    for (int i = 0; i < 200; ++i) {
        car->DriveSubStep();
        ASSERT_EQ(car->carSpeed, 0.0f);
    }
    EXPECT_EQ(Pos(), start);
}

TEST_F(DrivingModelTest, ShiftingBetweenDAndRCoastsOnTheOldWayFirst)
{
    car->carSpeed = 0.1f;
    car->moveDirection = 2;
    Gear(G::R);
    model->ChangeDRisTrueMove = true;
    int forwards = 0;
    float z = Pos().z;
    while (model->ChangeDRisTrueMove && forwards < 1000) {
        car->DriveSubStep();
        if (Pos().z > z) {
            ++forwards;
        }
        z = Pos().z;
    }
    EXPECT_EQ(forwards, 113);  // the 113th still moves, then falls below 0.01 and stops
    EXPECT_EQ(car->carSpeed, 0.0f);
    car->DriveSubStep();
    EXPECT_LT(Pos().z, z) << "R drives backwards once the coasting is over";

    // Standing in N, then D: one coasting sub-step moves the car 0.0008 and ends coasting.
    car->carSpeed = 0.0f;
    car->GetTransform()->SetLocalPosition({0, 0, 0});
    Gear(G::D);
    model->ChangeDRisTrueMove = true;
    car->DriveSubStep();
    EXPECT_FLOAT_EQ(Pos().z, 0.0008f);
    EXPECT_FALSE(model->ChangeDRisTrueMove);
}

TEST_F(DrivingModelTest, YawSignsByGearAndCoasting)
{
    struct Case {
        const char* what;
        G gear;
        bool coasting;
        float sign;  // of the yaw change for a positive steering angle
    } cases[] = {
        {"D", G::D, false, -1.0f},          {"R", G::R, false, +1.0f},
        {"N", G::N, false, +1.0f},          {"P", G::P, false, +1.0f},
        {"coasting on R", G::R, true, -1.0f}, {"coasting on D", G::D, true, +1.0f},
    };
    for (const auto& c : cases) {
        car->GetTransform()->SetLocalEulerAngles({0, 180, 0});
        car->carSpeed = 0.08f;  // above the P/N stop speed, above the coasting stop
        Gear(c.gear);
        model->ChangeDRisTrueMove = c.coasting;
        model->SheeringWheelAngle = 30.0f;
        car->DriveSubStep();
        const float delta = Yaw() - 180.0f;
        EXPECT_GT(delta * c.sign, 0.0f) << c.what << " turned by " << delta;
        EXPECT_NEAR(std::fabs(delta), std::fabs(car->carRotate), 1e-3f) << c.what;
    }
    // The front pivots take the car's yaw less the steering angle.
    EXPECT_NEAR(car->FL->EulerAngles().y, engine::NormalizeAngle(Yaw() - 30.0f), 1e-3f);
}

TEST_F(DrivingModelTest, DistanceIsKeptInTwoDecimalsAndOnlyWhileRunning)
{
    // A placement shift made before the race runs is counted at the first running step.
    race->State = RaceState::Init;
    car->GetTransform()->SetLocalPosition({0, 0, 1.234f});
    driver.Step(0.02f);
    EXPECT_EQ(model->distance, 0.0f);
    race->State = RaceState::Running;
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(model->distance, 1.23f);

    car->GetTransform()->SetLocalPosition({0, 0, 2.0f});
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(model->distance, 2.0f);  // 1.23 + 0.766, two decimals

    race->State = RaceState::Failed;
    car->GetTransform()->SetLocalPosition({0, 0, 9.0f});
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(model->distance, 2.0f);
}

TEST_F(DrivingModelTest, NothingDrivesWithoutAModelOrWhileHeld)
{
    Gear(G::D);
    model->acclerateEnabled = true;
    race->isGamePause = true;
    car->DriveSubStep();
    EXPECT_EQ(car->carSpeed, 0.0f);
    race->isGamePause = false;
    race->State = RaceState::Succeed;
    car->DriveSubStep();
    EXPECT_EQ(car->carSpeed, 0.0f);
    car->carModel.reset();
    race->State = RaceState::Running;
    car->DriveSubStep();
    EXPECT_EQ(car->carSpeed, 0.0f);
}

TEST_F(DrivingModelTest, OutlineFromTheColliderBoxAndTheBodyOffset)
{
    // Car_1001: 1.7 wide, 4.0 long, body 0.05 forward; the outline collider is renamed.
    EXPECT_TRUE(car->GetTransform()->Find("Play"));
    EXPECT_FALSE(car->GetTransform()->Find("ColliderBox"));
    const auto& p = car->localBoundPoints;
    EXPECT_FLOAT_EQ(p[0].x, -0.85f);
    EXPECT_FLOAT_EQ(p[0].y, 0.5f);
    EXPECT_FLOAT_EQ(p[0].z, -2.0f + 0.05f);
    EXPECT_FLOAT_EQ(p[2].x, 0.85f);
    EXPECT_FLOAT_EQ(p[2].z, 2.0f + 0.05f);
    car->GetTransform()->SetLocalPosition({10, 0, 0});
    car->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    const auto w = car->WorldBoundPoints();
    EXPECT_NEAR(w[0].x, 10.0f - 1.95f, 1e-4f);
    EXPECT_NEAR(w[0].z, 0.85f, 1e-4f);

    // The placement shift: back along the car's own axis by the body offset at the design height.
    car->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    car->GetTransform()->SetLocalPosition({0, 0, 0});
    car->changeCarPos();
    EXPECT_FLOAT_EQ(Pos().z, -0.05f);
}

// The same inputs drive a car to the same poses and distance, to the bit, whether its stage
// container stands at the origin or where the race screen's container sits.
TEST_F(DrivingModelTest, PosesAndDistanceDoNotDependOnWhereTheStageSits)
{
    struct Drive {
        std::shared_ptr<RaceModel> race;
        CarController* car = nullptr;
        std::vector<uint32_t> bits;  // every fixed step's pose, wheel pivot and distance
    };
    auto place = [&](const engine::Vector3& container) {
        Drive d;
        auto row = std::make_shared<Cars>();
        row->Id = 1001;
        d.race = std::make_shared<RaceModel>(nullptr, std::make_shared<Maps>(), row);
        d.race->State = RaceState::Running;
        auto* stage = engine::GameObject::Create("stageContainer");
        stage->GetTransform()->SetPosition(container);
        auto* obj = content.Car("Car_1001");
        obj->GetTransform()->SetParent(stage->GetTransform(), false);
        obj->GetTransform()->SetLocalPosition({2.345f, 0.0f, -7.891f});
        obj->GetTransform()->SetLocalEulerAngles({0.0f, 33.3f, 0.0f});
        d.car = obj->GetComponent<CarController>();
        return d;
    };
    Drive drives[] = {place({0, 0, 0}), place({1104, 621, 0})};
    driver.Step();  // Start: the outlines
    for (auto& d : drives) {
        d.car->BindModel(d.race, d.race->RaceCar);
        d.car->changeCarPos();
    }
    struct Phase {
        G gear;
        bool throttle, brake, shiftNow;
        float steering;
        int steps;
    } phases[] = {
        {G::D, true, false, false, 25.0f, 150}, {G::D, false, false, false, -30.0f, 60},
        {G::R, false, false, true, 12.0f, 130},  {G::R, true, false, false, 40.0f, 100},
        {G::R, false, true, false, -7.5f, 10},   {G::N, false, false, false, 3.0f, 20},
        {G::D, false, false, true, -18.0f, 90},  {G::P, false, false, false, 0.0f, 10},
    };
    auto record = [](Drive& d) {
        const engine::Transform* t = d.car->GetTransform();
        const engine::Vector3 p = t->LocalPosition();
        const engine::Quaternion q = t->LocalRotation();
        const engine::Quaternion wheel = d.car->FL->LocalRotation();
        for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z, wheel.w, wheel.x, wheel.y, wheel.z, d.race->RaceCar->distance}) {
            d.bits.push_back(std::bit_cast<uint32_t>(f));
        }
    };
    for (const auto& phase : phases) {
        for (auto& d : drives) {
            RaceCarModel& m = *d.race->RaceCar;
            m.ChangeDRisTrueMove = m.ChangeDRisTrueMove || phase.shiftNow;
            m.GearValue = static_cast<int32_t>(phase.gear);
            m.acclerateEnabled = phase.throttle;
            m.breakPadEnabled = phase.brake;
            m.SheeringWheelAngle = phase.steering;
        }
        for (int i = 0; i < phase.steps; ++i) {
            driver.Step(0.02f);
            for (auto& d : drives) {
                record(d);
            }
        }
    }
    // A drive long enough for the rounding to show.
    EXPECT_GT(drives[0].race->RaceCar->distance, 3.0f);
    ASSERT_EQ(drives[0].bits.size(), drives[1].bits.size());
    for (std::size_t i = 0; i < drives[0].bits.size(); ++i) {
        ASSERT_EQ(drives[0].bits[i], drives[1].bits[i]) << "step " << i / 12 << " value " << i % 12;
    }
}

}  // namespace
