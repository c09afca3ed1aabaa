#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

class GDCar;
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
    TransData(std::string carGuid, int32_t carId, float px, float py, float pz, float rx, float ry, float rz, float sx,
              float sy, float sz)
        : TransData(std::move(carGuid), carId, {px, py, pz}, {rx, ry, rz}, {sx, sy, sz})
    {
    }
    // The car's id and template with the object's local position, Euler angles and scale.
    TransData(const GDCar& car, const engine::GameObject& object);
    // The object's local position and local Euler angles, scale one, no car.
    explicit TransData(const engine::GameObject& spot);
};
