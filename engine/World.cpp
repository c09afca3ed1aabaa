/*
 * Runs one world's frames and owns its scenes and task scheduler. Step makes the world current,
 * advances the time state, runs the phases in a set order and carries out queued destroys last.
 * Components sit in frameList_ beside a parallel byte list of steps to skip; a removed one leaves
 * a hole until the end of a frame, so indices hold during a pass. Start calls wait in a separate
 * queue that is drained before components are stepped.
 */
#include "engine/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Scene.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World() : clock_(Clock::System()), tasks_(std::make_unique<TaskScheduler>(*this))
{
    startMonotonic_ = clock_->MonotonicSeconds();
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "Main")));
    activeScene_ = scenes_.back().get();
    // Only a world made while none is current takes the place; a later one needs MakeCurrent, or
    // is current just during its own Step.
    if (!g_current) {
        g_current = this;
    }
}

World::~World()
{
    shuttingDown_ = true;
    World* previous = g_current;
    // Code run by the teardown must find this world through Current(), even if another was current
    // before.
    g_current = this;
    tasks_->StopEverything();
    DestroyAllScenes();
    // Tasks are stopped again because destroying the scenes can run code that starts new ones.
    // Extensions go last, so that code can still reach them.
    tasks_->StopEverything();
    extensions_.clear();
    g_current = previous == this ? nullptr : previous;
}

World* World::Current() { return g_current; }

void World::MakeCurrent() { g_current = this; }

void World::SetClock(std::shared_ptr<Clock> clock)
{
    if (!clock) {
        clock = Clock::System();
    }
    clock_ = std::move(clock);
    // Real time since start restarts from the new clock's reading.
    startMonotonic_ = clock_->MonotonicSeconds() - time_.realtimeSinceStartup;
}

void World::Step(float unscaledDelta)
{
    World* previous = g_current;
    g_current = this;

    // Negative and NaN deltas count as 0. The cap below limits how many fixed steps a long frame
    // can cause; unscaledTime advances by the capped value, while realtimeSinceStartup follows the
    // clock.
    float dt = unscaledDelta > 0.0f ? unscaledDelta : 0.0f;
    if (dt > time_.maximumDeltaTime) {
        dt = time_.maximumDeltaTime;
    }
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup = clock_->MonotonicSeconds() - startMonotonic_;

    // 1. Fixed steps on the scaled time that has built up.
    RunPendingStarts();
    fixedAccumulator_ += time_.deltaTime;
    const double fixed = time_.fixedDeltaTime;
    // With a fixed step of 0.02 and frames of 1/60 s, the first frame runs no fixed step and the
    // next five run one each. The small tolerance lets a sum that rounding left just under a full
    // step still count; the reset after the loop clears the tiny negative rest.
    while (fixed > 0.0 && fixedAccumulator_ + 1e-9 >= fixed) {
        fixedAccumulator_ -= fixed;
        time_.fixedTime += fixed;
        time_.inFixedStep = true;
        RunPendingStarts();
        RunFrameStep<Component::SkipFixedUpdate, &Component::FixedUpdate>();
        physicsStep_.Invoke();
        tasks_->RunFixedStep();
        time_.inFixedStep = false;
    }
    if (fixedAccumulator_ < 0.0) {
        fixedAccumulator_ = 0.0;
    }

    // 2. Input, then the services that poll.
    input_.Invoke();
    preUpdate_.Invoke();

    // 3. Update.
    RunPendingStarts();
    RunFrameStep<Component::SkipUpdate, &Component::Update>();

    // 4. Tasks waiting on frames, seconds, conditions and instructions; timed calls.
    tasks_->RunUpdatePhase();

    // 5. LateUpdate.
    RunFrameStep<Component::SkipLateUpdate, &Component::LateUpdate>();

    // 6. End of the frame.
    tasks_->RunEndOfFrame();

    // 7. Deferred destroys.
    ProcessDestroys();
    // Slots may move only here, when no pass is going over the list.
    CompactFrameList();

    // If no world was current before, this one stays current after the step.
    g_current = previous ? previous : this;
}

template <typename F>
void World::ForEachEnabled(bool startedOnly, F&& f)
{
    // Components added during the pass wait for the next one (they have not started yet).
    const std::size_t n = frameList_.size();
    // Goes by index, since a callback may add components and make the vector reallocate.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->enabledCalled_ && !c->destroying_ && (c->started_ || !startedOnly)) {
            Guarded([&] { f(*c); });
        }
    }
}

template <std::uint8_t SkipBit, void (Component::*Step)()>
void World::RunFrameStep()
{
    // As ForEachEnabled(true, ...), in one tight loop: this runs three times a frame over
    // every component.
    // Components added during the pass wait for the next one (they have not started yet).
    const std::size_t n = frameList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Holes carry 0xFF and are skipped here too, which is why the pointer below needs no null
        // check.
        if (frameSkips_[i] & SkipBit) {
            continue;
        }
        Component* c = frameList_[i];
        if (c->skipSteps_ & SkipBit) {
            // The do-nothing default ran last time: note it beside the list.
            frameSkips_[i] |= SkipBit;
            continue;
        }
        if (c->enabledCalled_ && c->started_ && !c->destroying_) {
            Guarded([c] { (c->*Step)(); });
        }
    }
}

void World::SendApplicationPause(bool paused)
{
    ForEachEnabled(false, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused)
{
    ForEachEnabled(false, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit()
{
    ForEachEnabled(false, [](Component& c) { c.OnApplicationQuit(); });
}

void World::Register(Component& c)
{
    // SIZE_MAX marks a component without a slot, so registering twice has no effect.
    if (!c.hasFrameCallbacks_ || c.frameSlot_ != SIZE_MAX) {
        return;
    }
    c.frameSlot_ = frameList_.size();
    frameList_.push_back(&c);
    frameSkips_.push_back(c.skipSteps_);
}

void World::Unregister(Component& c)
{
    if (c.frameSlot_ == SIZE_MAX) {
        return;
    }
    if (c.frameSlot_ < frameList_.size() && frameList_[c.frameSlot_] == &c) {
        // The slot is emptied rather than erased: erasing would shift later components under a
        // running pass.
        frameList_[c.frameSlot_] = nullptr;
        frameSkips_[c.frameSlot_] = 0xFF;
        ++frameHoles_;
    }
    c.frameSlot_ = SIZE_MAX;
}

void World::CompactFrameList()
{
    if (frameHoles_ == 0) {
        return;
    }
    // Packs in place and keeps the order: [A, null, C] becomes [A, C], and C's slot goes from 2 to
    // 1. The write position never passes the read position, so no unread entry is lost.
    std::size_t out = 0;
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        if (Component* c = frameList_[i]) {
            c->frameSlot_ = out;
            frameSkips_[out] = frameSkips_[i];
            frameList_[out++] = c;
        }
    }
    frameList_.resize(out);
    frameSkips_.resize(out);
    frameHoles_ = 0;
}

std::size_t World::FrameComponentCount() const { return frameList_.size() - frameHoles_; }

void World::QueueStart(Component& c)
{
    if (!c.started_ && !c.pendingStart_ && c.hasFrameCallbacks_) {
        c.pendingStart_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void World::RunPendingStarts()
{
    // Start may add components whose Start then runs in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) {
            continue;
        }
        // Cleared before the checks, so a component that is disabled now can be queued again
        // later.
        c->pendingStart_ = false;
        if (c->started_ || !c->enabledCalled_ || c->destroying_) {
            continue;
        }
        // Set before the call, so that QueueStart during Start does not queue it a second time.
        c->started_ = true;
        Guarded([&] { c->Start(); });
    }
    pendingStarts_.clear();
}

void World::QueueDestroy(GameObject& object) { destroyObjects_.emplace_back(&object); }

void World::QueueDestroy(Component& component) { destroyComponents_.emplace_back(&component); }

void World::ProcessDestroys()
{
    // OnDestroy may destroy more; those go in this frame too.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The list is taken out first because destroying can append to the member. The outer loop
        // picks up those additions, and components go before objects in each round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            DestroyImmediate(ref.Get());
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            DestroyImmediate(ref.Get());
        }
    }
}

void World::SetActiveScene(Scene& scene)
{
    if (&scene.GetWorld() != this) {
        throw std::logic_error("SetActiveScene with another world's scene");
    }
    activeScene_ = &scene;
}

Scene& World::CreateScene(std::string name)
{
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name))));
    return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const
{
    // Scenes are searched in order of creation; with equal names the oldest is returned.
    for (const auto& s : scenes_) {
        if (s->Name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::Scenes() const
{
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        out.push_back(s.get());
    }
    return out;
}

void World::UnloadScene(Scene& scene)
{
    // A replacement is chosen before anything is destroyed, so the throw leaves the scene whole
    // and code run by the destroys finds a different active scene. The scene for kept objects does
    // not qualify.
    if (&scene == activeScene_) {
        Scene* other = nullptr;
        for (const auto& s : scenes_) {
            if (s.get() != &scene && s.get() != dontDestroyScene_) {
                other = s.get();
                break;
            }
        }
        if (!other) {
            throw std::logic_error("the only scene cannot be unloaded");
        }
        activeScene_ = other;
    }
    // The count is read again each time, because destroying one root may change the list.
    while (scene.RootCount() > 0) {
        DestroyImmediate(scene.GetRoot(scene.RootCount() - 1));
    }
    if (&scene == dontDestroyScene_) {
        dontDestroyScene_ = nullptr;
    }
    // This frees the scene, so the caller's reference is dead afterwards.
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; }),
                  scenes_.end());
}

void World::DontDestroyOnLoad(GameObject& root)
{
    // Only roots can be kept; a child stays with its parent.
    if (root.parent_) {
        return;
    }
    if (!dontDestroyScene_) {
        // The scene is made on first use. The raw pointer survives growth of scenes_, which holds
        // unique_ptrs.
        dontDestroyScene_ = &CreateScene("DontDestroyOnLoad");
    }
    if (root.scene_ == dontDestroyScene_) {
        return;
    }
    auto owned = root.scene_->TakeRoot(root);
    dontDestroyScene_->InsertRoot(std::move(owned), dontDestroyScene_->RootCount());
}

void World::DestroyAllScenes()
{
    for (const auto& s : scenes_) {
        while (s->RootCount() > 0) {
            DestroyImmediate(s->GetRoot(s->RootCount() - 1));
        }
    }
    scenes_.clear();
    activeScene_ = nullptr;
}

}  // namespace engine
