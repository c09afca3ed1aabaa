/*
 * Gives each object its id and a shared alive flag, and carries out the destroy calls. Destroy
 * hands the target to the world's queue, at once or from a timed call, while DestroyImmediate on a
 * component runs its callbacks, stops its tasks, unregisters it and frees it before returning.
 */
#include "engine/Object.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HierarchyVersion.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {
namespace {
// A plain int, so objects are to be constructed on one thread at a time.
int g_nextInstanceId = 1;
}

const std::shared_ptr<detail::Lifetime>& detail::LifetimeOf(const Object& object) { return object.life_; }

Object::Object() : life_(std::make_shared<detail::Lifetime>()), id_(g_nextInstanceId++) {}

// Whoever shares life_ can still read the flag after the object's memory is gone.
Object::~Object() { life_->alive = false; }

void Destroy(GameObject* object, float delaySeconds)
{
    if (!object || !object->IsAlive()) {
        return;
    }
    if (delaySeconds > 0.0f) {
        // The object may be destroyed during the delay, so the call captures a handle and does
        // nothing once that is empty.
        Ref<GameObject> ref(object);
        object->GetWorld().Tasks().AddTimedCall(object, nullptr, [ref] {
            if (GameObject* o = ref.Get()) {
                o->GetWorld().QueueDestroy(*o);
            }
        }, delaySeconds, 0.0);
        return;
    }
    object->GetWorld().QueueDestroy(*object);
}

void Destroy(Component* component, float delaySeconds)
{
    if (!component || !component->IsAlive()) {
        return;
    }
    World& world = component->GetGameObject()->GetWorld();
    if (delaySeconds > 0.0f) {
        Ref<Component> ref(component);
        world.Tasks().AddTimedCall(component, nullptr, [ref] {
            if (Component* c = ref.Get()) {
                c->GetGameObject()->GetWorld().QueueDestroy(*c);
            }
        }, delaySeconds, 0.0);
        return;
    }
    world.QueueDestroy(*component);
}

void DestroyImmediate(GameObject* object)
{
    if (object && object->IsAlive()) {
        object->DestroyNow();
    }
}

void DestroyImmediate(Component* component)
{
    if (!component || !component->IsAlive() || component->destroying_) {
        // The component stays alive while its callbacks run, so destroying_ is what turns away a
        // repeated call from inside OnDisable or OnDestroy.
        return;
    }
    if (dynamic_cast<Transform*>(component)) {
        LogError("A transform cannot be destroyed on its own; destroy its object instead.");
        return;
    }
    component->destroying_ = true;
    Ref<GameObject> go(component->gameObject_);
    World& world = go->GetWorld();
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        Guarded([&] { component->OnDisable(); });
    }
    world.Tasks().StopAll(*component);
    world.Tasks().CancelTimedCalls(component);
    if (go && component->awoken_) {
        Guarded([&] { component->OnDestroy(); });
    }
    // OnDestroy may have destroyed the whole object, this component with it.
    if (!go) {
        return;
    }
    // OnDestroy can start new tasks, so they are stopped a second time.
    world.Tasks().StopAll(*component);
    world.Unregister(*component);
    component->MarkDestroyed();
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            // Moved out before the erase, so the destructor runs only at the break, when the list
            // and the hierarchy count are already up to date.
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
            detail::HierarchyChanged();
            break;
        }
    }
}

}  // namespace engine
