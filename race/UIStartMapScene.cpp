/*
 * Builds the backdrop from templates the assets manager already holds; one that isn't loaded is
 * left out. LoadMap replaces the car on every call but takes the stage from dic when it can,
 * switching the others off. The stage comes first because its StageController supplies both the
 * car's start point and the camera point. OnHide touches only the scene's main camera and leaves
 * stages and car as they are.
 */
#include "race/UIStartMapScene.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/StageController.h"

namespace {

// Null when the game or its assets manager is missing, so callers need only the one null test.
std::shared_ptr<engine::Template> Loaded(GameApplication* game, const std::string& key)
{
    return game && game->assetsManager ? game->assetsManager->GetLoadedAsset<engine::Template>(key) : nullptr;
}

}  // namespace

// The new light is not remembered in a field, so each call adds another one under parentTrans.
void UIStartMapScene::LoadLight(GameApplication* game, const std::string& path)
{
    auto light = Loaded(game, path);
    if (!light || !parentTrans) {
        return;
    }
    engine::GameObject* l = engine::Instantiate(*light, parentTrans.Get());
    l->GetTransform()->SetLocalPosition({0, 0, 0});
    l->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    l->GetTransform()->SetLocalScale({1, 1, 1});
    l->SetName("light_uiplay");
}

void UIStartMapScene::LoadMap(GameApplication* game, const std::shared_ptr<Maps>& map)
{
    if (engine::GameObject* old = usedCarObj.Get()) {
        // Gone from view at once; the object itself goes at the end of the frame.
        old->SetActive(false);
        engine::Destroy(old);
    }
    // Cleared before the early returns below, so no path leaves a reference to the car just
    // destroyed.
    usedCarObj = nullptr;
    // A null map takes the car away but leaves the stage shown before active.
    if (!map || !parentTrans) {
        return;
    }
    engine::GameObject* stage = nullptr;
    // An entry whose Ref is empty counts as absent: the stage is built again and replaces the
    // entry.
    if (auto it = dic.find(map->Id); it != dic.end() && it->second) {
        stage = it->second.Get();
    }
    // This runs before the template check, so when the wanted stage isn't loaded the old one is
    // already hidden.
    for (auto& [id, cached] : dic) {
        if (auto* s = cached.Get(); s && s != stage) {
            s->SetActive(false);
        }
    }
    if (!stage) {
        auto stageTemplate = Loaded(game, map->PrefabUrl());
        if (!stageTemplate) {
            engine::LogErrorF("stage backdrop: the stage {} is not loaded", map->PrefabUrl());
            return;
        }
        stage = engine::Instantiate(*stageTemplate, parentTrans.Get());
        stage->GetTransform()->SetLocalPosition({0, 0, 0});
        // Done once per instance; a stage taken from dic skips this block.
        if (auto* sc = stage->GetComponent<StageController>(); sc && !sc->targets.empty() && sc->targets[0]) {
            sc->targets[0]->UpdateStatus(game, CarspotState::Target, true);
        }
        dic[map->Id] = stage;
    }
    stage->SetActive(true);

    auto* stageController = stage->GetComponent<StageController>();
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    // With no player or car atlas the id is 0; if that gives no row or no loaded template, the
    // stage appears without a car.
    const int32_t carId = player && player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
    const auto carRow = CarDataProvider::GetInstance().GetDataById(carId);
    auto carTemplate = carRow ? Loaded(game, carRow->PrefabUrl()) : nullptr;
    if (stageController && stageController->initPoint && carTemplate) {
        engine::Transform* init = stageController->initPoint->GetTransform();
        engine::GameObject* car = engine::Instantiate(*carTemplate, parentTrans.Get());
        // The car hangs under parentTrans, not under the stage, so it needs the start point's
        // world pose, and hiding a stage does not hide it.
        car->GetTransform()->SetPositionAndRotation(init->Position(), init->Rotation());
        usedCarObj = car;
        if (auto* controller = car->GetComponent<CarController>()) {
            // The wheel-collider vehicle carries its own looks.
            if (!controller->isRealPhysics) {
                if (auto* looks = car->GetComponent<CarMaterials>()) {
                    looks->SetData(game, carRow);
                }
            }
            controller->changeCarPos();
            controller->SetEnabled(false);  // it stands still
        }
    }

    engine::Transform* rig = CamParent.Get();
    if (!rig) {
        return;
    }
    engine::GameObject* point = nullptr;
    if (stageController) {
        point = stageController->camPoint ? stageController->camPoint.Get() : stageController->initPoint.Get();
    }
    if (!point) {
        // Only the rig is reset here; Cam keeps the pose an earlier stage gave it.
        rig->SetLocalPosition({0, 0, 0});
        return;
    }
    // Local values are copied, so rig and point coincide only where their parents have the same
    // pose and scale.
    rig->SetLocalPosition(point->GetTransform()->LocalPosition());
    if (engine::Transform* camPose = point->GetTransform()->Find("Cam"); camPose && Cam) {
        Cam->SetLocalPosition(camPose->LocalPosition());
        Cam->SetLocalRotation(camPose->LocalRotation());
    }
}

void UIStartMapScene::OnHide()
{
    // A scene without a main camera has nothing to give back.
    engine::GameObject* main = engine::GameObject::Find("MainCamera");
    if (!main) {
        return;
    }
    if (auto* camera = main->GetComponent<engine::Camera>()) {
        camera->targetTexture = nullptr;
    }
}
