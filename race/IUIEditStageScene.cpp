/*
 * Turns a received map into objects under the race screen. CanBuild can be asked beforehand,
 * without a scene, and tests the map with the same key helpers and placement check that the build
 * uses. loadStage then puts in the base scene, empties its controller's slots and start point, and
 * has PlaceItem fill them again item by item before the callback runs. An item that cannot be
 * placed is logged and skipped, so it does not stop the rest. Templates are looked up among the
 * loaded assets, and a missing one is not fetched here.
 */
#include "race/IUIEditStageScene.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "data/config/StaticConfig.h"
#include "data/entities/GDEditorMap.h"
#include "data/entities/GDEditorMapItem.h"
#include "data/entities/GDVecter3.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/IUIEditStagePlacement.h"
#include "race/StageController.h"

namespace {

// Gives null both for a missing game or asset manager and for a template that is not loaded, so
// callers need one test.
std::shared_ptr<engine::Template> Loaded(GameApplication* game, const std::string& key)
{
    return game && game->assetsManager ? game->assetsManager->GetLoadedAsset<engine::Template>(key) : nullptr;
}

const StaticConfig* Conf(GameApplication* game) { return game ? game->staticConfig() : nullptr; }

// Both ends belong to the range: 1002 and 1004 are targets, while 1001 is the start marker.
bool IsTarget(int32_t id) { return id >= IUIEditStageScene::FirstTarget && id <= IUIEditStageScene::LastTarget; }

// Puts the object at its parent's origin without a turn; the scale becomes 1, not 0.
void Zero(engine::Transform* t)
{
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
}

}  // namespace

// A row of type 2 with prefab "a" gives "Assets/ResourcesDynamic/Prefab/Cars/a.prefab"; with
// another type the same prefab is looked for under EditItem.
std::string IUIEditStageScene::ItemKey(const EditItem& row)
{
    return std::string(row.Type == ParkedCarType ? CarPath : ItemPath) + row.Prefab + Extension;
}

std::string IUIEditStageScene::ModelKey(const EditModel& row) { return std::string(ModelPath) + row.Prefab + Extension; }

void IUIEditStageScene::Awake()
{
    game = GameApplication::Instance();
    objs.clear();
}

void IUIEditStageScene::LoadLight()
{
    auto light = Loaded(game, LightPath);
    // A missing light only warns: CanBuild does not ask for it, and the stage is built all the
    // same.
    if (!light || !lightParentTrans) {
        engine::LogWarning("custom stage: the light is not loaded");
        return;
    }
    engine::GameObject* l = engine::Instantiate(*light, lightParentTrans.Get());
    Zero(l->GetTransform());
    l->SetName("light_uiplay");
}

bool IUIEditStageScene::CanBuild(GameApplication* game, const GDEditorMap& map, std::string& why)
{
    const StaticConfig* conf = Conf(game);
    auto model = conf ? conf->GetEditModelById(map.BaseId) : nullptr;
    if (!model) {
        why = "no base scene row " + std::to_string(map.BaseId);
        return false;
    }
    if (!Loaded(game, ModelKey(*model))) {
        why = "the base scene " + ModelKey(*model) + " is not loaded";
        return false;
    }
    bool start = false;
    bool target = false;
    if (map.Items) {
        for (const auto& [id, item] : *map.Items) {
            IUIEditStagePlacement place;
            // Only the verdict counts here, and the place itself is dropped. Passing true before
            // the item's type is known is harmless, since rows that are not markers are skipped
            // below.
            if (!item || !IUIEditStagePlacement::Of(*item, true, place)) {
                continue;
            }
            // conf cannot be null here: without it there is no model, and that case has already
            // returned.
            auto row = conf->GetEditItemById(item->TemplateId);
            if (!row || row->Type != MarkerType || !Loaded(game, ItemKey(*row))) {
                continue;
            }
            start = start || item->TemplateId == StartMarker;
            target = target || IsTarget(item->TemplateId);
        }
    }
    if (!start || !target) {
        // When both markers are missing, only the start marker is named.
        why = !start ? "no start marker" : "no target marker";
        return false;
    }
    return true;
}

void IUIEditStageScene::loadStage(std::shared_ptr<GDEditorMap> map, const VoidDelegate& func)
{
    gdEditorMap = std::move(map);
    const StaticConfig* conf = Conf(game);
    editModelConf = conf && gdEditorMap ? conf->GetEditModelById(gdEditorMap->BaseId) : nullptr;
    auto base = editModelConf ? Loaded(game, ModelKey(*editModelConf)) : nullptr;
    // Kept in the member after the first lookup, so a later build uses the same holder template.
    if (!itemParent) {
        itemParent = Loaded(game, ItemParentPath);
    }
    // All three are tested before anything is created, so a refused stage leaves no half-built
    // scene behind; func does not run in that case.
    if (!base || !stageParentTrans || !itemParent) {
        // The entry steps refuse such a stage before its race starts.
        engine::LogErrorF("custom stage: base scene {} cannot be built", gdEditorMap ? gdEditorMap->BaseId : 0);
        return;
    }
    engine::GameObject* stage = engine::Instantiate(*base, stageParentTrans.Get());
    StageController* controller = stage->GetComponent<StageController>();
    if (!controller) {
        controller = stage->AddComponent<StageController>();
    }
    // The controller may come with the base scene and bring its own slots and start point, which
    // would otherwise mix with those of the map.
    controller->targets.clear();
    controller->initPoint = nullptr;
    stageController = controller;

    engine::Transform* other = stage->GetTransform()->Find("other");
    if (!other) {
        other = engine::GameObject::Create("other", stage->GetTransform())->GetTransform();
    }
    // Item positions are local to this node, so any offset, turn or scale left on it would shift
    // every item.
    Zero(other);

    if (gdEditorMap->Items) {
        for (const auto& [id, item] : *gdEditorMap->Items) {
            if (item) {
                PlaceItem(other, id, *item);
            }
        }
    }
    if (func) {
        func();
    }
}

void IUIEditStageScene::PlaceItem(engine::Transform* other, const std::string& id, const GDEditorMapItem& item)
{
    auto row = Conf(game) ? Conf(game)->GetEditItemById(item.TemplateId) : nullptr;
    if (!row) {
        engine::LogWarningF("custom stage: item {} names no item row {}; skipped", id, item.TemplateId);
        return;
    }
    auto original = Loaded(game, ItemKey(*row));
    if (!original) {
        engine::LogWarningF("custom stage: item {} has no loaded template {}; skipped", id, ItemKey(*row));
        return;
    }
    IUIEditStagePlacement place;
    // For example, a marker at (250, 0, -100) with a turn of 90 stands at (2.5, 0.01, -1) with a
    // yaw of -90; an item of another type would have a height of 0.
    if (!IUIEditStagePlacement::Of(item, row->Type == MarkerType, place)) {
        engine::LogWarningF("custom stage: item {} has a position or turn that is no number; skipped", id);
        return;
    }
    // Created only after row, template and place have passed, so a skipped item leaves no empty
    // holder.
    engine::GameObject* holder = engine::Instantiate(*itemParent, other);
    engine::Transform* h = holder->GetTransform();
    h->SetLocalPosition(place.position);
    h->SetLocalEulerAngles({0.0f, place.yaw, 0.0f});
    h->SetLocalScale({1, 1, 1});
    engine::GameObject* obj = engine::Instantiate(*original, h);
    // The holder carries the position and turn; an offset saved in the item's own template would
    // add to them.
    Zero(obj->GetTransform());

    if (row->Type == ParkedCarType) {
        if (auto* car = obj->GetComponent<CarController>()) {
            car->changeCarPos();
            // A parked car is scenery, so its controller is switched off once changeCarPos has
            // run.
            car->SetEnabled(false);
        }
        if (auto* looks = obj->GetComponent<CarMaterials>()) {
            looks->SetData(game, row);
        }
        return;
    }
    if (row->Type != MarkerType) {
        return;
    }
    // loadStage sets this before it places the first item, so it is used without a test.
    StageController* stage = stageController.Get();
    if (IsTarget(row->Id)) {
        if (auto* slot = obj->GetComponent<CarspotController>()) {
            stage->targets.emplace_back(slot);
            slot->loclPos = {0, 0, 0};
        } else {
            engine::LogWarningF("custom stage: target marker {} has no slot; skipped", id);
        }
    } else if (row->Id == StartMarker) {
        stage->initPoint = obj;
    }
}
