/*
 * Runs a world of its own on a manual clock and a given seed, so a test decides how time passes.
 * The stepping methods all go through Step.
 */
#include "engine/TestDriver.h"

namespace engine {

TestDriver::TestDriver(std::int64_t utcMilliseconds, std::uint32_t seed)
    : clock_(std::make_shared<ManualClock>(utcMilliseconds)), previous_(World::Current())
{
    world_ = std::make_unique<World>();
    world_->SetClock(clock_);
    world_->GetRandom().Seed(seed);
    world_->MakeCurrent();
}

TestDriver::~TestDriver()
{
    world_.reset();
    if (!World::Current() && previous_ && previous_ != world_.get()) {
        previous_->MakeCurrent();
    }
}

void TestDriver::Step(float delta, bool advanceClock)
{
    if (advanceClock) {
        // The clock moves first, so that real-time waits checked during this frame already see the
        // new time.
        clock_->Advance(delta);
    }
    world_->Step(delta);
}

void TestDriver::StepFrames(int frames, float delta)
{
    for (int i = 0; i < frames; ++i) {
        Step(delta);
    }
}

void TestDriver::StepSeconds(float seconds, float delta)
{
    double passed = 0.0;
    // Only whole frames are run, so the total may overshoot: 1 second in steps of 0.3 takes four
    // frames. The loop ends only if delta is positive.
    while (passed + 1e-9 < seconds) {
        Step(delta);
        passed += delta;
    }
}

bool TestDriver::StepUntil(const std::function<bool()>& done, int maxFrames, float delta)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Step(delta);
    }
    // Asked once more so that a condition met by the last frame counts.
    return done();
}

}  // namespace engine
