#pragma once

// Scene: the root objects of one loaded scene, owned by it. The world has an active scene
// (new objects go there) and may hold others.
//
//     engine::Scene& scene = world.ActiveScene();
//     engine::GameObject* go = scene.CreateGameObject("Launcher");
//     for (engine::GameObject* root : scene.GetRootGameObjects()) { ... }

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    World& GetWorld() const { return *world_; }

    // A new active root object.
    GameObject* CreateGameObject(std::string name = "GameObject");

    std::size_t RootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t index) const { return roots_.at(index).get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    // The first object active in the hierarchy with this name, searched depth first; a name
    // with '/' is a path from a root ("Canvas/PanelContainer").
    GameObject* Find(std::string_view nameOrPath) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    Scene(World& world, std::string name);
    // Moves a root in at index (or at the end), taking ownership.
    void InsertRoot(std::unique_ptr<GameObject> root, std::size_t index);
    std::unique_ptr<GameObject> TakeRoot(GameObject& root);
    std::size_t RootIndex(const GameObject& root) const;

    World* world_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
