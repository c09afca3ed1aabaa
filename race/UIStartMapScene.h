#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
struct Maps;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The 3D backdrop of the stage selection and the start screen: one stage with the player's
// selected car standing on its start point, seen by the backdrop's own camera rig. Each
// stage is built once and kept; showing it again only switches it on.
class UIStartMapScene : public engine::Component {
public:
    engine::Ref<engine::Transform> parentTrans;  // template: parent of the stages, car and light
    engine::Ref<engine::Transform> CamParent;    // template: the camera rig
    engine::Ref<engine::Transform> Cam;          // template: the camera, a child of CamParent
    engine::Ref<engine::GameObject> usedCarObj;
    std::map<int32_t, engine::Ref<engine::GameObject>> dic;  // stage id -> its instance

    void Awake() override { dic.clear(); }

    void LoadLight(GameApplication* game, const std::string& path);
    void LoadMap(GameApplication* game, const std::shared_ptr<Maps>& map);
    // The main camera renders to the screen again.
    void OnHide();
};
