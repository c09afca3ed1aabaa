/*
 * Steps a world in a loop on the calling thread, each frame advancing it by the same delta however
 * long the frame really took. Each pass checks the stop flag, the world's quit request and both
 * limits before stepping, then asks the stop condition, and last sleeps if paced.
 */
#include "engine/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/World.h"

namespace engine {

HeadlessRunner::HeadlessRunner(World& world, RunnerOptions options) : world_(world), options_(options)
{
    // A rate of zero would make FrameDelta divide by zero, and a negative one would run time
    // backwards.
    if (options_.framesPerSecond <= 0) {
        options_.framesPerSecond = 60;
    }
}

float HeadlessRunner::FrameDelta() const { return 1.0f / static_cast<float>(options_.framesPerSecond); }

std::int64_t HeadlessRunner::Run(double seconds, std::int64_t maxFrames)
{
    using clock = std::chrono::steady_clock;
    const float delta = FrameDelta();
    const auto frameDuration = std::chrono::duration<double>(1.0 / options_.framesPerSecond);
    auto next = clock::now();
    std::int64_t frames = 0;
    // The time limit as a count of frames, so float deltas cannot add up to one too many.
    const std::int64_t framesForTime =
        seconds >= 0.0 ? static_cast<std::int64_t>(std::ceil(seconds * options_.framesPerSecond - 1e-6)) : -1;
    stopRequested_ = false;
    world_.MakeCurrent();
    if (!options_.paced && !frameClock_ && &world_.GetClock() == Clock::System().get()) {
        frameClock_ = std::make_shared<FrameClock>();
        world_.SetClock(frameClock_);
    }
    while (!stopRequested_ && !world_.QuitRequested()) {
        // At 60 frames per second, 0.51 seconds is 30.6 frames, rounded up to 31; zero seconds
        // runs none.
        if (framesForTime >= 0 && frames >= framesForTime) {
            break;
        }
        if (maxFrames >= 0 && frames >= maxFrames) {
            break;
        }
        if (frameClock_) {
            frameClock_->Advance(delta);
        }
        world_.Step(delta);
        ++frames;
        if (stopWhen_ && stopWhen_()) {
            break;
        }
        if (options_.paced) {
            // Deadlines build on the previous deadline, not on now, so a slightly late frame is
            // made up by shorter sleeps after it.
            next += std::chrono::duration_cast<clock::duration>(frameDuration);
            const auto now = clock::now();
            if (next > now) {
                std::this_thread::sleep_until(next);
            } else if (now - next > std::chrono::seconds(1)) {
                // Far behind (a debugger, a stall): pace from now rather than catching up.
                next = now;
            }
        }
    }
    return frames;
}

}  // namespace engine
