#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

// Where a car of the park stands: the car entity's id, its template, and its local pose
// (position, Euler angles in degrees, scale).
struct TransData {
    std::string carGuid;
    int32_t carId = 0;
    glm::vec3 pos{0.0f, 0.0f, 0.0f};
    glm::vec3 rot{0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f, 1.0f, 1.0f};

    TransData() = default;
    TransData(std::string carGuid, int32_t carId, glm::vec3 pos, glm::vec3 rot, glm::vec3 scale)
        : carGuid(std::move(carGuid)), carId(carId), pos(pos), rot(rot), scale(scale)
    {
    }
    // The object's local position and local Euler angles, scale one.
    explicit TransData(const engine::GameObject& spot);
};
