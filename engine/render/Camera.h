#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A recorded camera: nothing is drawn, but its projection converts between world, viewport
// and screen points as the game needs (world-to-screen for UI markers, screen-to-ray for
// touches). It looks along its transform's +z; the viewport is (0, 0) at the lower-left
// and (1, 1) at the upper-right of its target (the screen, or its target texture); the z
// of a screen or viewport point is the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;
    int renderCount = 0;  // frames rendered on request (Render)

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

    void Render() { ++renderCount; }
};

}  // namespace engine
