#pragma once

#include <memory>
#include <string>

class GameApplication;
namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// Small helpers the park's scene components share.
namespace ParkSceneTools {

// Asset keys of the park's shared models.
inline constexpr const char* LightKey = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";
inline constexpr const char* CommonBaseKey = "Assets/ResourcesDynamic/Prefab/Slots/SM_Prop_Crate_01_Top.prefab";
inline constexpr const char* SpecialBaseKey =
    "Assets/ResourcesDynamic/Prefab/Slots/SM_Env_Port_Drydock_Small_Corner_01.prefab";
inline constexpr const char* SceneKey = "Assets/ResourcesDynamic/Panels/ParkingMapScene.prefab";

// The template cached under key, or none (logged: content the park expects is missing).
std::shared_ptr<engine::Template> Cached(GameApplication* game, const std::string& key);
// An instance of the cached template under parent with local position zero, no rotation and
// scale one; none when the template is missing.
engine::GameObject* Place(GameApplication* game, const std::string& key, engine::Transform* parent);
// Tags the object and every descendant.
void SetTag(engine::GameObject* go, const std::string& tag);
// Puts the object under parent at local zero, no rotation, scale one.
void ResetUnder(engine::GameObject* go, engine::Transform* parent);

}  // namespace ParkSceneTools
