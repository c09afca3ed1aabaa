#pragma once

// World: one running game — its scenes, the frame loop, time, clocks, random numbers and
// the task scheduler. One world is current at a time (the test driver and the headless
// runner make theirs current); engine statics such as Time and GameObject::Create read it.
//
// One frame step (Step), in this order:
//   1. fixed steps: scaled time accumulates and every 0.02 s of it (FixedDeltaTime) runs
//      FixedUpdate, then the PhysicsStep hook (the physics layer's simulation and trigger
//      callbacks), then the tasks waiting for a fixed step; none while the time scale is 0
//   2. the Input hook (input events), then the PreUpdate hook (services that poll)
//   3. Start of components not yet started, then Update
//   4. tasks waiting for a frame, seconds, a condition or an instruction; due timed calls
//   5. LateUpdate
//   6. tasks waiting for the end of the frame (these run at time scale 0 too)
//   7. deferred destroys
// Every callback, task step and hook handler runs inside the exception boundary.

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TaskScheduler.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Per-world state of a layer above the core (the physics world): made on first use by
// World::Extension<T>() and destroyed with the world, after its scenes.
class WorldExtension {
public:
    virtual ~WorldExtension() = default;
};

struct TimeState {
    double time = 0.0;           // scaled game time
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world, or null.
    static World* Current();
    // Makes this world current (until another is, or this one is destroyed).
    void MakeCurrent();

    // One frame of unscaledDelta seconds (see above).
    void Step(float unscaledDelta);

    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    void SetClock(std::shared_ptr<Clock> clock);
    Clock& GetClock() const { return *clock_; }
    Random& GetRandom() { return random_; }
    // Seconds on the world's monotonic clock since the world began.
    double RealtimeSinceStartup() const { return clock_->MonotonicSeconds() - startMonotonic_; }
    TaskScheduler& Tasks() { return *tasks_; }

    // Scenes. The first, "Main", exists from the start and is active.
    Scene& ActiveScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene);
    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    // Destroys every object of the scene (OnDisable/OnDestroy run) and removes it; the
    // active scene cannot be unloaded while it is the only one.
    void UnloadScene(Scene& scene);
    std::vector<Scene*> Scenes() const;
    // Moves a root object into the scene that is never unloaded ("DontDestroyOnLoad").
    void DontDestroyOnLoad(GameObject& root);

    // Hooks into the frame for the layers that fill them (handlers run in order).
    Event<>& PhysicsStep() { return physicsStep_; }
    Event<>& Input() { return input_; }
    Event<>& PreUpdate() { return preUpdate_; }

    // The application was paused or resumed, lost or got focus, or is quitting: each
    // active and enabled component hears of it, in the frame order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Asked by the application to stop; the headless runner ends its loop on it.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Queues a destroy for the end of the frame.
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

    // Live components in the frame loop (transforms excluded).
    std::size_t FrameComponentCount() const;

    // The world's T (constructed from this world on first use).
    template <typename T>
    T& Extension()
    {
        auto& slot = extensions_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>(*this);
        }
        return static_cast<T&>(*slot);
    }
    // The world's T, or null when none was made.
    template <typename T>
    T* FindExtension() const
    {
        const auto it = extensions_.find(std::type_index(typeid(T)));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class GameObject;
    friend class Component;
    friend void DestroyImmediate(Component*);

    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void RunPendingStarts();
    // Every component whose OnEnable ran (and, if startedOnly, whose Start ran).
    template <typename F>
    void ForEachEnabled(bool startedOnly, F&& f);
    // One per-frame step (FixedUpdate, Update or LateUpdate) of every started component,
    // skipping those whose step is the do-nothing default.
    template <std::uint8_t SkipBit, void (Component::*Step)()>
    void RunFrameStep();
    void ProcessDestroys();
    void CompactFrameList();
    void DestroyAllScenes();

    TimeState time_;
    double startMonotonic_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::shared_ptr<Clock> clock_;
    Random random_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    std::vector<Component*> frameList_;  // null where a component left
    // Beside each entry of frameList_, the steps it skips (every bit where the entry is
    // null), so a pass over components that have no such step never reaches them.
    std::vector<std::uint8_t> frameSkips_;
    std::size_t frameHoles_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Event<> physicsStep_;
    Event<> input_;
    Event<> preUpdate_;
    World* previousCurrent_ = nullptr;
    // Cleared by the destructor after the scenes, so components can still reach them while
    // they are destroyed.
    std::unordered_map<std::type_index, std::unique_ptr<WorldExtension>> extensions_;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine
