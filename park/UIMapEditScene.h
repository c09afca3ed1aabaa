#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class CameraPlaceHolder;
class DragScene;
class GameApplication;
class MeEditParkingMapScene;
class MeParkingMapScene;
namespace engine {
class Transform;
}

// The park scene's root, kept in GameDataManager.scene while the park hub is shown: two
// views of the park (the player's own and the editor's), the park light, the camera rig and
// the tap test that turns a touch on the park into a building menu, a car menu or, in the
// editor, a car choice.
class UIMapEditScene : public engine::Component {
public:
    engine::Ref<MeParkingMapScene> scriptUIMainScene;
    engine::Ref<MeEditParkingMapScene> scriptUIBianJiScene;
    engine::Ref<engine::Transform> lightParent;
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<DragScene> dragScene;
    GameApplication* game = nullptr;
    bool isInitLight = false;
    bool isMainScene = false;

    static constexpr float TapRayLength = 9999.0f;

    void ShowMainScene(GameApplication* game);
    void ShowMainSceneByClosedUIBianJi();
    void ShowBianJiScene(GameApplication* game);
    void DragSceneCamera();
    void ShowLight(bool on);
    void OnHide();

    void Update() override;

private:
    void LoadLight();
    void Tap(const engine::Vector2& screenPoint);
};
