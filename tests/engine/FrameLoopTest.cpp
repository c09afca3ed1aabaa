/*
 * Checks the order of work within a frame and the time it reports. A recorder component and hooks
 * on the world write into one shared journal, which the tests compare after stepping the driver by
 * chosen frame lengths. Further components count their own calls to show which steps are run,
 * skipped or dropped when the list changes. The last tests cover random draws and the headless
 * runner, which steps a world of its own without the driver.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessRunner.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/Time.h"
#include "tests/engine/Recorder.h"

namespace {

using enginetest::Journal;
using enginetest::Recorder;
using engine::GameObject;

class Journaling : public Recorder {
public:
    using Recorder::Recorder;
    void Start() override
    {
        // The base call notes "Start" in the journal; without it the expected lists would lack
        // that entry.
        Recorder::Start();
        StartCoroutine(EndOfFrames());
    }
    engine::Task EndOfFrames()
    {
        while (true) {
            // Each wait hands control back until the end of the frame, which is what keeps the
            // endless loop from hanging. Since it is started from Start, it already reports in
            // that same first frame.
            co_await engine::WaitForEndOfFrame();
            Note("EndOfFrame");
        }
    }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& world = driver.GetWorld();
        world.PhysicsStep().Add([this] { journal->push_back("Physics"); });
        world.Input().Add([this] { journal->push_back("Input"); });
        GameObject::Create("A")->AddComponent<Journaling>(journal, "")->recordFixedSteps = true;
        // Adding the component has noted Awake and OnEnable already. Clearing here lets each
        // test's journal begin with its first frame.
        journal->clear();
    }
    engine::TestDriver driver;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(FrameLoopTest, FixedStepsComeFirstEachFollowedByPhysics)
{
    driver.Step(0.05f);  // two fixed steps of 0.02, 0.01 left over
    // Start comes before even the first fixed step, and Input runs once per frame however many
    // fixed steps went before it.
    EXPECT_EQ(*journal, (Journal{"Start", "FixedUpdate", "Physics", "FixedUpdate", "Physics", "Input", "Update",
                                 "LateUpdate", "EndOfFrame"}));
    journal->clear();
    driver.Step(0.01f);  // the left-over makes one more
    EXPECT_EQ(*journal, (Journal{"FixedUpdate", "Physics", "Input", "Update", "LateUpdate", "EndOfFrame"}));
}

TEST_F(FrameLoopTest, TimeScaleZeroRunsNoFixedStepsButEndOfFrameTasks)
{
    // Gets Start out of the way at normal speed. The three frames that follow last 0.15 s, enough
    // for seven fixed steps if time were not stopped.
    driver.Step();
    journal->clear();
    engine::Time::SetTimeScale(0.0f);
    driver.StepFrames(3, 0.05f);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "FixedUpdate"), 0);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Physics"), 0);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Update"), 3);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "EndOfFrame"), 3);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.05f);
}

TEST_F(FrameLoopTest, FixedStepsFollowGameTimeAtAnyFrameRate)
{
    int fixed = 0;
    driver.GetWorld().PhysicsStep().Add([&] { ++fixed; });
    driver.StepFrames(60, 1.0f / 60.0f);
    // 60 frames of 1/60 s make one second, which holds 50 steps of 0.02. The count is exact, so
    // rounding in the summed frame times must not cost a step.
    EXPECT_EQ(fixed, 50);
    engine::Time::SetTimeScale(2.0f);
    fixed = 0;
    // Half a second of real time at double speed is again one second of game time, hence 50 steps.
    driver.StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(fixed, 50);
}

class TimeProbe : public engine::Component {
public:
    // DeltaTime depends on who asks: it is the fixed step here and the scaled frame time in
    // Update. The start value of -1 would reveal a callback that never ran.
    void FixedUpdate() override { fixedDelta = engine::Time::DeltaTime(); }
    void Update() override { delta = engine::Time::DeltaTime(); }
    float fixedDelta = -1, delta = -1;
};

TEST_F(FrameLoopTest, TimeReadsTheFrameAndTheClock)
{
    auto* probe = GameObject::Create("P")->AddComponent<TimeProbe>();
    engine::Time::SetTimeScale(0.5f);
    // At half speed 0.1 s of real time becomes 0.05 s of game time. That contains two fixed steps,
    // whose own length stays 0.02 and is not scaled.
    driver.Step(0.1f);
    EXPECT_FLOAT_EQ(probe->delta, 0.05f);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
    EXPECT_EQ(engine::Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(engine::Time::GameTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledTime(), 0.1f);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartupAsDouble(), 0.1, 1e-6);

    // A long stall counts as at most a third of a second of frame time.
    driver.Step(5.0f);
    EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), 1.0f / 3.0f, 1e-6);

    const std::int64_t before = engine::Clock::Current().UtcMilliseconds();
    // Advancing the clock runs no frame; it moves wall time alone, here by 1.25 s or 1250 ms.
    driver.Clock().Advance(1.25);
    EXPECT_EQ(engine::Clock::Current().UtcMilliseconds(), before + 1250);
    driver.Clock().SetLocalOffsetSeconds(8 * 3600);
    EXPECT_EQ(engine::Clock::Current().LocalOffsetSeconds(before), 8 * 3600);
}

// Steps a component leaves at the default are skipped from their first call on; the ones it
// overrides, itself or through a base class, keep running every frame.
class LateOnly : public engine::Component {
public:
    void LateUpdate() override { ++late; }
    int late = 0;
};

class LateAndUpdate : public LateOnly {
public:
    void Update() override { ++update; }
    int update = 0;
};

TEST_F(FrameLoopTest, StepsLeftAtTheDefaultAreSkippedAndOverriddenOnesRun)
{
    auto* late = GameObject::Create("L")->AddComponent<LateOnly>();
    auto* both = GameObject::Create("B")->AddComponent<LateAndUpdate>();
    driver.StepFrames(3, 0.05f);
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(both->late, 3);
    EXPECT_EQ(both->update, 3);
    // A component enabled again after a pause keeps its steps.
    both->SetEnabled(false);
    driver.Step();
    both->SetEnabled(true);
    driver.Step();
    // Three frames before the pause and one after it; the frame spent disabled is not made up for.
    // The fixture's recorder was enabled throughout and so reaches five.
    EXPECT_EQ(both->update, 4);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Update"), 5);
}

// Removes another object from the middle of the frame list during its own Update.
class Remover : public engine::Component {
public:
    void Update() override
    {
        if (target) {
            engine::DestroyImmediate(target);
            // The object is gone after the call, so the pointer must be dropped or the next frame
            // would destroy it a second time.
            target = nullptr;
        }
    }
    GameObject* target = nullptr;
};

TEST_F(FrameLoopTest, ComponentsLeavingMidPassAreNotCalledAndTheRestKeepTheirSteps)
{
    // Skipping and running components interleaved, so a slot that moves up when the list
    // closes its holes lands where a component with other steps used to be.
    auto* remover = GameObject::Create("R")->AddComponent<Remover>();
    auto* goner = GameObject::Create("G")->AddComponent<LateAndUpdate>();
    auto* late = GameObject::Create("L")->AddComponent<LateOnly>();
    auto* both = GameObject::Create("B")->AddComponent<LateAndUpdate>();
    auto* late2 = GameObject::Create("L2")->AddComponent<LateOnly>();
    driver.StepFrames(2, 0.05f);
    EXPECT_EQ(goner->update, 2);
    // The remover was created before its target and so is updated first, which takes the target
    // out while the same pass is still running. The goner pointer is not used after this.
    remover->target = goner->GetGameObject();
    driver.StepFrames(3, 0.05f);  // gone in the first of these, before its Update
    EXPECT_EQ(late->late, 5);
    EXPECT_EQ(both->update, 5);
    EXPECT_EQ(both->late, 5);
    EXPECT_EQ(late2->late, 5);
    // Components added after the list closed up run all their steps.
    auto* added = GameObject::Create("A")->AddComponent<LateAndUpdate>();
    // Two frames on top of the five so far: the older components must reach 7 and the new one 2.
    driver.StepFrames(2, 0.05f);
    EXPECT_EQ(added->update, 2);
    EXPECT_EQ(added->late, 2);
    EXPECT_EQ(both->update, 7);
    EXPECT_EQ(late2->late, 7);
}

TEST(RandomTest, SeededAndInjectedDrawsAreKnown)
{
    engine::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        const float f = a.Range(1.0f, 2.0f);
        // The result is not needed, but b has to make the same draws as a or the integers would
        // differ from the next round on.
        b.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    // The largest possible draw shows the upper ends: integers stay below the limit, giving 9 for
    // Range(0, 10), while Value() reaches exactly 1.
    a.SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(a.Range(0, 10), 9);
    EXPECT_EQ(a.Value(), 1.0f);
    a.SetSource([] { return 0u; });
    EXPECT_EQ(a.Range(0, 10), 0);
}

TEST(HeadlessRunnerTest, RunsFramesAsFastAsPossibleUntilTheLimitOrAQuit)
{
    engine::World world;
    int updates = 0;
    world.PreUpdate().Add([&] { ++updates; });
    engine::HeadlessRunner runner(world, {.framesPerSecond = 60, .paced = false});
    EXPECT_EQ(runner.Run(1.0), 60);
    EXPECT_EQ(updates, 60);
    // A negative duration sets no time limit, so the frame limit of 5 ends the run. The world is
    // now at frame 65, from where the stop condition at 67 allows two more.
    EXPECT_EQ(runner.Run(-1.0, 5), 5);
    engine::HeadlessRunner stopping(world, {.framesPerSecond = 30, .paced = false});
    stopping.SetStopCondition([&] { return world.GetTime().frameCount >= 67; });
    EXPECT_EQ(stopping.Run(-1.0), 2);
    // Runs after the counting handler and so sees the current frame's number. From 67 the quit is
    // requested in frame 70, which is still finished and counted: three frames.
    world.PreUpdate().Add([&] {
        if (updates >= 70) {
            world.RequestQuit();
        }
    });
    EXPECT_EQ(runner.Run(-1.0), 3);
    EXPECT_EQ(world.GetTime().frameCount, 70);
}

TEST(HeadlessRunnerTest, PacedRunKeepsToRealTime)
{
    engine::World world;
    engine::HeadlessRunner runner(world, {.framesPerSecond = 100, .paced = true});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runner.Run(0.1), 10);
    // Ten frames have nine gaps of 10 ms between them, so 90 ms holds even without a wait after
    // the last one. There is no upper bound, as a busy machine may be late.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
}

}  // namespace
