#pragma once

#include <memory>

#include <glm/vec3.hpp>

class GDBuilding;

// Payload of the client-state hub kinds `ShowBuildingMoneyPanel` and `HideBuildingMoneyPanel`:
// which slot's gold button to show or hide, and where on screen it floats.
struct BuildingMoneyPanelEventData {
    int caoId = 0;         // slot number within its kind
    int buildingType = 0;  // the slot's kind (`CommonEnum.BuildingType`)
    glm::vec3 targetWorldPostion{0.0f, 0.0f, 0.0f};  // the screen point over the building, despite the name
    std::shared_ptr<GDBuilding> buildInfo;
};
