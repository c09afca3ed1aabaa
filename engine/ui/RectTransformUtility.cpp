/*
 * Maps screen points onto the plane of a rectangle and tests them against its bounds. Without a
 * camera the screen point itself serves as the world point; with one, a ray is cast through it and
 * the hit on the plane is used.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    Vector3 world(screenPoint.x, screenPoint.y, rect.Position().z);
    if (camera) {
        // Intersect the camera's ray with the rect's plane.
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        const Vector3 normal = rect.Rotation() * Vector3(0.0f, 0.0f, 1.0f);
        const float denom = glm::dot(normal, ray.direction);
        // A ray nearly parallel to the plane has no usable hit, and dividing by denom would give a
        // huge or infinite t.
        if (std::fabs(denom) < 1e-6f) return false;
        const float t = glm::dot(rect.Position() - ray.origin, normal) / denom;
        // The plane lies behind the ray's origin; as in the parallel case, localPoint is left
        // unwritten.
        if (t < 0.0f) return false;
        world = ray.GetPoint(t);
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world)
{
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace engine
