#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/Delegates.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GDEditorMap;
class GDEditorMapItem;
class StageController;
struct EditItem;
struct EditModel;
namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// Builds a custom stage on the custom-stage race screen: the base scene of the stage's
// EditModel row, then every placed item in the order received, each inside a copy of the
// item holder under the base scene's "other". Target markers become the stage's slots in
// that order; the last start marker is where the car starts. Everything comes from the
// asset cache, so the stage is built within the screen's OnShow.
class IUIEditStageScene : public engine::Component {
public:
    static constexpr const char* ModelPath = "Assets/ResourcesDynamic/Prefab/EditModel/";
    static constexpr const char* ItemPath = "Assets/ResourcesDynamic/Prefab/EditItem/";
    static constexpr const char* CarPath = "Assets/ResourcesDynamic/Prefab/Cars/";
    static constexpr const char* Extension = ".prefab";
    // The item holder: the parent each placed item is put in.
    static constexpr const char* ItemParentPath = "Assets/ResourcesDynamic/Prefab/EditItem/EditItemParent.prefab";
    static constexpr const char* LightPath = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";
    static constexpr int32_t StartMarker = 1001;
    static constexpr int32_t FirstTarget = 1002;
    static constexpr int32_t LastTarget = 1004;
    static constexpr int32_t MarkerType = 1;
    static constexpr int32_t ParkedCarType = 2;

    GameApplication* game = nullptr;
    engine::Ref<engine::Transform> lightParentTrans;
    engine::Ref<engine::Transform> stageParentTrans;
    std::shared_ptr<engine::Template> itemParent;
    std::shared_ptr<GDEditorMap> gdEditorMap;
    std::shared_ptr<EditModel> editModelConf;
    engine::Ref<StageController> stageController;
    std::map<int32_t, engine::Ref<engine::GameObject>> objs;  // kept empty

    void Awake() override;
    void LoadLight();
    // Builds the stage and then calls func once, before returning.
    void loadStage(std::shared_ptr<GDEditorMap> map, const VoidDelegate& func);

    // Whether a stage can be driven here: its base scene's row and template exist and it
    // has a start marker and a target marker whose rows and templates exist. Otherwise
    // why names what is missing.
    static bool CanBuild(GameApplication* game, const GDEditorMap& map, std::string& why);
    // The template key of an item row (a parked car comes from the car templates).
    static std::string ItemKey(const EditItem& row);
    static std::string ModelKey(const EditModel& row);

private:
    void PlaceItem(engine::Transform* other, const std::string& id, const GDEditorMapItem& item);
};
