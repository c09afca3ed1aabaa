/*
 * Shows one recorded slot as a base, a building model or both. SetData may run again on the same
 * slot: the base is placed once and kept, while the model is destroyed and rebuilt from the given
 * row.
 */
#include "park/PlayerBuildingSlotController.h"

#include "data/config/ConfigRows.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "park/BuildingSlot.h"
#include "park/ParkSceneTools.h"

void PlayerBuildingSlotController::SetData(GameApplication* g, CommonEnum::BuildingType type,
                                           std::shared_ptr<BuildingLevelUp> row)
{
    game = g;
    buildingType = type;
    buildData = std::move(row);
    script = GetComponent<BuildingSlot>();
    // Types other than common and special have no base, so without a row such a slot shows
    // nothing.
    const char* baseKey = type == CommonEnum::BuildingType::Commom ? ParkSceneTools::CommonBaseKey
                          : type == CommonEnum::BuildingType::Tehu ? ParkSceneTools::SpecialBaseKey
                                                                   : nullptr;
    if (baseKey && !buildingBaseObj) {
        if (engine::GameObject* base = ParkSceneTools::Place(game, baseKey, GetTransform())) {
            ParkSceneTools::SetTag(base, "Building");
            buildingBaseObj = base;
        }
    }
    if (buildingObj) {
        engine::Destroy(buildingObj.Get());
        buildingObj = nullptr;
    }
    // No row means an empty slot, shown by its bare base.
    if (!buildData) {
        if (buildingBaseObj) {
            buildingBaseObj->SetActive(true);
        }
        return;
    }
    const bool special = type == CommonEnum::BuildingType::Tehu;
    if (buildingBaseObj) {
        buildingBaseObj->SetActive(special);
    }
    if (engine::GameObject* model = ParkSceneTools::Place(game, buildData->PrefabUrl(), GetTransform())) {
        ParkSceneTools::SetTag(model, "Building");
        // Place has put the model at zero. A special model is raised by 1.5 to stand above its
        // base, which stays visible; a common one takes the place of its hidden base.
        model->GetTransform()->SetLocalPosition(special ? engine::Vector3(0.0f, 1.5f, 0.0f) : engine::Vector3(0.0f));
        buildingObj = model;
    }
}
