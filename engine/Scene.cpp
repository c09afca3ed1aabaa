/*
 * Keeps a scene's root objects in an ordered list that owns them, and finds objects by name or
 * path. Ownership enters the list through InsertRoot and leaves through TakeRoot, and both update
 * the object's scene pointer along with it. The raw pointers handed out do not keep their objects
 * alive.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string name)
{
    auto go = GameObject::Make(*world_, std::move(name));
    GameObject* raw = go.get();
    raw->activeInHierarchy_ = true;
    InsertRoot(std::move(go), roots_.size());
    return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) {
        out.push_back(r.get());
    }
    return out;
}

GameObject* Scene::Find(std::string_view nameOrPath) const
{
    if (nameOrPath.empty()) {
        return nullptr;
    }
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (slash == 0) {
            path.remove_prefix(1);
        }
        // For "/Canvas/Panel" the leading slash is already gone, so rootName is "Canvas" and rest
        // is "Panel". For "Canvas/" rest is empty and the root itself is the match.
        const auto cut = path.find('/');
        const std::string_view rootName = path.substr(0, cut);
        const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        for (const auto& r : roots_) {
            if (r->Name() != rootName) {
                continue;
            }
            GameObject* found = r.get();
            if (!rest.empty()) {
                Transform* t = r->GetTransform()->Find(rest);
                found = t ? t->GetGameObject() : nullptr;
            }
            // Roots may share a name, so a missing or inactive match moves on to the next root
            // instead of ending the search.
            if (found && found->ActiveInHierarchy()) {
                return found;
            }
        }
        return nullptr;
    }
    for (const auto& r : roots_) {
        GameObject* found = nullptr;
        r->VisitDepthFirst(false, [&](const GameObject& go) {
            if (go.Name() == nameOrPath) {
                found = const_cast<GameObject*>(&go);
                return false;
            }
            return true;
        });
        if (found) {
            return found;
        }
    }
    return nullptr;
}

void Scene::InsertRoot(std::unique_ptr<GameObject> root, std::size_t index)
{
    root->parent_ = nullptr;
    root->scene_ = this;
    // An insert position beyond end() is undefined, so a larger index appends: with 3 roots, index
    // 9 becomes 3.
    if (index > roots_.size()) {
        index = roots_.size();
    }
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& root)
{
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &root) {
            // Ownership moves out before the erase, which would otherwise destroy the object.
            std::unique_ptr<GameObject> owned = std::move(*it);
            roots_.erase(it);
            owned->scene_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

std::size_t Scene::RootIndex(const GameObject& root) const
{
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == &root) {
            return i;
        }
    }
    // The root count means "not found"; passed on to InsertRoot, it appends.
    return roots_.size();
}

}  // namespace engine
