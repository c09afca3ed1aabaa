#pragma once

// GameObject: a node of a scene. It owns its Transform, its components and its children,
// and carries a name, a tag, a layer and an active flag.
//
//     engine::GameObject* car = engine::GameObject::Create("Car");            // in the active scene
//     engine::GameObject* wheel = engine::GameObject::Create("Wheel", car->GetTransform());
//     auto* driver = car->AddComponent<CarDriver>();   // Awake and OnEnable run before it returns
//     wheel->SetActive(false);                          // OnDisable; its tasks stop
//
// Hold objects you keep with engine::Ref<GameObject>: it reads as empty once destroyed.
// To build a whole tree before any Awake runs (instantiating a template), create its root,
// SetActive(false) at once, build and wire the tree, then SetActive(true): Awake and
// OnEnable then run down the tree, object by object.
// Lookups honour inheritance (as dynamic_cast does), so interfaces can be looked up too.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Scene;
class Transform;
class World;

class GameObject : public Object {
public:
    // A new active object at the root of the current world's active scene, or under parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name; a name with '/' is a path from a root object.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Made only through Create or Scene::CreateGameObject.
    struct ConstructKey {
    private:
        friend class GameObject;
        ConstructKey() = default;
    };
    GameObject(World& world, std::string name, ConstructKey);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* GetTransform() const { return transform_; }
    Scene* GetScene() const;
    World& GetWorld() const { return *world_; }

    // Adds a component built from args. On an active object its Awake (and OnEnable when
    // enabled) run before this returns. A Transform subtype replaces the object's transform,
    // keeping its place in the hierarchy and its local pose.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AddComponent(std::unique_ptr<Component>(std::move(owned)));
        return raw;
    }
    // The same for a component made elsewhere (the template loader's registry).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (auto* t = detail::ComponentCast<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = detail::ComponentCast<T>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    // This object, then its descendants depth first; inactive objects only on request.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) {
                out.push_back(t);
            }
            return true;
        });
        return out;
    }
    // This object, then its ancestors; inactive objects only on request.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* go = this; go; go = go->parent_) {
            if (includeInactive || go->activeInHierarchy_) {
                if (T* t = go->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (const GameObject* go = this; go; go = go->parent_) {
            if (includeInactive || go->activeInHierarchy_) {
                for (T* t : go->GetComponents<T>()) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }

    std::size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const { return components_.at(index).get(); }

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class Component;
    friend void Destroy(GameObject*, float);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);


    template <typename F>
    bool VisitDepthFirst(bool includeInactive, F&& f) const
    {
        if (!includeInactive && !activeInHierarchy_) {
            return true;
        }
        if (!f(*this)) {
            return false;
        }
        for (const auto& child : children_) {
            if (!child->VisitDepthFirst(includeInactive, f)) {
                return false;
            }
        }
        return true;
    }

    // Runs Awake/OnEnable (becoming active) or OnDisable (becoming inactive) down the tree.
    void PropagateActive(bool active);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void DestroyNow();
    void RunDestroyCallbacks();
    void MarkTreeDestroyed();
    void SetDestroyingTree();
    static std::unique_ptr<GameObject> Make(World& world, std::string name);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;  // null for a scene root
    Scene* scene_ = nullptr;        // set on roots; children ask their root
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
