/*
 * Shows the shop's boxes and plays the opening of one when a car is bought. ShowCarBox keeps one
 * box per path and makes one active, and onBuyCarSucc puts the car on the stand and starts
 * Opening, which calls the given function near its end. Meanwhile Update swings the camera between
 * two yaw limits unless a drag or an opening holds it back. The owner must set game after Clear
 * and before Load, as each asset is fetched through it.
 */
#include "cars/IUICarShopScene.h"

#include <algorithm>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "data/config/ConfigRows.h"
#include "data/config/CarDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "race/CarMaterials.h"
#include "ui/widgets/UITools.h"

namespace {

// A copy of a cached template under a parent, at rest.
engine::GameObject* Place(GameApplication* game, const std::string& path, engine::Transform* parent)
{
    auto t = game && game->assetsManager ? game->assetsManager->GetLoadedAsset<engine::Template>(path) : nullptr;
    // An asset that is not loaded yet or a missing parent gives null; nothing is loaded here, so
    // callers must test the result.
    if (!t || !parent) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*t, parent);
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    go->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    return go;
}

// Yaw in -180..180, so a camera swung a little left of zero reads as below the minimum.
float SignedYaw(const engine::Transform& t)
{
    // Euler angles can come back as 0 to 360: a reading of 350 becomes -10, while 180 stays 180.
    float y = t.LocalEulerAngles().y;
    while (y > 180.0f) {
        y -= 360.0f;
    }
    return y;
}

}  // namespace

// Also drops game, so the owner has to assign it again before Load or ShowCarBox can place
// anything.
void IUICarShopScene::Clear()
{
    game = nullptr;
    carBoxDic.clear();
    UITools::SetActive(_smokeEffect.Get(), false);
    IsDragCamera = false;
    IsPlayAnim = false;
}

void IUICarShopScene::Load()
{
    // Falls back to the scene's own root when the inner node is missing, so the backdrop is still
    // placed.
    engine::Transform* sceneParent = GetGameObject()->GetTransform()->Find("scene_shop/scene");
    Place(game, ScenePath, sceneParent ? sceneParent : GetGameObject()->GetTransform());
    if (_boxCarParentTrans) {
        if (engine::GameObject* light = Place(game, LightPath, _boxCarParentTrans.Get())) {
            light->SetName("light_uicar_box");
        }
    }
}

void IUICarShopScene::ShowCarBox(const std::string& path)
{
    // Cleared first, so that when the path has no box and none can be placed, the previous box is
    // not taken for the current one.
    _KaiXiangDongHuaAnimObj = nullptr;
    for (auto& [key, box] : carBoxDic) {
        if (box) {
            box->SetActive(key == path);
            if (key == path) {
                _KaiXiangDongHuaAnimObj = box;
            }
        }
    }
    if (_KaiXiangDongHuaAnimObj) {
        return;
    }
    engine::GameObject* box = Place(game, path, _boxCarParentTrans ? _boxCarParentTrans.Get() : nullptr);
    if (!box) {
        return;
    }
    // Place has just reset rotation and scale, so the box's own turn and size must be set after
    // it.
    box->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    box->GetTransform()->SetLocalScale({1.4f, 1.4f, 1.4f});
    box->SetActive(true);
    _KaiXiangDongHuaAnimObj = box;
    carBoxDic[path] = box;
}

void IUICarShopScene::onBuyCarSucc(int carId, VoidDelegate func)
{
    // Stored before the coroutine starts, as Opening reads it only when its waits are over.
    _Func = std::move(func);
    UITools::SetActive(_smokeEffect.Get(), false);
    ShowCar(carId);
    if (_KaiXiangDongHuaAnimObj) {
        if (auto* anim = _KaiXiangDongHuaAnimObj->GetComponent<engine::Animation>()) {
            anim->Play(OpenClip);
        }
    }
    // Stops an opening still in progress, so two never run together and the new function is not
    // called early by the old one.
    if (opening_.IsRunning()) {
        StopCoroutine(opening_);
    }
    if (Enabled() && GetGameObject()->ActiveInHierarchy()) {
        opening_ = StartCoroutine(Opening());
    }
}

void IUICarShopScene::ShowCar(int carId)
{
    // The stand holds one car at a time. The old one goes first, so an unknown id leaves the stand
    // empty and not showing the wrong car.
    if (_carShown) {
        engine::Destroy(_carShown.Get());
        _carShown = nullptr;
    }
    const auto row = CarDataProvider::GetInstance().GetDataById(carId);
    if (!row || !_carStand) {
        return;
    }
    engine::GameObject* car = Place(game, row->PrefabUrl(), _carStand.Get());
    if (!car) {
        return;
    }
    if (auto* looks = car->GetComponent<CarMaterials>()) {
        looks->SetData(game, row);
    }
    car->SetActive(true);
    // Kinematic and without gravity, so physics neither drops the car nor pushes it off the stand.
    if (auto* body = car->GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    _carShown = car;
}

engine::Task IUICarShopScene::Opening()
{
    // Two steps are needed to still the camera: the flag keeps Update from starting a new swing,
    // and killing the tweens ends the one in progress.
    IsPlayAnim = true;
    if (_cameraContainer) {
        engine::KillTweens(_cameraContainer.Get());
    }
    engine::Animation* anim = _KaiXiangDongHuaAnimObj ? _KaiXiangDongHuaAnimObj->GetComponent<engine::Animation>() : nullptr;
    if (anim) {
        anim->Play(OpenClip);
        if (auto* state = anim->State(OpenClip)) {
            // Speed 2 halves the playing time: a clip of 2.6 seconds would end in 1.3.
            state->speed = 2.0f;
        }
    }
    co_await engine::WaitForSeconds(1.3f);
    UITools::SetActive(_smokeEffect.Get(), true);
    co_await engine::WaitForSeconds(1.0f);
    // Reached 2.3 seconds after the start, with the smoke still on. The shop's function refreshes
    // its UI and so may select another box, which is why the animation is looked up again below.
    if (_Func) {
        _Func();
    }
    UITools::SetActive(_smokeEffect.Get(), false);
    // The box stands closed again for the next purchase.
    anim = _KaiXiangDongHuaAnimObj ? _KaiXiangDongHuaAnimObj->GetComponent<engine::Animation>() : nullptr;
    UITools::ResetAni(anim, OpenClip);
}

float IUICarShopScene::Yaw() const { return _cameraContainer ? SignedYaw(*_cameraContainer) : 0.0f; }

void IUICarShopScene::Swing(float to)
{
    if (!_cameraContainer) {
        return;
    }
    // Ends any running rotation first, so two tweens never pull the container to different angles.
    engine::KillTweens(_cameraContainer.Get());
    engine::Vector3 e = _cameraContainer->LocalEulerAngles();
    swing_ = engine::TweenLocalRotate(*_cameraContainer, {e.x, to, e.z}, new_speed);
    swing_->SetEase(engine::Ease::InOutSine);
}

void IUICarShopScene::Update()
{
    if (IsDragCamera || IsPlayAnim || !_cameraContainer) {
        return;
    }
    const float y = Yaw();
    // A new swing starts slowly, so for some frames the yaw still lies within the tolerance of the
    // limit. Without this test each of those frames would start the swing again.
    const bool swinging = swing_ && swing_->IsActive();
    // The tolerance absorbs float error: with _max at 30, a yaw of 29.9995 already counts as
    // arrived.
    if (y >= static_cast<float>(_max) - 0.001f && !swinging) {
        Swing(static_cast<float>(_min));
    } else if (y <= static_cast<float>(_min) + 0.001f && !swinging) {
        Swing(static_cast<float>(_max));
    }
}

void IUICarShopScene::RotateCamera(const engine::Vector2& delta)
{
    if (!_cameraContainer) {
        return;
    }
    engine::KillTweens(_cameraContainer.Get());
    IsDragCamera = true;
    // The drag has its own limits. With DragMax at 40, a yaw of 35 and a delta of 10 stops at 40,
    // not 45.
    const float yaw = std::clamp(Yaw() + delta.x, DragMin, DragMax);
    _cameraContainer->SetLocalEulerAngles({0, yaw, 0});
    // Update starts a swing only at a limit, so one released between the limits has to be started
    // here. It heads for _min unless the yaw is already at or below it.
    Swing(yaw <= static_cast<float>(_min) ? static_cast<float>(_max) : static_cast<float>(_min));
}
