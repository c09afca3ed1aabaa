/*
 * Drives TimerManager with a server time held by the test: countdowns are added, UpdatePerSecond
 * is called by hand and serverMs is moved on, so a tick and the passing of time are separate
 * steps. Callbacks append to a list whose order and length are then compared. A countdown is tied
 * to a game object and found by owner name in the first set, by its callback in the second. Only
 * the last test lets world steps do the ticking.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/TimerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {

using CommonEnum::TimerType;

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The world has to be current before the manager and the guard object are made, since
        // neither call is told which world to use.
        world.MakeCurrent();
        // Reads the member at each call, so a change to serverMs counts from the next tick. It
        // captures the fixture and must be cleared in TearDown.
        TimerManager::ServerTimeSource = [this] { return serverMs; };
        // Drops an instance left from before, so that GetInstance builds a new one in this world.
        TimerManager::ClearInstance();
        timers = TimerManager::GetInstance();
        timers->CancelInvoke();  // ticks are driven by hand here
        guard = engine::GameObject::Create("CountdownOwner");
    }
    void TearDown() override
    {
        TimerManager::ServerTimeSource = nullptr;
        // Done while the world member is still alive, as members are destroyed after TearDown.
        TimerManager::ClearInstance();
        engine::SetLogSink({});
    }

    // A callback that records "owner:seconds".
    IntAndStringDelegate Recorder() { return [this](int s, const std::string& owner) { calls.push_back(owner + ":" + std::to_string(s)); }; }

    engine::World world;
    int64_t serverMs = 1'000'000'000'000;  // server seconds 1,000,000,000
    TimerManager* timers = nullptr;
    engine::GameObject* guard = nullptr;
    std::vector<std::string> calls;
    // Whole server seconds, the unit in which end times are given.
    int32_t Now() const { return static_cast<int32_t>(serverMs / 1000); }
};

TEST_F(TimerManagerTest, CountsDownEverySecondThenCallsZeroOnce)
{
    // Ticks come before the clock moves, so the four passes see 2, 1, 0 and then no countdown: it
    // is removed with its zero call.
    timers->AddTimerCounter("shop", Now() + 2, Recorder(), TimerType::Second, guard);
    for (int i = 0; i < 4; ++i) {
        timers->UpdatePerSecond();
        serverMs += 1000;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"shop:2", "shop:1", "shop:0"}));
    EXPECT_EQ(timers->GetTimerCounter("shop"), nullptr);
}

TEST_F(TimerManagerTest, PastEndTimeGivesOneZeroCall)
{
    // The 50 seconds overdue are reported as 0, not as a negative number, and the second tick
    // finds nothing left.
    timers->AddTimerCounter("late", Now() - 50, Recorder(), TimerType::Second, guard);
    timers->UpdatePerSecond();
    timers->UpdatePerSecond();
    EXPECT_EQ(calls, (std::vector<std::string>{"late:0"}));
    EXPECT_TRUE(timers->_Timers.empty());
}

TEST_F(TimerManagerTest, EndOnlyCountdownIsSilentUntilItsEnd)
{
    timers->AddTimerCounter("end", Now() + 2, Recorder(), TimerType::unkown, guard);
    // With two seconds left a countdown of this type makes no call; a Second one would report 2
    // here.
    timers->UpdatePerSecond();
    serverMs += 2000;
    timers->UpdatePerSecond();
    EXPECT_EQ(calls, (std::vector<std::string>{"end:0"}));
}

TEST_F(TimerManagerTest, SameOwnerTwiceKeepsOneCountdownWithBothCallbacks)
{
    std::vector<std::string> second;
    auto first = timers->AddTimerCounter("car", Now() + 10, Recorder(), TimerType::Second, guard);
    // The second end time replaces the first, so both callbacks hear 5 and not 10.
    auto again = timers->AddTimerCounter(
        "car", Now() + 5, [&](int s, const std::string&) { second.push_back(std::to_string(s)); }, TimerType::Second, guard);
    EXPECT_EQ(first, again);
    EXPECT_EQ(timers->_Timers.size(), 1u);
    timers->UpdatePerSecond();
    EXPECT_EQ(calls, (std::vector<std::string>{"car:5"}));
    EXPECT_EQ(second, (std::vector<std::string>{"5"}));
}

TEST_F(TimerManagerTest, DestroyedOwnerObjectDropsTheCountdownWithoutACall)
{
    timers->AddTimerCounter("gone", Now() + 10, Recorder(), TimerType::Second, guard);
    // A null guard object is treated like a destroyed one: the countdown goes at the first tick
    // without a call.
    timers->AddTimerCounter("never", Now() + 10, Recorder(), TimerType::Second, nullptr);
    engine::DestroyImmediate(guard);
    timers->UpdatePerSecond();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timers->_Timers.empty());
}

TEST_F(TimerManagerTest, RemovingByOwner)
{
    timers->AddTimerCounter("a", Now() + 10, Recorder(), TimerType::Second, guard);
    // An empty or unknown owner name removes nothing.
    timers->RemoveTimer("");
    timers->RemoveTimer("nobody");
    EXPECT_EQ(timers->_Timers.size(), 1u);
    // Kept in a variable because removal needs the same delegate. The two recorders do the same
    // work, so one being left shows they are told apart by identity.
    auto del = Recorder();
    timers->AddTimerCounter("a", Now() + 10, del, TimerType::Second, guard);
    timers->RemoveTimerDel("a", del);
    EXPECT_EQ(timers->GetTimerCounter("a")->_Del.size(), 1u);
    timers->RemoveTimer("a");
    EXPECT_TRUE(timers->_Timers.empty());
}

// The callback adds to the set while it is being walked. The pass must survive that and still
// reach the new countdown, after the one that added it.
TEST_F(TimerManagerTest, CountdownAddedFromACallbackRunsInTheSamePass)
{
    timers->AddTimerCounter(
        "first", Now() + 3,
        [&](int s, const std::string& owner) {
            calls.push_back(owner + ":" + std::to_string(s));
            if (!timers->GetTimerCounter("added")) {
                timers->AddTimerCounter("added", Now() + 7, Recorder(), TimerType::Second, guard);
            }
        },
        TimerType::Second, guard);
    timers->UpdatePerSecond();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:3", "added:7"}));
}

TEST_F(TimerManagerTest, ThrowingCallbackIsLoggedAndStopsNothing)
{
    std::vector<std::string> logged;
    engine::SetLogSink([&](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    int finals = 0;
    // Ends now, so its first call is also its last, and that call throws.
    timers->AddTimerCounter(
        "bad", Now(),
        [&](int s, const std::string&) {
            ++finals;
            throw std::runtime_error("countdown failed");
        },
        TimerType::Second, guard);
    // Added after the throwing one, so it is reached only if the pass goes on. Server time stands
    // still, so both ticks report 1.
    timers->AddTimerCounter("good", Now() + 1, Recorder(), TimerType::Second, guard);
    timers->UpdatePerSecond();
    timers->UpdatePerSecond();
    EXPECT_EQ(finals, 1);  // its final call is not repeated
    EXPECT_EQ(calls, (std::vector<std::string>{"good:1", "good:1"}));
    EXPECT_EQ(timers->GetTimerCounter("bad"), nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("countdown failed"), std::string::npos);
}

TEST_F(TimerManagerTest, WithoutASessionTheEndTimeIsTheSecondsLeft)
{
    TimerManager::ServerTimeSource = nullptr;
    EXPECT_EQ(TimerManager::CurrentServerTime(), 0);
    // Without a time source the current time is 0, so an end time of 42 leaves 42 - 0 seconds.
    timers->AddTimerCounter("x", 42, Recorder(), TimerType::Second, guard);
    timers->UpdatePerSecond();
    EXPECT_EQ(calls, (std::vector<std::string>{"x:42"}));
}

TEST_F(TimerManagerTest, SecondSetIsKeyedByCallback)
{
    auto del = Recorder();
    // The last argument asks for a call at once, so 5 is reported before any tick.
    timers->AddTimerCounterEx("a", Now() + 5, del, TimerType::Second, guard, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5"}));  // flushed at once
    // The same callback under another owner replaces the entry instead of adding one, and without
    // the flag there is no immediate call.
    timers->AddTimerCounterEx("b", Now() + 3, del, TimerType::Second, guard, false);
    EXPECT_EQ(timers->_TimersEx.size(), 1u);  // the callback moved to owner b
    EXPECT_EQ(timers->GetTimerCounterEx(del)->_Owner, "b");
    serverMs += 3000;
    timers->UpdatePerSecond();
    EXPECT_EQ(calls.back(), "b:0");
    EXPECT_TRUE(timers->_TimersEx.empty());
}

TEST_F(TimerManagerTest, TheComponentTicksOnceASecondOfGameTime)
{
    // SetUp cancelled the repeating tick of the first instance, so a new one is needed here.
    TimerManager::ClearInstance();
    TimerManager* ticking = TimerManager::GetInstance();
    ticking->AddTimerCounter("t", Now() + 100, Recorder(), TimerType::Second, guard);
    // 125 frames make about 2.08 seconds; the five extra frames keep rounding in the summed steps
    // from losing the last tick. Server time stands still, so the countdown never ends meanwhile.
    for (int frame = 0; frame < 125; ++frame) {  // a little over two seconds at 60 frames a second
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(calls.size(), 3u);  // at once, after one second, after two
}

}  // namespace
