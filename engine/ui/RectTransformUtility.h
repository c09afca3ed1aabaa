#pragma once

#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. Under an overlay canvas world
// space is screen pixels, so no camera is needed (pass none).
class RectTransformUtility {
public:
    // The screen point in the rect's local space; false when it cannot be placed.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    // A world point as a screen point: through the camera, or as is without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
};

}  // namespace engine
