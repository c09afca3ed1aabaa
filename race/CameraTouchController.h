#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"

class ICameraTouchOwner;
namespace engine {
class RectTransform;
}

// The touch layer over a race scene: one finger dragged across it orbits the camera (the
// whole width is 180 degrees of yaw, the whole height 90 degrees of pitch), two or more
// fingers pinch the zoom. The owning race screen gets the call; the global events
// New_RotateCamera and New_ZoomCamera go out every time for screens that follow them.
class CameraTouchController : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IDragHandler,
                              public engine::IScrollHandler {
public:
    engine::Ref<engine::GameObject> panel;  // template: the owning screen's object
    engine::Ref<engine::RectTransform> rectTransform;
    // Pointer id -> screen position, in the order the fingers came down.
    std::vector<std::pair<int, engine::Vector2>> touches;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData&) override {}

    // The mean distance between neighbouring recorded touches (0 with fewer than two).
    float Spread() const;
    // The owner, for the screens that orbit and zoom on the layer's calls.
    ICameraTouchOwner* Owner() const;
};
