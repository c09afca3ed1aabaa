#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class BuildingSlot;

// The slot layout of a park map instance, collected by Init from its children: the common
// ("buildings"), special ("buildings_teshu") and gold ("buildings_money") building slots, the
// places for new cars ("newCarPoint") and parked cars ("carspots"), the camera's ground box
// ("GroundBox") and the entrance barrier arm ("buildings_door/1/door"). Numbered children are
// named "1", "2", ...; a building slot the counts ask for but the map lacks is logged and
// left out, a missing car place is logged and kept as an empty entry so the places keep
// their numbers.
class ParkingMapBuilding : public engine::Component {
public:
    engine::Ref<engine::GameObject> gateETC;
    engine::Ref<engine::GameObject> groundBox;
    std::vector<engine::Ref<engine::GameObject>> newCarCarspots;
    std::vector<engine::Ref<engine::GameObject>> carCarspots;
    std::vector<engine::Ref<BuildingSlot>> buildings;
    std::vector<engine::Ref<BuildingSlot>> buildingsTeShu;
    std::vector<engine::Ref<BuildingSlot>> buildingsMoney;
    std::map<int32_t, engine::Ref<BuildingSlot>> buildingsDic;
    std::map<int32_t, engine::Ref<BuildingSlot>> buildingTeShusDic;
    std::map<int32_t, engine::Ref<BuildingSlot>> buildingMoneysDic;

    void Init(int32_t commonCount, int32_t specialCount, int32_t goldCount, int32_t carCount);
};
