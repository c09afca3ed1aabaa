#pragma once

// The base of everything in a scene (GameObject, Component). An Object carries an instance
// id and the lifetime flag that weak handles (Ref<T>) watch, and the destroy operations:
//
//     engine::Destroy(go);            // at the end of the current frame; it works until then
//     engine::Destroy(go, 2.0f);      // after two seconds of game time
//     engine::DestroyImmediate(go);   // now (tests and templates)

#include <memory>

#include "engine/Ref.h"

namespace engine {

class GameObject;
class Component;

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return id_; }
    // False once destroyed; a live Object can be marked for a deferred destroy.
    bool IsAlive() const { return life_->alive; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    friend class GameObject;
    friend class World;
    friend void DestroyImmediate(Component*);
    friend const std::shared_ptr<detail::Lifetime>& detail::LifetimeOf(const Object&);
    std::shared_ptr<detail::Lifetime> life_;
    int id_;
};

// Deferred to the end of the current frame (or after delaySeconds of game time).
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component, float delaySeconds = 0.0f);
// At once, with OnDisable/OnDestroy run before it returns.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// The same through a handle (nothing happens when it is empty).
template <typename T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f)
{
    Destroy(ref.Get(), delaySeconds);
}
template <typename T>
void DestroyImmediate(const Ref<T>& ref)
{
    DestroyImmediate(ref.Get());
}

}  // namespace engine
