#pragma once

// HeadlessRunner: steps a world's frames at a fixed delta (60 per second by default),
// either paced to real time or as fast as it can, until a time limit, a frame limit or a
// quit request (World::RequestQuit, or the stop condition).
//
//     engine::World world;
//     engine::HeadlessRunner runner(world, {.framesPerSecond = 60, .paced = true});
//     runner.Run(10.0);   // ten seconds of frames
//
// Unpaced, the world's monotonic clock (real time since start, the real-time waits) is
// one the runner moves by each frame's delta, so a wait of the game and a limit counted in
// frames measure the same time however fast or slow the machine runs. The wall clock stays
// the machine's, so times agreed with a server still agree. A clock installed by the caller
// (a test's ManualClock) is left alone.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Clock.h"

namespace engine {

class World;

struct RunnerOptions {
    int framesPerSecond = 60;
    bool paced = true;  // false: as fast as possible
};

// The unpaced runs' clock: monotonic seconds move only by Advance; the wall clock, the time
// zone and the peers' time are the system's. Safe to read from any thread.
class FrameClock : public Clock {
public:
    FrameClock() : monotonic_(SystemClock().MonotonicSeconds()) {}
    double MonotonicSeconds() const override { return monotonic_.load(); }
    double PeerMonotonicSeconds() const override { return system_.MonotonicSeconds(); }
    std::int64_t UtcMilliseconds() const override { return system_.UtcMilliseconds(); }
    std::int32_t LocalOffsetSeconds(std::int64_t utcMilliseconds) const override
    {
        return system_.LocalOffsetSeconds(utcMilliseconds);
    }
    void Advance(double seconds) { monotonic_.store(monotonic_.load() + seconds); }

private:
    std::atomic<double> monotonic_;
    SystemClock system_;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(World& world, RunnerOptions options = {});

    // Runs frames until seconds of frame time have passed (negative: no limit), maxFrames
    // frames ran (negative: no limit), or a quit was requested. Returns the frames run.
    std::int64_t Run(double seconds, std::int64_t maxFrames = -1);
    // Asked after every frame; the loop ends once it answers true (an application quit).
    void SetStopCondition(std::function<bool()> stopWhen) { stopWhen_ = std::move(stopWhen); }
    // Asks the loop to end after the current frame.
    void Stop() { stopRequested_ = true; }

    float FrameDelta() const;
    // The frame clock of an unpaced run (none before Run, when paced, or when the world
    // had a clock of its own).
    FrameClock* GetFrameClock() const { return frameClock_.get(); }

private:
    World& world_;
    RunnerOptions options_;
    std::function<bool()> stopWhen_;
    bool stopRequested_ = false;
    std::shared_ptr<FrameClock> frameClock_;
};

}  // namespace engine
