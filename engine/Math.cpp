#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion EulerToQuaternion(const Vector3& degrees)
{
    const Quaternion qx = glm::angleAxis(glm::radians(degrees.x), Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(glm::radians(degrees.y), Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(glm::radians(degrees.z), Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& q)
{
    // The rows of R = Ry * Rx * Rz give sin(x) = -m12, y from (m02, m22), z from (m10, m11).
    // Worked in double so that angles near the gimbal lock lose as little as they can.
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    const double m02 = 2.0 * (x * z + w * y);
    const double m12 = 2.0 * (y * z - w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m20 = 2.0 * (x * z - w * y);
    const double sx = std::clamp(-m12, -1.0, 1.0);
    double ax, ay, az;
    if (std::abs(sx) > 0.9999995) {
        // Gimbal lock: only y - z (or y + z) is defined; put it all on y.
        ax = std::asin(sx);
        ay = std::atan2(-m20, m00);
        az = 0.0;
    } else {
        ax = std::asin(sx);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return NormalizeAngles(Vector3(static_cast<float>(ax * toDeg), static_cast<float>(ay * toDeg),
                                   static_cast<float>(az * toDeg)));
}

float NormalizeAngle(float degrees)
{
    if (!std::isfinite(degrees)) {
        return degrees;
    }
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    // A tiny negative angle rounds up to 360 itself; that is 0.
    if (a >= 360.0f) {
        a = 0.0f;
    }
    return a;
}

Vector3 NormalizeAngles(const Vector3& degrees)
{
    return Vector3(NormalizeAngle(degrees.x), NormalizeAngle(degrees.y), NormalizeAngle(degrees.z));
}

Quaternion LookRotation(const Vector3& direction, const Vector3& up)
{
    const float len = glm::length(direction);
    if (!(len > 0.0f)) {
        return Quaternion(1, 0, 0, 0);
    }
    const Vector3 dir = direction / len;
    Vector3 upUsed = up;
    if (glm::length(glm::cross(upUsed, dir)) < 1e-6f) {
        // Looking straight along up: any up at right angles will do.
        upUsed = std::abs(dir.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, dir.y > 0 ? -1.0f : 1.0f);
    }
    return glm::normalize(glm::quatLookAtLH(dir, upUsed));
}

}  // namespace engine
