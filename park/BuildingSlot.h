#pragma once

#include <cstdint>

#include "data/config/ConfigEnums.h"
#include "engine/Component.h"

// Marks one building slot of a park map: its kind and its number within the kind (from 1).
// The pair names the slot everywhere in the park: buildings, building events, gold buttons.
class BuildingSlot : public engine::Component {
public:
    int32_t caoId = 0;
    CommonEnum::BuildingType buildingType = CommonEnum::BuildingType::Commom;

    // The slot's placeholder collider is for the map's author only.
    void Awake() override;
};
