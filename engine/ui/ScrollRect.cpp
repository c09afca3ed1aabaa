/*
 * Scrolls a content rect inside a view by rewriting the content's anchored position. Drags, the
 * wheel and the normalized setters each work out a new position from bounds measured in the view's
 * local space and hand it to SetContentAnchoredPosition, which holds a locked axis still.
 * ClampOffset supplies the correction that brings the content back over the view. OnDrag relies on
 * the start points stored by OnBeginDrag and does nothing before it. LateUpdate then compares
 * positions to decide whether to raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Null when no viewport is set and the own transform is not a RectTransform, so callers check the
// result.
RectTransform* ScrollRect::View() const
{
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

Rect ScrollRect::ViewBounds() const
{
    const RectTransform* v = View();
    return v ? v->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const
{
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return {};
    Vector2 mn(INFINITY, INFINITY), mx(-INFINITY, -INFINITY);
    // Reduced to a min and max because, once rotated or scaled, no fixed corner is the lowest in
    // the view's space.
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector3 l = v->InverseTransformPoint(w);
        mn = glm::min(mn, Vector2(l.x, l.y));
        mx = glm::max(mx, Vector2(l.x, l.y));
    }
    // Content smaller than the view counts as filling it around its pivot.
    const Rect view = ViewBounds();
    const Vector2 size = mx - mn;
    // With a view 200 wide, content 100 wide and pivot 0.5, the excess of 100 adds 50 on each
    // side.
    const Vector2 excess = view.size() - size;
    const Vector2 pivot = c->Pivot();
    if (excess.x > 0.0f) {
        mn.x -= excess.x * pivot.x;
        mx.x += excess.x * (1.0f - pivot.x);
    }
    if (excess.y > 0.0f) {
        mn.y -= excess.y * pivot.y;
        mx.y += excess.y * (1.0f - pivot.y);
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

float ScrollRect::NormalizedOnAxis(int axis) const
{
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    const float contentSize = axis == 0 ? c.width : c.height;
    const float viewSize = axis == 0 ? view.width : view.height;
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    const float contentMin = axis == 0 ? c.xMin() : c.yMin();
    // Nothing to scroll here; returning early also keeps the divisor below above zero.
    if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. Overshoot is not
    // clamped and falls outside 0 to 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float v, int axis)
{
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds();
    const Rect cb = ContentBounds();
    const float hidden = axis == 0 ? cb.width - view.width : cb.height - view.height;
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    const float contentMin = axis == 0 ? cb.xMin() : cb.yMin();
    // Inverse of NormalizedOnAxis: with 200 hidden, v = 0.25 puts the content's low edge 50 below
    // the view's.
    const float target = viewMin - v * hidden;
    const float move = target - contentMin;
    Vector2 p = c->AnchoredPosition();
    if (std::fabs(move) > 0.01f) {
        if (axis == 0) {
            p.x += move;
        } else {
            p.y += move;
        }
        SetContentAnchoredPosition(p);
    }
}

void ScrollRect::setNormalizedPosition(const Vector2& v)
{
    SetNormalizedOnAxis(v.x, 0);
    SetNormalizedOnAxis(v.y, 1);
}

Vector2 ScrollRect::ClampOffset(const Vector2& delta) const
{
    // How far the content, moved by delta, must come back to stay over the view.
    const Rect view = ViewBounds();
    Rect c = ContentBounds();
    c.x += delta.x;
    c.y += delta.y;
    Vector2 offset(0.0f, 0.0f);
    if (horizontal) {
        // Negative when a gap opens at the left: view 0 to 100 and content 20 to 320 give -20, the
        // move that closes it.
        const float minOffset = view.xMin() - c.xMin();
        const float maxOffset = view.xMax() - c.xMax();
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = view.yMin() - c.yMin();
        const float maxOffset = view.yMax() - c.yMax();
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p)
{
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 now = c->AnchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) c->SetAnchoredPosition(p);
}

bool ScrollRect::LocalPoint(const Vector2& screen, Vector2& out) const
{
    const RectTransform* v = View();
    if (!v) return false;
    const Vector3 l = v->InverseTransformPoint({screen.x, screen.y, v->Position().z});
    out = {l.x, l.y};
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    if (!LocalPoint(e.position, pointerStart_)) return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    if (!dragging_ || e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalPoint(e.position, local)) return;
    // Measured from the drag's start instead of summed per event, so movement lost to clamping
    // does not build up as drift.
    Vector2 position = contentStart_ + (local - pointerStart_);
    if (movementType == MovementType::Clamped) {
        // ClampOffset measures the content where it is now, so it needs the move from the current
        // position, not from the start.
        const Vector2 delta = position - content->AnchoredPosition();
        position += ClampOffset(delta);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e)
{
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
    // No inertia headless: an elastic view springs back at once.
    if (movementType != MovementType::Unrestricted && content) {
        SetContentAnchoredPosition(content->AnchoredPosition() + ClampOffset({0.0f, 0.0f}));
    }
}

void ScrollRect::OnScroll(PointerEventData& e)
{
    if (!IsActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.0f;
    // A view that scrolls on one axis also takes the wheel's other axis when that one is stronger.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic views are clamped here too, since no drag end follows a wheel step to spring them
    // back.
    if (movementType != MovementType::Unrestricted) {
        position += ClampOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 now = c->AnchoredPosition();
    if (now != prevPosition_) {
        // Stored before the listeners run, so a move made by a listener is noticed in the next
        // LateUpdate.
        prevPosition_ = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
