/*
 * Renders cars and shop boxes to textures. Find returns the shared controller, creating it from
 * its prefab when no object of that name exists. LoadTex looks for a stage in items or boxItems by
 * config id; a missing one is cloned by NewStage, posed and given its model by PlaceModel, and the
 * stage then supplies the texture. Stages stay in the two maps, so a later request for the same id
 * skips the building.
 */
#include "cars/RenderModelController.h"

#include <string>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "cars/RenderModelItem.h"
#include "data/config/ConfigRows.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "ui/widgets/UITools.h"

namespace {

engine::Vector3 Vec(const std::vector<float>& v)
{
    // Numbers the config leaves out read as 0: {1, 2} becomes (1, 2, 0).
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}

void Pose(engine::GameObject* go, const engine::Vector3& position, const engine::Vector3& euler)
{
    if (go) {
        go->GetTransform()->SetLocalPosition(position);
        go->GetTransform()->SetLocalEulerAngles(euler);
    }
}

// The cached model under the stage's model parent, at rest and named by the id.
engine::GameObject* PlaceModel(GameApplication* game, const std::string& url, RenderModelItem* stage, int32_t id)
{
    if (!game || !game->assetsManager || !stage->carParent) {
        return nullptr;
    }
    auto model = game->assetsManager->GetLoadedAsset<engine::Template>(url);
    if (!model) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*model, stage->carParent->GetTransform());
    if (!go) {
        return nullptr;
    }
    auto* t = go->GetTransform();
    // The prefab's own placement is wiped, because the pose was set on carParent and an offset
    // here would add to it.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    go->SetActive(true);
    go->SetName(std::to_string(id));
    return go;
}

}  // namespace

RenderModelController* RenderModelController::Find(GameApplication* game)
{
    if (engine::GameObject* go = engine::GameObject::Find(ObjectName)) {
        return go->GetComponent<RenderModelController>();
    }
    // Null comes back when the prefab cannot be had, so callers have to test the result.
    auto prefab = game && game->assetsManager ? game->assetsManager->GetLoadedAsset<engine::Template>(PrefabKey) : nullptr;
    if (!prefab) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*prefab);
    if (!go) {
        return nullptr;
    }
    // The next Find searches by this name; without it that call would build another controller.
    go->SetName(ObjectName);
    return go->GetComponent<RenderModelController>();
}

void RenderModelController::Awake()
{
    // item is just the pattern that NewStage clones, so it is not shown itself.
    UITools::SetActive(item.Get(), false);
}

RenderModelItem* RenderModelController::NewStage(int32_t id, std::map<int32_t, engine::Ref<engine::GameObject>>& map)
{
    if (!item || !parent) {
        return nullptr;
    }
    // Stages of both kinds share the row of positions.
    const float x = StageSpacing * static_cast<float>(StageCount());
    // The pattern was switched off in Awake, so the copy is switched on explicitly. With
    // StageCount() at 3 it stands at 3 times StageSpacing.
    engine::GameObject* stage = UITools::AddChild(item.Get(), parent.Get());
    if (!stage) {
        return nullptr;
    }
    stage->SetActive(true);
    stage->GetTransform()->SetLocalPosition({x, 0, 0});
    stage->SetName(std::to_string(id));
    // Also replaces an entry whose Ref is empty, which LoadTex treats as missing.
    map[id] = stage;
    return stage->GetComponent<RenderModelItem>();
}

std::shared_ptr<engine::RenderTexture> RenderModelController::LoadTex(GameApplication* game, int width, int height,
                                                                      const std::shared_ptr<Cars>& car)
{
    if (!car) {
        return nullptr;
    }
    RenderModelItem* stage = nullptr;
    if (const auto it = items.find(car->Id); it != items.end() && it->second) {
        // A reused stage may have been switched off since; its pose, model and materials stay as
        // they were set when it was made.
        it->second->SetActive(true);
        stage = it->second->GetComponent<RenderModelItem>();
    } else {
        stage = NewStage(car->Id, items);
        if (!stage) {
            return nullptr;
        }
        if (stage->camera) {
            Pose(stage->camera->GetGameObject(), Vec(car->CamPos), Vec(car->CamRot));
        }
        Pose(stage->carParent.Get(), Vec(car->IconPos), Vec(car->IconRot));
        if (engine::GameObject* model = PlaceModel(game, car->PrefabUrl(), stage, car->Id)) {
            // Both components are optional. The model is here to be pictured, so its driving is
            // disabled.
            if (auto* looks = model->GetComponent<CarMaterials>()) {
                looks->SetData(game, car);
            }
            if (auto* driving = model->GetComponent<CarController>()) {
                driving->SetEnabled(false);
            }
        }
    }
    // Null when a reused object has no RenderModelItem.
    return stage ? stage->GetTexture(width, height) : nullptr;
}

std::shared_ptr<engine::RenderTexture> RenderModelController::LoadTex(GameApplication* game, int width, int height,
                                                                      const std::shared_ptr<Carbox>& box)
{
    if (!box) {
        return nullptr;
    }
    if (const auto it = boxItems.find(box->Id); it != boxItems.end() && it->second) {
        it->second->SetActive(true);
        auto* stage = it->second->GetComponent<RenderModelItem>();
        // A stage that already exists answers with a CachedBoxSize square and does not use width
        // and height; the call that builds it uses them.
        return stage ? stage->GetTexture(CachedBoxSize, CachedBoxSize) : nullptr;
    }
    RenderModelItem* stage = NewStage(box->Id, boxItems);
    if (!stage) {
        return nullptr;
    }
    if (stage->camera) {
        // Boxes share one fixed camera pose and one fixed model pose, where cars take theirs from
        // their config row.
        Pose(stage->camera->GetGameObject(), {-4.07f, -1.83f, -7.81f}, {17.1f, 22.3f, 0.1f});
    }
    Pose(stage->carParent.Get(), {-0.05f, -5.78f, 0.1f}, {0.0f, 236.85f, 0.0f});
    PlaceModel(game, box->PrefabUrl(), stage, box->Id);
    return stage->GetTexture(width, height);
}
