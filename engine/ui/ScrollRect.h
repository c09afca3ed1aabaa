#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A scroll view: dragging moves its content inside the viewport (its own rect when no
// viewport is set). The normalized position is (0, 0) at the bottom-left end and (1, 1)
// at the top-right end. onValueChanged fires in LateUpdate of a frame in which the
// content moved, however it was moved.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float scrollSensitivity = 1.0f;
    Vector2 velocity{0.0f, 0.0f};
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void setHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    void setVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }
    void StopMovement() { velocity = {0.0f, 0.0f}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override { velocity = {0.0f, 0.0f}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;  // in the view's space, grown to the view's size when smaller
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float v, int axis);
    Vector2 ClampOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    bool LocalPoint(const Vector2& screen, Vector2& out) const;

    bool dragging_ = false;
    Vector2 pointerStart_{0.0f, 0.0f};
    Vector2 contentStart_{0.0f, 0.0f};
    Vector2 prevPosition_{0.0f, 0.0f};
};

}  // namespace engine
