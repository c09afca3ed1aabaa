#pragma once

// Component: a piece of behaviour attached to one GameObject. Derive from it and override
// the callbacks you need; the engine calls them in this order:
//
//   Awake       once, when the component exists on an active object (inside AddComponent or
//               the activation / instantiation that makes its object active)
//   OnEnable    each time it becomes enabled on an active object
//   Start       once, before its first Update (or FixedUpdate)
//   FixedUpdate every fixed step (0.02 s of game time; none while the time scale is 0)
//   Update      every frame; LateUpdate after every Update and the frame's tasks
//   OnDisable   when disabled, its object deactivated, or before OnDestroy
//   OnDestroy   once, when destroyed (only if Awake ran)
//
// Tasks (C++20 coroutines returning engine::Task) run on a component:
//
//     engine::Task Blink() { while (true) { Toggle(); co_await engine::WaitForSeconds(0.5f); } }
//     void Start() override { blink_ = StartCoroutine(Blink()); }
//
// They stop when the component is destroyed or its object deactivated, or by StopCoroutine.
// Timed calls (Invoke) are dropped when the component is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    // The name, tag and layer are those of the object.
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Lookups on the same object, as GameObject's.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Starts a task on this component; its first step runs before this returns. On an
    // inactive object nothing starts (an error is logged) and the handle is empty.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Calls fn after delaySeconds of game time (in the frame's task phase), or every
    // repeatRate seconds after that. Returns an id for CancelInvoke.
    std::uint64_t Invoke(std::function<void()> fn, float delaySeconds);
    std::uint64_t InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatRate);
    void CancelInvoke(std::uint64_t id);
    void CancelInvoke();  // all of this component's timed calls
    bool IsInvoking() const;

    // Callbacks (see the order above).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop calls these for every live component each frame. The defaults do
    // nothing but note that the component has no such step, and the loop skips it from
    // then on; an override never calls them.
    virtual void FixedUpdate() { skipSteps_ |= SkipFixedUpdate; }
    virtual void Update() { skipSteps_ |= SkipUpdate; }
    virtual void LateUpdate() { skipSteps_ |= SkipLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application events, sent to active and enabled components (World::SendApplicationPause...).
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Physics trigger callbacks, run after each fixed step by the physics layer.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}

    World& GetWorld() const;

private:
    friend class GameObject;
    friend class World;
    friend class TaskScheduler;
    friend void DestroyImmediate(Component*);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;   // OnEnable ran and OnDisable has not yet
    bool pendingStart_ = false;
    bool destroying_ = false;
    bool hasFrameCallbacks_ = true;  // false for transforms: they never enter the frame loop
    // The per-frame steps found to be the do-nothing defaults.
    static constexpr std::uint8_t SkipFixedUpdate = 1;
    static constexpr std::uint8_t SkipUpdate = 2;
    static constexpr std::uint8_t SkipLateUpdate = 4;
    std::uint8_t skipSteps_ = 0;
    std::size_t frameSlot_ = SIZE_MAX;
    std::vector<std::shared_ptr<detail::TaskState>> tasks_;
};

namespace detail {

// dynamic_cast<T*> of a component, with the answer kept per concrete type: a concrete type
// either always is a T or never is, and the frame loop, the physics layer and the game ask the
// same few questions of the same few types many times a step. Only a concrete type met for
// the first time (or one left out of a full table) pays for the cast.
template <typename T>
T* ComponentCast(Component* c)
{
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            bool match = false;
        };
        // Open addressing: a look-up goes on from its home slot to the next until it finds
        // its type or an empty slot, so a few types that hash alike do not evict each other.
        constexpr std::size_t Slots = 32;
        static thread_local Slot slots[Slots];
        const std::type_info* type = &typeid(*c);
        // Type descriptors sit close together in memory: a multiplicative hash spreads them.
        const auto hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
        const std::size_t home = static_cast<std::size_t>(hash >> 59);
        Slot* found = nullptr;
        for (std::size_t i = 0; i < Slots; ++i) {
            Slot& s = slots[(home + i) % Slots];
            if (s.type == type || !s.type) {
                found = &s;
                break;
            }
        }
        if (!found || !found->type) {
            T* t = dynamic_cast<T*>(c);
            Slot& slot = found ? *found : slots[home];  // a full table gives up its home slot
            slot.type = type;
            slot.match = t != nullptr;
            return t;
        }
        const Slot& slot = *found;
        if (!slot.match) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);  // an interface beside Component: a cross-cast
        }
    }
}

}  // namespace detail

}  // namespace engine

// The lookups above are defined in GameObject.h, after GameObject.
#include "engine/GameObject.h"
