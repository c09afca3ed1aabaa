#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

// A root of UI. A root canvas covers the screen: its rect takes the design resolution
// scaled to the screen (matching width or height by matchWidthOrHeight, 0 width, 1 height,
// interpolated in log space), so world space under it is screen pixels with the origin at
// the lower-left corner. Nested canvases only change the draw order (sortingOrder with
// overrideSorting).
class Canvas : public Component {
public:
    static constexpr float kDesignWidth = 2208.0f;
    static constexpr float kDesignHeight = 1242.0f;

    Vector2 referenceResolution{kDesignWidth, kDesignHeight};
    float matchWidthOrHeight = 1.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    float scaleFactor() const;
    // The canvas rect's size in canvas units.
    Vector2 CanvasSize() const;
    Canvas* rootCanvas();

    // Places the root on the screen and runs the layout pass of every rect below it.
    void Refresh();
    // The layout pass of every active root canvas of the scene.
    static void ForceUpdateCanvases();

    void Awake() override;
    void LateUpdate() override;

private:
    void Place();
};

}  // namespace engine
