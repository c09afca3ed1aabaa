#pragma once

// Vector and rotation types of the engine layer and the Euler convention every scene
// object uses: degrees, applied Z, then X, then Y (rotation = Ry * Rx * Rz), read back
// in [0, 360). Everything is single precision, as the game computes.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

enum class Space { World, Self };

// The rotation of Euler angles in degrees (z first, then x, then y).
Quaternion EulerToQuaternion(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360), of a rotation.
Vector3 QuaternionToEuler(const Quaternion& q);
// An angle in degrees brought into [0, 360).
float NormalizeAngle(float degrees);
Vector3 NormalizeAngles(const Vector3& degrees);
// The rotation whose forward (+z) looks along direction with up as near to up as it can.
Quaternion LookRotation(const Vector3& direction, const Vector3& up = Vector3(0, 1, 0));

}  // namespace engine
