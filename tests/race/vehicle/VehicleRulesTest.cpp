// The truck's rules on their own: torque split, slip, gearbox, engine, steering, brakes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/physics/WheelCollider.h"
#include "race/TruckController.h"

using engine::GameObject;
using engine::WheelCollider;

namespace {

// Step length in seconds that the tests pass to Main. The gearbox tests count steps and multiply
// by it, so 35 steps stand for 0.7 s.
constexpr float Dt = 0.02f;

// A truck without physics: wheels whose spin the test sets.
class TruckRules : public ::testing::Test {
protected:
    // Axle 0 steers, axles 1 and 2 drive. The axles are appended after AddComponent has made the
    // truck, so motorAxleCount is filled by hand once the list is complete; taken earlier it would
    // miss the driven axles.
    void SetUp() override
    {
        GameObject* root = GameObject::Create("Truck");
        truck = root->AddComponent<TruckController>();
        for (int a = 0; a < 3; ++a) {
            AxleInfo axle;
            axle.motor = a > 0;
            axle.steering = a == 0;
            axle.steerCoeff = 1.0f;
            axle.leftWheel.collider = GameObject::Create("L", root->GetTransform())->AddComponent<WheelCollider>();
            axle.rightWheel.collider = GameObject::Create("R", root->GetTransform())->AddComponent<WheelCollider>();
            truck->axleInfos.push_back(axle);
        }
        truck->motorAxleCount = truck->CountMotorAxles();
    }

    // Left and Right return the collider that the axle's wheel entry points to, so a speed set
    // through them is what the truck's rules read. The index is not checked and must be 0 to 2.
    WheelCollider& Left(int axle) { return *truck->axleInfos[axle].leftWheel.collider.Get(); }
    WheelCollider& Right(int axle) { return *truck->axleInfos[axle].rightWheel.collider.Get(); }

    engine::TestDriver driver;
    TruckController* truck = nullptr;
};

TEST(TorqueSplit, SharesByEntry)
{
    using E = TruckController::SplitEntry;
    // An entry is {enabled, rpm}. With n enabled entries the expected share is total * (1 - rpm /
    // sum) / (n - 1): 100, 100 and 200 rpm sum to 400, and the weights 0.75, 0.75 and 0.5, halved,
    // give 337.5, 337.5 and 225. Weighting by 1 / rpm would give 360, 360 and 180 instead. A
    // single enabled entry would make the formula 0 / 0, so it simply gets the whole total.
    struct Case {
        const char* what;
        std::vector<E> entries;
        std::vector<float> shares;
    } cases[] = {
        {"one enabled gets all", {{false, 10}, {true, 50}, {false, 0}}, {0, 900, 0}},
        {"one below 1 rpm: equal", {{true, 0.5f}, {true, 100}, {true, 300}}, {300, 300, 300}},
        {"negative rpms count by size", {{true, -0.5f}, {true, 200}}, {450, 450}},
        {"the slower gets more", {{true, 100}, {true, 300}}, {675, 225}},
        {"three ways", {{true, 100}, {true, 100}, {true, 200}}, {337.5f, 337.5f, 225}},
        {"disabled get nothing", {{true, 100}, {false, 1}, {true, 300}}, {675, 0, 225}},
        {"none enabled", {{false, 100}, {false, 300}}, {0, 0}},
    };
    for (const auto& c : cases) {
        const auto got = TruckController::TorqueSplit(c.entries, 900.0f);
        // This has to be an ASSERT: the loop below indexes the expected shares by the size of the
        // result.
        ASSERT_EQ(got.size(), c.shares.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.shares[i], 1e-3f) << c.what << " entry " << i;
        }
    }
}

TEST_F(TruckRules, WheelSlipAboveOneAndAHalfTimesSpeedPlusThree)
{
    struct Case {
        float radius, rpm, speed;
        bool slip;
    } cases[] = {
        // surface speed = radius * rpm * 0.10472
        {0.5f, 100.0f, 0.0f, true},    // 5.236 > 3
        {0.5f, 50.0f, 0.0f, false},    // 2.618
        {0.5f, -100.0f, 0.0f, true},   // backwards counts by size
        {0.5f, 200.0f, 5.0f, false},   // 10.47 <= 10.5
        {0.5f, 201.0f, 5.0f, true},    // 10.52 > 10.5
        {1.0f, 100.0f, 4.0f, true},    // 10.47 > 9
    };
    for (const auto& c : cases) {
        WheelCollider& w = Left(1);
        w.radius = c.radius;
        w.SetRpm(c.rpm);
        EXPECT_EQ(TruckController::DetectWheelSlip(truck->axleInfos[1].leftWheel, c.speed), c.slip)
            << c.radius << " " << c.rpm << " " << c.speed;
        // The answer is returned and also stored on the wheel. The cases share one wheel and a
        // false case follows a true one, so the flag must be cleared as well as set.
        EXPECT_EQ(truck->axleInfos[1].leftWheel.slip, c.slip);
    }
}

TEST(Gearbox, ShiftUpAndDownAtTheEnds)
{
    struct Case {
        const char* what;
        // Gear numbers start at reverse: 0 is reverse, 1 neutral, 2 first, and 6 the top gear.
        // ShiftUp leads out of reverse through neutral, but ShiftDown stops at first and never
        // selects neutral or reverse.
        int gear;
        bool shifting, disabled;
        bool up;
        int gearAfterUp;
        bool down;
        int gearAfterDown;
    } cases[] = {
        {"reverse to neutral", 0, false, false, true, 1, false, 0},
        {"neutral to first", 1, false, false, true, 2, false, 1},
        {"first never goes down", 2, false, false, true, 3, false, 2},
        {"second down to first", 3, false, false, true, 4, true, 2},
        {"top gear stays", 6, false, false, false, 6, true, 5},
        {"while shifting", 3, true, false, false, 3, false, 3},
        {"while disabled", 3, false, true, false, 3, false, 3},
    };
    for (const auto& c : cases) {
        Transmission t;
        t.gear = c.gear;
        t.isShifting = c.shifting;
        t.isDisabled = c.disabled;
        EXPECT_EQ(t.ShiftUp(), c.up) << c.what;
        EXPECT_EQ(t.gear, c.gearAfterUp) << c.what;
        t.gear = c.gear;
        // Only the gear is put back, not isShifting. The case of second gear therefore also shows
        // that a successful ShiftUp leaves that flag clear, since a set flag would refuse the
        // shift down.
        EXPECT_EQ(t.ShiftDown(), c.down) << c.what;
        EXPECT_EQ(t.gear, c.gearAfterDown) << c.what;
    }
}

TEST(EngineCurve, PowerAtRpmSumsTwoElementsAndHoldsTheEnd)
{
    // The curve has one element per 1000 rpm. The sum is not an interpolation, so the power jumps
    // at each element: just under 2000 rpm it nears 30 + 60 = 90, at 2000 it is 60. Past the end
    // the index stays at the last element while the fraction still counts, hence 150 at both 6500
    // and 9500.
    struct Case {
        float rpm;
        float power;
    } cases[] = {
        {0.0f, 0.0f},
        {1000.0f, 30.0f},
        {1500.0f, 30.0f + 0.5f * 60.0f},  // element i + f * element i + 1
        {2250.0f, 60.0f + 0.25f * 80.0f},
        {5500.0f, 105.0f + 0.5f * 100.0f},
        {6000.0f, 100.0f},                 // the last element: its "next" is itself
        {6500.0f, 100.0f + 0.5f * 100.0f},
        {9500.0f, 100.0f + 0.5f * 100.0f}, // past the curve: still the last element
    };
    for (const auto& c : cases) {
        Engine e;
        e.currentRpm = c.rpm;
        EXPECT_FLOAT_EQ(e.getPowerAtRpm(c.rpm, e.powerArray), c.power) << c.rpm;
    }
    Engine e;
    e.currentRpm = 1500.0f;
    EXPECT_EQ(e.getPowerAtRpm(1500.0f, {}), 0.0f);
    // NaN has no valid element index, and converting it to an integer is undefined in C++. The
    // test asks only for a finite result, not for a certain value.
    EXPECT_TRUE(std::isfinite(e.getPowerAtRpm(std::numeric_limits<float>::quiet_NaN(), e.powerArray)));
}

TEST_F(TruckRules, EngineTorqueWithAndWithoutTurbo)
{
    for (bool turbo : {false, true}) {
        Engine& e = truck->engine;
        // Engine and transmission start afresh in both passes, so nothing of the run without a
        // turbine reaches the one with it.
        e = Engine{};
        e.hasTurbine = turbo;
        e.turbine.rpm = 50000.0f;
        e.currentRpm = 2500.0f;
        truck->transmission = Transmission{};
        // Equal to currentRpm, so the engine speed has nothing to move towards and the curve is
        // read at exactly 2500.
        truck->transmission.toEngineRpm = 2500.0f;
        e.Main(*truck, Dt);
        // The turbine moved towards 100000 / 4200 * 2500 by dt * 0.5 before the torque.
        const float turbineRpm = turbo ? 50000.0f + (100000.0f / 4200.0f * 2500.0f - 50000.0f) * (Dt * 0.5f) : 0.0f;
        // The power at 2500 rpm is 60 + 0.5 * 80 = 100, which gives a torque of about 381.8. With
        // the turbine moved from 50000 to about 50095 rpm the factor is about 1.150 and the torque
        // about 439.2.
        float expected = e.getPowerAtRpm(2500.0f, e.powerArray) * 9549.0f / 2501.0f;
        if (turbo) {
            EXPECT_FLOAT_EQ(e.turbine.rpm, turbineRpm);
            expected *= turbineRpm / 100000.0f * 0.3f + 1.0f;
        }
        EXPECT_FLOAT_EQ(truck->transmission.fromEngineTorque, expected) << turbo;
    }
    // The engine never runs below its idle.
    truck->engine = Engine{};
    truck->transmission.toEngineRpm = 10.0f;
    truck->engine.Main(*truck, Dt);
    EXPECT_GE(truck->engine.currentRpm, 700.0f);
}

TEST_F(TruckRules, SteeringShrinksWithSpeed)
{
    // At a velocity of 100 / 7, about 14.29, the full angle of 42 is halved, whichever way the
    // truck rolls. The axle's coefficient scales the result and its sign turns it round: 42 * 0.5
    // * 0.5 = 10.5 in the last case.
    struct Case {
        float velocity, coeff, angle;
    } cases[] = {
        {0.0f, 1.0f, 42.0f},
        {0.0f, -0.5f, -21.0f},
        {100.0f / 7.0f, 1.0f, 21.0f},
        {-100.0f / 7.0f, 0.5f, 10.5f},
    };
    truck->inputs.xAxis = 1.0f;
    for (const auto& c : cases) {
        truck->velocity = c.velocity;
        AxleInfo axle;
        axle.steerCoeff = c.coeff;
        EXPECT_NEAR(truck->SteerAngle(axle), c.angle, 1e-4f) << c.velocity << " " << c.coeff;
    }
}

TEST_F(TruckRules, BrakesOnlyAgainstTravelAndWithAntiLock)
{
    struct Case {
        const char* what;
        float yAxis;
        int travel;
        float speed;
        bool abs;
        // The anti-lock threshold differs by side: at speed 5 the left wheel needs at least 2 * 5
        // = 10 rpm and the right one 5 * 5 = 25 to keep its brake. The limits themselves still
        // brake, speeds count by size, and a wheel below its limit is released without touching
        // the other side.
        float leftRpm, rightRpm;
        float left, right;
    } cases[] = {
        {"forward input while moving forward", 1.0f, 1, 5.0f, true, 100, 100, 0, 0},
        {"small input", -0.2f, 1, 5.0f, true, 100, 100, 0, 0},
        {"nearly standing", -1.0f, 1, 0.2f, true, 100, 100, 0, 0},
        {"against travel, no abs", -1.0f, 1, 5.0f, false, 0, 0, 7500, 7500},
        {"against travel, slow: abs not consulted", -1.0f, 1, 0.5f, true, 0, 0, 7500, 7500},
        {"abs: both turning", -1.0f, 1, 5.0f, true, 10, 25, 7500, 7500},
        {"abs: left below 2x speed", -1.0f, 1, 5.0f, true, 9.9f, 25, 0, 7500},
        {"abs: right below 5x speed", -1.0f, 1, 5.0f, true, 10, 24.9f, 7500, 0},
        {"reverse travel, forward input", 1.0f, -1, 5.0f, true, -10, -25, 7500, 7500},
    };
    for (const auto& c : cases) {
        truck->inputs.yAxis = c.yAxis;
        truck->inputs.direction = c.yAxis > 0 ? 1.0f : -1.0f;
        truck->direction = c.travel;
        truck->speed = c.speed;
        truck->abs = c.abs;
        // The truck is shared by all cases, so the results of the previous one are cleared before
        // the next call.
        truck->brake = false;
        truck->brakeTorque = 0.0f;
        for (int a = 0; a < 3; ++a) {
            Left(a).SetRpm(c.leftRpm);
            Right(a).SetRpm(c.rightRpm);
        }
        truck->ApplyBrakes();
        for (int a = 0; a < 3; ++a) {
            EXPECT_FLOAT_EQ(Left(a).brakeTorque, c.left) << c.what << " axle " << a;
            EXPECT_FLOAT_EQ(Right(a).brakeTorque, c.right) << c.what << " axle " << a;
            EXPECT_FLOAT_EQ(truck->axleInfos[a].leftWheel.brakeTorque, c.left) << c.what;
        }
        EXPECT_EQ(truck->brake, c.left != 0 || c.right != 0) << c.what;
    }
}

// Gearbox steps with the truck's inputs and motion set by the test.
class GearboxSteps : public TruckRules {
protected:
    // Runs the transmission alone for one step. The engine is not run, so its torque is set to 500
    // anew each time; velocity keeps its sign while speed is its size, and the same rpm goes to
    // every axle, driven or not.
    void Step(float d, float v, float axleRpm = 0.0f)
    {
        truck->inputs.direction = d;
        truck->inputs.yAxis = d;
        truck->velocity = v;
        truck->speed = std::fabs(v);
        for (auto& axle : truck->axleInfos) {
            axle.axleRpm = axleRpm;
        }
        truck->transmission.fromEngineTorque = 500.0f;
        truck->transmission.Main(*truck, Dt);
    }
    Transmission& T() { return truck->transmission; }
};

TEST_F(GearboxSteps, StandingInReverseGoesToNeutralThenFirstAfterTheDisableTime)
{
    ASSERT_EQ(T().gear, 0);
    Step(1.0f, 0.0f);
    EXPECT_EQ(T().gear, 1);
    int steps = 1;
    // The limit of 200 steps, 4 s, ends the loop if the gear never changes; the check after it
    // then fails.
    while (T().gear == 1 && steps < 200) {
        Step(1.0f, 0.0f);
        ++steps;
    }
    EXPECT_EQ(T().gear, 2);
    // The first step only reached neutral, so it is not counted. The bounds below accept 35 to 37
    // steps, 0.70 to 0.74 s.
    const float elapsed = static_cast<float>(steps - 1) * Dt;
    EXPECT_GE(elapsed, 0.7f - 1e-4f);
    EXPECT_LE(elapsed, 0.7f + 2.5f * Dt);
}

TEST_F(GearboxSteps, AShiftCutsTheDriveTorqueForAtMostItsDuration)
{
    // Second gear, between the shift points: nothing else asks for a shift.
    T().gear = 3;
    T().isShifting = true;
    int cut = 0;
    for (int i = 0; i < 100; ++i) {
        Step(1.0f, 6.0f, 100.0f);
        ASSERT_EQ(T().gear, 3);
        if (T().toWheelTorque != 0.0f) {
            break;
        }
        // Counts the steps without drive torque. At most 21 fit the limit of 0.42 s, so a shift
        // that never ended would leave 100 and fail.
        ++cut;
    }
    EXPECT_GT(cut, 0);
    EXPECT_LE(static_cast<float>(cut) * Dt, 0.4f + Dt + 1e-4f);
    EXPECT_FLOAT_EQ(T().toWheelTorque, 500.0f * 3.7f * 5.0f);
}

TEST_F(GearboxSteps, NoInputAtLowEngineRpmSelectsNeutral)
{
    T().gear = 3;
    Step(0.0f, 0.5f, 10.0f);  // 10 rpm * 5 * 3.7 = 185 < 400
    // Neutral is selected directly from second gear, without a step in first; ShiftDown could not
    // do this.
    EXPECT_EQ(T().gear, 1);
    EXPECT_TRUE(T().isShifting);
}

TEST_F(GearboxSteps, BackInNeutralBelowOneSelectsReverse)
{
    T().gear = 1;
    Step(-1.0f, 0.5f);
    EXPECT_EQ(T().gear, 0);
    EXPECT_TRUE(T().isShifting);
    T().gear = 1;
    // The first step left a shift running. Without clearing it, the next step could stay in
    // neutral for that reason and not because 1.5 is too fast for reverse.
    T().isShifting = false;
    Step(-1.0f, 1.5f);
    EXPECT_EQ(T().gear, 1);
}

TEST_F(GearboxSteps, NoDrivenAxlesGiveNoEngineRpm)
{
    for (auto& axle : truck->axleInfos) {
        axle.motor = false;
    }
    // The count is stored apart from the motor flags, so it has to be changed along with them.
    // With no driven axle a mean speed would be 0 / 0, and the NaN would fail the comparison with
    // zero below.
    truck->motorAxleCount = 0;
    T().gear = 3;
    Step(1.0f, 5.0f, 300.0f);
    EXPECT_EQ(T().toEngineRpm, 0.0f);
    // There is torque to hand out, so the zeros below come from the lack of driven axles.
    truck->maxAvailableTorque = 1000.0f;
    truck->DistributeTorque();
    for (const auto& axle : truck->axleInfos) {
        EXPECT_EQ(axle.leftWheel.torque, 0.0f);
        EXPECT_EQ(axle.rightWheel.torque, 0.0f);
    }
}

}  // namespace
