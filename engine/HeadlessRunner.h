#pragma once

// HeadlessRunner: steps a world's frames at a fixed delta (60 per second by default),
// either paced to real time or as fast as it can, until a time limit, a frame limit or a
// quit request (World::RequestQuit, or the stop condition).
//
//     engine::World world;
//     engine::HeadlessRunner runner(world, {.framesPerSecond = 60, .paced = true});
//     runner.Run(10.0);   // ten seconds of frames

#include <cstdint>
#include <functional>

namespace engine {

class World;

struct RunnerOptions {
    int framesPerSecond = 60;
    bool paced = true;  // false: as fast as possible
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

private:
    World& world_;
    RunnerOptions options_;
    std::function<bool()> stopWhen_;
    bool stopRequested_ = false;
};

}  // namespace engine
