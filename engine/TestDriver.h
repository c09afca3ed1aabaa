#pragma once

// TestDriver: a world for tests, with a manual clock and a seeded random generator. The
// test steps frames itself; the clock moves by each frame's delta (or as the test says).
//
//     engine::TestDriver driver;                    // its world is current
//     auto* go = engine::GameObject::Create("X");
//     go->AddComponent<Thing>();
//     driver.Step();                                // one frame of 1/60 s
//     driver.StepFrames(10, 0.02f);
//     driver.StepSeconds(2.0f);                     // frames of 1/60 s until 2 s have passed
//     driver.Clock().SetUtcMilliseconds(...);       // inject wall-clock time

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Clock.h"
#include "engine/World.h"

namespace engine {

class TestDriver {
public:
    static constexpr float kDefaultDelta = 1.0f / 60.0f;

    explicit TestDriver(std::int64_t utcMilliseconds = 1700000000000, std::uint32_t seed = 12345);
    ~TestDriver();

    World& GetWorld() { return *world_; }
    Scene& GetScene() { return world_->ActiveScene(); }
    ManualClock& Clock() { return *clock_; }

    // One frame: the clocks advance by delta (unless advanceClock is false), then the world steps.
    void Step(float delta = kDefaultDelta, bool advanceClock = true);
    void StepFrames(int frames, float delta = kDefaultDelta);
    // Frames of delta until at least seconds of unscaled time have passed.
    void StepSeconds(float seconds, float delta = kDefaultDelta);
    // Steps until done() holds, at most maxFrames; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000, float delta = kDefaultDelta);

private:
    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<World> world_;
    World* previous_;
};

}  // namespace engine
