/*
 * Owns a tree of objects with their components and runs the activation and destruction callbacks
 * over it. Each object keeps its own switch in activeSelf_ and the result with its ancestors in
 * activeInHierarchy_; PropagateActive carries a change down. Callbacks may change or free parts of
 * the tree, so the walks that run them go over Ref snapshots and check state again between calls.
 * Destruction keeps a fixed order: deactivate, flag the tree, run OnDestroy, mark everything
 * destroyed, then detach and free.
 */
#include "engine/GameObject.h"

#include <atomic>
#include <stdexcept>

#include "engine/Guard.h"
#include "engine/HierarchyVersion.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {
namespace {

// Handles to a list's members: callbacks may change the list while it is walked.
template <typename T>
std::vector<Ref<T>> Snapshot(const std::vector<std::unique_ptr<T>>& list)
{
    std::vector<Ref<T>> refs;
    refs.reserve(list.size());
    for (const auto& item : list) {
        refs.emplace_back(item.get());
    }
    return refs;
}

std::atomic<std::uint64_t> g_hierarchyVersion{1};

}  // namespace

std::uint64_t detail::HierarchyVersion() { return g_hierarchyVersion.load(std::memory_order_relaxed); }
void detail::HierarchyChanged() { g_hierarchyVersion.fetch_add(1, std::memory_order_relaxed); }

GameObject::GameObject(World& world, std::string name, ConstructKey) : world_(&world), name_(std::move(name))
{
    // The transform is set up by hand and never registered with the world. Being marked awoken it
    // gets no Awake, and without frame callbacks RunDestroyCallbacks gives it no OnDestroy.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->hasFrameCallbacks_ = false;
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject()
{
    // Children and components go first, while this object is still whole.
    children_.clear();
    for (auto& c : components_) {
        // After DestroyNow the components are already unregistered and marked; this serves objects
        // freed without it, such as those dropped with their owner.
        if (c->IsAlive()) {
            world_->Unregister(*c);
        }
    }
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::Make(World& world, std::string name)
{
    return std::make_unique<GameObject>(world, std::move(name), ConstructKey{});
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    if (parent) {
        GameObject* p = parent->GetGameObject();
        auto go = Make(p->GetWorld(), std::move(name));
        GameObject* raw = go.get();
        raw->parent_ = p;
        // Copied without PropagateActive: a new object holds only its transform, so there is no
        // callback to run.
        raw->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(go));
        return raw;
    }
    World* world = World::Current();
    if (!world) {
        throw std::logic_error("GameObject::Create needs a current world");
    }
    return world->ActiveScene().CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    World* world = World::Current();
    if (!world) {
        return nullptr;
    }
    for (Scene* scene : world->Scenes()) {
        if (GameObject* go = scene->Find(nameOrPath)) {
            return go;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> out;
    World* world = World::Current();
    if (!world) {
        return out;
    }
    for (Scene* scene : world->Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->VisitDepthFirst(false, [&](const GameObject& go) {
                if (go.tag_ == tag) {
                    out.push_back(const_cast<GameObject*>(&go));
                }
                return true;
            });
        }
    }
    return out;
}

Scene* GameObject::GetScene() const
{
    // The scene is read from the root alone, so a child's answer follows whatever tree it hangs
    // in.
    const GameObject* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return root->scene_;
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Under an inactive parent, switching this object on gives want = false, which equals the
    // current state: only activeSelf_ changes, and the callbacks wait for the parent.
    const bool want = (parent_ ? parent_->activeInHierarchy_ : true) && activeSelf_;
    if (want != activeInHierarchy_ && !destroying_) {
        PropagateActive(want);
    }
}

void GameObject::PropagateActive(bool active)
{
    activeInHierarchy_ = active;
    for (const auto& ref : Snapshot(components_)) {
        // A callback may have changed this object's state again; that change wins.
        if (activeInHierarchy_ != active) {
            return;
        }
        if (Component* c = ref.Get()) {
            if (active) {
                ActivateComponent(*c);
            } else {
                DeactivateComponent(*c);
            }
        }
    }
    for (const auto& ref : Snapshot(children_)) {
        if (activeInHierarchy_ != active) {
            return;
        }
        GameObject* child = ref.Get();
        // An earlier callback may have destroyed this child or moved it to another parent, whose
        // state then decides.
        if (!child || child->parent_ != this) {
            continue;
        }
        // A child with its own switch off stays inactive when the parent comes on, and its subtree
        // is not visited.
        const bool want = activeInHierarchy_ && child->activeSelf_;
        if (child->activeInHierarchy_ != want) {
            child->PropagateActive(want);
        }
    }
}

void GameObject::ActivateComponent(Component& c)
{
    if (c.destroying_) {
        return;
    }
    // Awake may destroy this component or deactivate the object; the handle lets the check below
    // notice that before c is read again.
    Ref<Component> ref(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded([&] { c.Awake(); });
    }
    if (!ref || !activeInHierarchy_ || c.destroying_) {
        return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        world_->QueueStart(c);
        Guarded([&] { c.OnEnable(); });
    }
}

void GameObject::DeactivateComponent(Component& c)
{
    // OnDisable answers only an OnEnable that ran, so a component that was never enabled gets
    // none.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded([&] { c.OnDisable(); });
    }
    // Tasks stop with their object's deactivation, even those of a disabled component.
    if (c.IsAlive()) {
        world_->Tasks().StopAll(c);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component)
{
    if (!component) {
        throw std::invalid_argument("AddComponent of a null component");
    }
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // A transform subtype (a UI rect) takes the old transform's place and pose.
        t->hasFrameCallbacks_ = false;
        t->awoken_ = true;
        // What the subtree kept of its world pose was made through the old transform.
        transform_->LocalChanged();
        // The pose must be copied before the loop below, which frees the old transform.
        t->CopyPoseFrom(*transform_);
        for (auto& slot : components_) {
            if (slot.get() == transform_) {
                // Handles to the old transform turn empty here; the new one takes the same slot,
                // so the component order stays as it was.
                slot->MarkDestroyed();
                std::unique_ptr<Component> old = std::move(slot);
                slot = std::move(component);
                break;
            }
        }
        transform_ = t;
        detail::HierarchyChanged();
        return raw;
    }
    components_.push_back(std::move(component));
    detail::HierarchyChanged();
    world_->Register(*raw);
    // On an inactive object Awake is left to the first activation, through PropagateActive.
    if (activeInHierarchy_ && !destroying_) {
        ActivateComponent(*raw);
    }
    return raw;
}

void GameObject::SetDestroyingTree()
{
    // The whole tree is flagged before the first OnDestroy, so a callback can neither reactivate
    // part of it, nor wake a component it adds, nor start a second DestroyNow on a flagged object.
    destroying_ = true;
    for (auto& c : components_) {
        c->destroying_ = true;
    }
    for (auto& child : children_) {
        child->SetDestroyingTree();
    }
}

void GameObject::RunDestroyCallbacks()
{
    for (const auto& ref : Snapshot(components_)) {
        if (Component* c = ref.Get()) {
            world_->Tasks().StopAll(*c);
            world_->Tasks().CancelTimedCalls(c);
            // Transforms are marked awoken too, so the second test is what keeps them out.
            if (c->awoken_ && c->hasFrameCallbacks_) {
                Guarded([&] { c->OnDestroy(); });
            }
        }
    }
    for (const auto& ref : Snapshot(children_)) {
        if (GameObject* child = ref.Get()) {
            child->RunDestroyCallbacks();
        }
    }
}

void GameObject::MarkTreeDestroyed()
{
    detail::HierarchyChanged();
    for (auto& child : children_) {
        child->MarkTreeDestroyed();
    }
    // Runs after all OnDestroy calls, so those callbacks still find live handles throughout the
    // tree. Tasks are stopped once more because a callback may have started new ones.
    for (auto& c : components_) {
        world_->Tasks().StopAll(*c);
        world_->Unregister(*c);
        c->MarkDestroyed();
    }
    MarkDestroyed();
}

void GameObject::DestroyNow()
{
    if (destroying_) {
        return;
    }
    Ref<GameObject> self(this);
    // First OnDisable down the tree (as a deactivation would), then OnDestroy.
    if (activeInHierarchy_) {
        PropagateActive(false);
    }
    // An OnDisable may have destroyed this object already. The handle is tested first because
    // destroying_ cannot be read once the object is freed.
    if (!self || destroying_) {
        return;
    }
    SetDestroyingTree();
    RunDestroyCallbacks();
    // An OnDestroy may destroy the parent, which frees this object along with it.
    if (!self) {
        return;
    }
    MarkTreeDestroyed();
    // Ownership is moved out before the list entry is erased, so the destructors run only after
    // the parent's list is whole again. With neither parent nor scene this stays empty, and the
    // object is marked but not freed here.
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        auto& list = parent_->children_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == this) {
                owned = std::move(*it);
                list.erase(it);
                break;
            }
        }
    } else if (scene_) {
        owned = scene_->TakeRoot(*this);
    }
    // owned goes out of scope here and frees the tree.
}

}  // namespace engine
