/*
 * Checks when coroutine tasks start, resume and end, by stepping a test driver frame by frame and
 * comparing journals, counters and flags. The fixture brings one host component past its start-up
 * callbacks, and each test then starts tasks on it and advances time by hand. Tasks report through
 * references to locals of the test, and a guard inside the frame shows when that frame is
 * destroyed. The later tests end tasks from outside and from within, then cover awaited operations
 * and timed calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/Time.h"
#include "tests/engine/Recorder.h"

namespace {

using enginetest::Journal;
using engine::GameObject;
using engine::Task;

// Sets a flag when the task frame holding it is destroyed.
struct FrameGuard {
    explicit FrameGuard(bool& f) : flag(f) {}
    ~FrameGuard() { flag = true; }
    // Refers to the test's variable, which must outlive the task frame.
    bool& flag;
};

// Adds nothing to the recorder but its own type; the inherited constructor takes the journal and
// tag.
class Host : public enginetest::Recorder {
public:
    using Recorder::Recorder;
};

class TaskTest : public ::testing::Test {
protected:
    // Steps one frame so that Awake, OnEnable and Start are over, then clears the journal. The
    // tests therefore see only entries from their own frames.
    void SetUp() override
    {
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>(journal, "");
        driver.Step();
        journal->clear();
    }
    engine::TestDriver driver;
    // The recorder holds a second share, so the journal stays valid for as long as either of them
    // exists.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    GameObject* go = nullptr;
    Host* host = nullptr;
};

TEST_F(TaskTest, FirstStepRunsAtOnceAndNextFrameResumesAfterUpdate)
{
    auto routine = [](Host* h) -> Task {
        h->Note("step1");
        co_await engine::WaitForNextFrame();
        h->Note("step2");
        co_await engine::WaitForNextFrame();
        h->Note("step3");
    };
    // StartCoroutine runs the body up to its first co_await before it returns, so step1 is there
    // without a frame.
    engine::Coroutine c = host->StartCoroutine(routine(host));
    EXPECT_EQ(*journal, (Journal{"step1"}));
    EXPECT_TRUE(c.IsRunning());
    driver.Step();
    EXPECT_EQ(*journal, (Journal{"step1", "Update", "step2", "LateUpdate"}));
    driver.Step();
    // The last step runs off the end of the body, and the task counts as finished within that same
    // frame.
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(driver.GetWorld().Tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, SecondsFollowScaledTimeAndRealtimeTheClock)
{
    int scaled = 0, real = 0;
    // The closure is a temporary that dies at the end of this statement, while the frame lives on.
    // State is therefore passed as parameters, which the frame stores, and not captured.
    host->StartCoroutine([](int& n) -> Task {
        co_await engine::WaitForSeconds(1.0f);
        n = 1;
    }(scaled));
    host->StartCoroutine([](int& n) -> Task {
        co_await engine::WaitForSecondsRealtime(1.0f);
        n = 1;
    }(real));
    // With scale 0, two real seconds pass but no game time does, so only the realtime wait ends.
    engine::Time::SetTimeScale(0.0f);
    driver.StepSeconds(2.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    engine::Time::SetTimeScale(1.0f);
    driver.StepSeconds(0.9f);
    EXPECT_EQ(scaled, 0);
    // Game time since the start is now 0.9 + 0.2 = 1.1 seconds, past the one second awaited.
    driver.StepSeconds(0.2f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TaskTest, UntilWhileAndFixedStep)
{
    bool ready = false;
    int stage = 0;
    int physicsSteps = 0;
    driver.GetWorld().PhysicsStep().Add([&] { ++physicsSteps; });
    host->StartCoroutine([](bool& r, int& s, int& steps) -> Task {
        // Capturing by reference works here because r is a parameter kept in the suspended frame,
        // which outlives the wait.
        co_await engine::WaitUntil([&] { return r; });
        s = 1;
        co_await engine::WaitWhile([&] { return r; });
        s = 2;
        co_await engine::WaitForFixedUpdate();
        EXPECT_EQ(steps, 1);  // after the physics of that step
        s = 3;
    }(ready, stage, physicsSteps));
    driver.StepFrames(3);
    EXPECT_EQ(stage, 0);
    ready = true;
    driver.Step();
    EXPECT_EQ(stage, 1);
    ready = false;
    // A tiny step lets the condition be checked while hardly moving the clock towards the next
    // fixed step.
    driver.Step(0.001f);
    EXPECT_EQ(stage, 2);
    // Zeroed while the task waits for a fixed step, so the count of 1 it checks on resuming is the
    // physics of that very step.
    physicsSteps = 0;
    driver.Step(0.001f);  // no fixed step yet
    EXPECT_EQ(stage, 2);
    driver.Step(0.02f);
    EXPECT_EQ(stage, 3);
}

// Throws only after a suspension, so the exception leaves a resumed frame and has to reach the
// awaiting task from there.
Task Inner(Host* h, bool fail)
{
    h->Note("inner1");
    co_await engine::WaitForNextFrame();
    if (fail) {
        throw std::runtime_error("inner failed");
    }
    h->Note("inner2");
}

TEST_F(TaskTest, NestedTaskRunsToItsEndAndPassesItsExceptionUp)
{
    host->StartCoroutine([](Host* h) -> Task {
        co_await Inner(h, false);
        h->Note("after");
        try {
            co_await Inner(h, true);
        } catch (const std::runtime_error& e) {
            h->Note(std::string("caught ") + e.what());
        }
    }(host));
    driver.StepFrames(3);
    // The first inner1 comes from StartCoroutine itself. In frame one the inner task ends, the
    // outer one goes on at once and starts the second inner task, all before LateUpdate. Frame two
    // brings the exception, and frame three has only the callbacks.
    EXPECT_EQ(*journal, (Journal{"inner1", "Update", "inner2", "after", "inner1", "LateUpdate", "Update",
                                 "caught inner failed", "LateUpdate", "Update", "LateUpdate"}));
}

TEST_F(TaskTest, AnUncaughtExceptionEndsOnlyThatTask)
{
    engine::ScopedLogCapture log;
    int other = 0;
    engine::Coroutine bad = host->StartCoroutine([]() -> Task {
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("task blew up");
    }());
    host->StartCoroutine([](int& n) -> Task {
        while (true) {
            // Resumed once in each of the three frames, so the failure of the other task must not
            // cost it a turn.
            co_await engine::WaitForNextFrame();
            ++n;
        }
    }(other));
    driver.StepFrames(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(other, 3);
    EXPECT_TRUE(log.Contains("task blew up"));
    // The component that owned the failed task must still get its Update in all three frames.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Update"), 3);
}

// Has no end of its own, so its guard can fire only when the frame is destroyed from outside.
Task Forever(bool& destroyed, int& steps)
{
    FrameGuard guard(destroyed);
    while (true) {
        ++steps;
        co_await engine::WaitForNextFrame();
    }
}

TEST_F(TaskTest, TasksStopWithTheirComponentObjectOrHandle)
{
    struct Case {
        const char* how;
    } cases[] = {{"destroy component"}, {"destroy object"}, {"deactivate"}, {"handle"}, {"stop all"}};
    for (const auto& c : cases) {
        engine::Ref<GameObject> g = GameObject::Create("G");
        auto* h = g->AddComponent<Host>(journal, "");
        bool destroyed = false;
        int steps = 0;
        engine::Coroutine co = h->StartCoroutine(Forever(destroyed, steps));
        driver.Step();
        // One step from StartCoroutine and one from the first frame.
        ASSERT_EQ(steps, 2) << c.how;
        const std::string how = c.how;
        if (how == "destroy component") {
            engine::Destroy(h);
        } else if (how == "destroy object") {
            engine::Destroy(g);
        } else if (how == "deactivate") {
            g->SetActive(false);
        } else if (how == "handle") {
            h->StopCoroutine(co);
        } else {
            h->StopAllCoroutines();
        }
        driver.Step();
        EXPECT_TRUE(destroyed) << c.how;
        EXPECT_FALSE(co.IsRunning()) << c.how;
        // Allows one more resume around the stop request; the frame after it must not push the
        // count beyond 3.
        EXPECT_LE(steps, 3) << c.how;
        driver.Step();
        EXPECT_LE(steps, 3) << c.how;
        engine::DestroyImmediate(g.Get());
    }
}

TEST_F(TaskTest, ATaskThatDeactivatesItsOwnObjectEndsAtItsNextSuspension)
{
    bool destroyed = false;
    bool ranOn = false;
    engine::Coroutine co = host->StartCoroutine([](GameObject* g, bool& d, bool& ran) -> Task {
        FrameGuard guard(d);
        co_await engine::WaitForNextFrame();
        // Deactivation asks for the task's end while its frame is still executing, so the frame
        // can be destroyed only once it suspends.
        g->SetActive(false);
        ran = true;  // the step goes on to its next suspension
        co_await engine::WaitForNextFrame();
        ADD_FAILURE() << "resumed after its object was deactivated";
    }(go, destroyed, ranOn));
    driver.Step();
    EXPECT_TRUE(ranOn);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(co.IsRunning());
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnObjectAtOnceEndsSafely)
{
    bool destroyed = false;
    host->StartCoroutine([](GameObject* g, bool& d) -> Task {
        FrameGuard guard(d);
        co_await engine::WaitForNextFrame();
        // From here on the body uses only what its own frame holds, since the host component is
        // gone.
        engine::DestroyImmediate(g);  // frees the component this task runs on
        co_await engine::WaitForNextFrame();
        ADD_FAILURE() << "resumed after its object was destroyed";
    }(go, destroyed));
    driver.Step();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(driver.GetWorld().Tasks().RunningCount(), 0u);
    // One more frame shows that nothing tries to resume the ended task.
    driver.Step();
}

TEST_F(TaskTest, StartingOnAnInactiveObjectStartsNothing)
{
    engine::ScopedLogCapture log;
    go->SetActive(false);
    bool ran = false;
    engine::Coroutine co = host->StartCoroutine([](bool& r) -> Task {
        r = true;
        // With no co_await in the body, this statement is what makes the lambda a coroutine.
        // Calling it only builds the task; the body would run when started.
        co_return;
    }(ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// A load that finishes when the test sets the flag, with no real work behind it.
class FakeLoad : public engine::AsyncOperation {
public:
    bool IsDone() const override { return done; }
    bool done = false;
};

TEST_F(TaskTest, AwaitsAnotherCoroutineAndAnAsynchronousOperation)
{
    auto op = std::make_shared<FakeLoad>();
    int stage = 0;
    engine::Coroutine first = host->StartCoroutine([](std::shared_ptr<FakeLoad> load, int& s) -> Task {
        // The frame's own shared_ptr keeps the operation alive during the wait.
        co_await load;
        s = 1;
    }(op, stage));
    host->StartCoroutine([](engine::Coroutine other, int& s) -> Task {
        co_await other;
        s = 2;
    }(first, stage));
    driver.StepFrames(3);
    EXPECT_EQ(stage, 0);
    op->done = true;
    driver.Step();
    // The waiter on the first task is checked after it, so it sees that end in the same frame.
    EXPECT_EQ(stage, 2);
}

TEST_F(TaskTest, TimedCallsRunOnGameTimeAndAreDroppedWithTheirComponent)
{
    int once = 0, repeated = 0, cancelled = 0;
    host->Invoke([&] { ++once; }, 0.5f);
    host->InvokeRepeating([&] { ++repeated; }, 0.1f, 0.25f);
    const auto id = host->Invoke([&] { ++cancelled; }, 0.2f);
    host->CancelInvoke(id);
    // Cancelling one call leaves the other two pending.
    EXPECT_TRUE(host->IsInvoking());
    driver.StepSeconds(0.45f);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeated, 2);  // at 0.1 and 0.35
    // Game time is now about 0.55: past the single call at 0.5 and past 0.2, where the cancelled
    // call would have run, but short of the next repeat at 0.6.
    driver.StepSeconds(0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);

    engine::Destroy(host);
    // Destroy takes effect with the frame, so the count is read after this step. The second that
    // follows would have room for several repeats.
    driver.Step();
    const int before = repeated;
    driver.StepSeconds(1.0f);
    EXPECT_EQ(repeated, before);
}

}  // namespace
