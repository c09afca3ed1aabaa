#pragma once

#include <map>
#include <string>

#include "app/Delegates.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/tween/Tween.h"

class GameApplication;
namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// The car shop's 3D scene behind the screen: the shop's box on its stand, the idle camera
// swing, the drag that turns the camera, and the box opening that shows the drawn car.
class IUICarShopScene : public engine::Component {
public:
    static constexpr const char* ScenePath = "Assets/ResourcesDynamic/Prefab/CarBox/Scene_UICar.prefab";
    static constexpr const char* LightPath = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uicar_box.prefab";
    static constexpr const char* OpenClip = "Take 001";
    static constexpr float DragMin = 0.0f;
    static constexpr float DragMax = 15.0f;

    GameApplication* game = nullptr;
    std::map<std::string, engine::Ref<engine::GameObject>> carBoxDic;
    engine::Ref<engine::Transform> _cameraContainer;
    engine::Ref<engine::Transform> _smokeEffect;
    engine::Ref<engine::RectTransform> _boxCarParentTrans;
    engine::Ref<engine::RectTransform> _carStand;
    engine::Ref<engine::GameObject> _KaiXiangDongHuaAnimObj;
    engine::Ref<engine::GameObject> _carShown;
    bool IsDragCamera = true;
    bool IsPlayAnim = false;
    int _min = 0;
    int _max = 20;
    float new_speed = 3.0f;
    VoidDelegate _Func;

    void Clear();
    void Load();
    void ShowCarBox(const std::string& path);
    void onBuyCarSucc(int carId, VoidDelegate func);
    void RotateCamera(const engine::Vector2& delta);
    void EndDrag() { IsDragCamera = false; }

    void Update() override;
    float Yaw() const;

private:
    void ShowCar(int carId);
    void Swing(float to);
    engine::Task Opening();

    engine::Coroutine opening_;
    engine::TweenRef swing_;
};
