#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class GameApplication;
class GDPlayer;
class GDVecter3;
struct MapEdit;

// One car's pose in the park editor's working copy: local position and local Euler angles
// (degrees) in the park map's space.
class CarPosRotData {
public:
    std::string carGuid;  // the car entity's id
    int32_t carId = 0;    // its `Cars` template id
    glm::vec3 pos{0.0f, 0.0f, 0.0f};
    glm::vec3 rot{0.0f, 0.0f, 0.0f};

    // A pose the server has not sent reads as the origin.
    CarPosRotData(std::string carGuid, int32_t carId, const std::shared_ptr<GDVecter3>& position,
                  const std::shared_ptr<GDVecter3>& rotation);
};

// The park editor's working copy of the player's park (kept in `GameDataManager.BianJiMapData`):
// the park's layout and one pose per parked car, changed by the editor as cars are placed.
class NewBianJiMapData {
public:
    int32_t LosedTimes = 0;
    int32_t mapId = 0;  // the park's `MapEdit` row id
    std::vector<std::shared_ptr<CarPosRotData>> carPosList;
    GameApplication* game = nullptr;

    // A copy of the player's park as it stands: its layout and, for every parked car, the
    // car's id, the template of its car entity and its stored pose. A parked car whose entity
    // is not among the player's cars is left out (it cannot be shown or driven).
    NewBianJiMapData(GameApplication* game, const GDPlayer& player);

    // The park's layout row, or none.
    std::shared_ptr<::MapEdit> Data() const;
    // The first pose of that car, or none.
    std::shared_ptr<CarPosRotData> GetCarPosRotData(const std::string& carId) const;
    // Sets the first pose of that car; nothing when the car is not in the copy.
    void OnChangedCar(const std::string& carId, const glm::vec3& position, const glm::vec3& rotation);
};
