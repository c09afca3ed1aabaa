#pragma once

#include <memory>

#include "data/config/ConfigEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class ParkingMapBuilding;
struct MapEdit;

// The slots and the barrier of a map instance of the player's park (own and edit-mode
// views): sets up every slot from the park's layout and refreshes one when a building
// changes; turns the entrance barrier.
class MeParkingMapBuildingController : public engine::Component {
public:
    GameApplication* game = nullptr;
    engine::Ref<ParkingMapBuilding> script;
    bool isContrastOnOff = false;  // the barrier is open
    bool isOpenETC = true;         // the barrier may move

    // The layout of the player's park with a slot controller on every slot; isMainScene: the
    // slots react to taps and show gold.
    void SetData(GameApplication* game, bool isMainScene);
    // Collects the map's layout for that layout row (adds the layout component when missing);
    // false when the row or its level row is missing.
    bool Init(const std::shared_ptr<MapEdit>& row);
    void UpdateItem(int32_t type, int32_t slot);
    void OnBuildingAdd(int32_t type, int32_t slot) { UpdateItem(type, slot); }
    void OnBuildingDestory(int32_t type, int32_t slot) { UpdateItem(type, slot); }
    void OnBuildingLevelUp(int32_t type, int32_t slot) { UpdateItem(type, slot); }
    // Opens or closes the barrier; a request while the arm turns, or for the state it has, is dropped.
    void playETC(bool open);
};
