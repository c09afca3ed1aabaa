/*
 * Converts points between world, viewport and screen space from the camera's transform, projection
 * settings and target size. World-to-screen goes through the viewport form, and screen-to-world
 * retraces the same steps backwards. Nothing is cached, so a change to fieldOfView, targetTexture
 * or the screen size shows in the next call. Rays come from the same inverse projection, which
 * keeps picking in line with projected markers.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main()
{
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera")) {
        if (auto* cam = go->GetComponent<Camera>(); cam && cam->IsActiveAndEnabled()) return cam;
    }
    return nullptr;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::height(); }

float Camera::aspect() const
{
    const int h = pixelHeight();
    // A target without height yields 1, which keeps this division defined.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Vector3 local = GetTransform()->InverseTransformPoint(world);
    // Scale does not change what a camera sees: undo it.
    const Vector3 s = GetTransform()->LossyScale();
    const Vector3 p(local.x * s.x, local.y * s.y, local.z * s.z);
    float nx, ny;
    if (orthographic) {
        nx = p.x / (orthographicSize * aspect());
        ny = p.y / orthographicSize;
    } else {
        const float t = std::tan(glm::radians(fieldOfView) / 2.0f);
        // A point level with the camera has no perspective projection, so a tiny depth replaces
        // the divisor; the returned z is still 0.
        const float z = p.z == 0.0f ? 1e-6f : p.z;
        nx = p.x / (z * t * aspect());
        ny = p.y / (z * t);
    }
    // Maps [-1, 1] to [0, 1]. Points behind a perspective camera come out mirrored, with negative
    // z, so check z before using x and y.
    return {(nx + 1.0f) / 2.0f, (ny + 1.0f) / 2.0f, p.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const
{
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const
{
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const
{
    const float nx = v.x * 2.0f - 1.0f;
    const float ny = v.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
    } else {
        const float t = std::tan(glm::radians(fieldOfView) / 2.0f);
        local = {nx * t * aspect() * v.z, ny * t * v.z, v.z};
    }
    const Transform* tr = GetTransform();
    // Scale is left out here because the forward conversion cancels it.
    return tr->Position() + tr->Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const
{
    // In perspective nearClipPlane must be positive: at 0 this point is the camera position itself
    // and the direction has no length to normalize.
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    Vector3 dir;
    if (orthographic) {
        dir = GetTransform()->Forward();
    } else {
        dir = glm::normalize(nearPoint - GetTransform()->Position());
    }
    return {nearPoint, dir};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const
{
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

}  // namespace engine
