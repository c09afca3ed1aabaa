/*
 * Builds a preview of a park layout and has the main camera draw it into a texture that is handed
 * to a callback. LoadMap and loadStage run the same coroutine, but only LoadMap also moves the
 * camera to the layout's marks. LoadRawTex makes the texture and passes it to Func at once, so
 * Func has to be set first, as RotCam does. The main camera is found by name and not owned, so
 * OnHide must run to detach the preview texture from it.
 */
#include "park/UIMapScene.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "data/config/ConfigRows.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "park/ParkSceneTools.h"
#include "race/CarspotController.h"
#include "race/StageController.h"

namespace {

engine::Camera* MainCamera()
{
    engine::GameObject* go = engine::GameObject::Find("MainCamera");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

void UIMapScene::ClearObj()
{
    if (mapObj) {
        engine::Destroy(mapObj.Get());
    }
    if (usedCarObj) {
        engine::Destroy(usedCarObj.Get());
    }
    mapObj = nullptr;
    usedCarObj = nullptr;
}

void UIMapScene::LoadMap(GameApplication* game, const std::string& assetPath)
{
    // Each load takes the next number. If A starts as 1 and B as 2 while A is still loading, A
    // resumes, sees that loadSerial_ is 2 and stops, so only B is placed.
    StartCoroutine(LoadMapTask(game, assetPath, ++loadSerial_, true));
}

void UIMapScene::loadStage(GameApplication* game, std::shared_ptr<MapEdit> row)
{
    ClearObj();
    if (!row) {
        return;
    }
    StartCoroutine(LoadMapTask(game, row->GetPrefab(), ++loadSerial_, false));
}

// The path is taken by value because the coroutine can still need it after the caller's string is
// gone.
engine::Task UIMapScene::LoadMapTask(GameApplication* game, std::string assetPath, uint64_t serial, bool placeCamera)
{
    ClearObj();
    if (!game || !game->assetsManager) {
        co_return;
    }
    auto load = game->assetsManager->LoadAsset<engine::Template>(assetPath);
    co_await *load;
    if (serial != loadSerial_) {
        co_return;  // a later load took over
    }
    if (!load->Result()) {
        engine::LogErrorF("the preview layout {} could not be loaded", assetPath);
        co_return;
    }
    engine::Transform* parent = parentTrans ? parentTrans.Get() : GetTransform();
    engine::GameObject* map = engine::Instantiate(*load->Result(), parent, false);
    map->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
    mapObj = map;
    // loadStage ends here, which leaves the pivot and the camera where they were.
    if (!placeCamera) {
        co_return;
    }
    auto* stage = map->GetComponent<StageController>();
    // A layout without a usable first target stays in the preview; only the camera placing is
    // skipped.
    if (!stage || stage->targets.empty() || !stage->targets.front()) {
        engine::LogErrorF("the preview layout {} has no target slot", assetPath);
        co_return;
    }
    stage->targets.front()->UpdateStatus(game, CarspotState::Target, false);
    if (!CamParent) {
        co_return;
    }
    // camPoint is preferred and initPoint is the fallback. Local values are copied unchanged, so
    // the pivot lands on the mark only if their parents share the same frame.
    engine::GameObject* mark = stage->camPoint ? stage->camPoint.Get() : stage->initPoint.Get();
    if (!mark) {
        CamParent->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        co_return;
    }
    CamParent->GetTransform()->SetLocalPosition(mark->GetTransform()->LocalPosition());
    if (engine::Transform* cam = mark->GetTransform()->Find("Cam"); cam && Cam) {
        Cam->GetTransform()->SetLocalPosition(cam->LocalPosition());
        Cam->GetTransform()->SetLocalEulerAngles(cam->LocalEulerAngles());
    }
}

void UIMapScene::LoadLight(GameApplication* game, const std::string& assetPath)
{
    StartCoroutine(LoadLightTask(game, assetPath));
}

engine::Task UIMapScene::LoadLightTask(GameApplication* game, std::string assetPath)
{
    if (!game || !game->assetsManager) {
        co_return;
    }
    auto load = game->assetsManager->LoadAsset<engine::Template>(assetPath);
    co_await *load;
    if (!load->Result()) {
        engine::LogErrorF("the preview light {} could not be loaded", assetPath);
        co_return;
    }
    engine::Transform* parent = parentTrans ? parentTrans.Get() : GetTransform();
    engine::GameObject* light = engine::Instantiate(*load->Result(), parent, false);
    // The light is not recorded in mapObj, so ClearObj leaves it in place when the layout changes.
    ParkSceneTools::ResetUnder(light, parent);
    light->SetName("light_uiplay");
}

void UIMapScene::RotCam(RenderTextureDelegate callback)
{
    Func = std::move(callback);
    isRot = true;
    LoadRawTex();
}

void UIMapScene::ReleaseTexture()
{
    if (texture) {
        texture->Release();
    }
    texture = nullptr;
}

void UIMapScene::LoadRawTex()
{
    engine::Camera* camera = MainCamera();
    // Without a main camera the old texture is kept and Func is not called.
    if (!camera) {
        return;
    }
    ReleaseTexture();
    texture = std::make_shared<engine::RenderTexture>(TextureWidth, TextureHeight, TextureDepth);
    texture->Create();
    camera->targetTexture = texture;
    if (Func) {
        Func(texture);
    }
}

void UIMapScene::Update()
{
    if (isRot && CamParent) {
        // The step is per frame and not scaled by frame time: at 0.3, adding up to 360 takes 1200
        // frames.
        CamParent->GetTransform()->Rotate(engine::Vector3(0.0f, _speed, 0.0f));
    }
}

void UIMapScene::OnHide()
{
    // The camera is detached before the release, so it is not left drawing into a released
    // texture.
    if (engine::Camera* camera = MainCamera()) {
        camera->targetTexture = nullptr;
    }
    ReleaseTexture();
}

void UIMapScene::OnDestroy() { ReleaseTexture(); }
