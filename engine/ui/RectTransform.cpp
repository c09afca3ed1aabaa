/*
 * Turns anchors, pivot and size into a rectangle and keeps two forms of its position in step: the
 * local position held by Transform and the cached anchored one. Sync adopts a local position
 * changed from outside; SetAnchoredPosition writes the other way. The anchor and pivot setters
 * fetch the anchored position before changing anything, because the conversion depends on the very
 * values they change.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::ParentRect() const
{
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    return {};
}

// Unless driven, the size follows the parent's, up the hierarchy: a parent width of 400, anchors
// at 0.25 and 0.75 and a size delta of 100 give 400 * 0.5 + 100 = 300. A parent that is no
// RectTransform counts as size zero, which leaves the size delta alone.
Rect RectTransform::GetRect() const
{
    Vector2 size;
    if (driven_) {
        size = drivenSize_;
    } else {
        const Rect pr = ParentRect();
        size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot picks the point between the two anchors: with the parent's x from -200 to 200, anchors
// 0 and 0.5 and pivot 0.5, it is -200 + 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReference(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot) const
{
    if (driven_) return {0.0f, 0.0f};
    const Rect pr = ParentRect();
    return pr.min() + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Sync() const
{
    const Vector2 local(LocalPosition().x, LocalPosition().y);
    // An unchanged local position leaves the cache alone even when the parent was resized, which
    // is what lets ApplyLayout restore the offset.
    if (!synced_ || local != syncedLocal_) {
        anchored_ = local - AnchorReference(anchorMin_, anchorMax_, pivot_);
        syncedLocal_ = local;
        synced_ = true;
    }
}

Vector2 RectTransform::AnchoredPosition() const
{
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vector2& p)
{
    anchored_ = p;
    const Vector2 local = AnchorReference(anchorMin_, anchorMax_, pivot_) + p;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
    syncedLocal_ = local;
    synced_ = true;
}

Vector3 RectTransform::AnchoredPosition3D() const
{
    const Vector2 p = AnchoredPosition();
    return {p.x, p.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& p)
{
    SetLocalPosition({LocalPosition().x, LocalPosition().y, p.z});
    SetAnchoredPosition({p.x, p.y});
}

void RectTransform::ApplyLayout()
{
    Sync();
    SetAnchoredPosition(anchored_);
}

void RectTransform::SetAnchorMin(const Vector2& v)
{
    const Vector2 ap = AnchoredPosition();
    anchorMin_ = v;
    SetAnchoredPosition(ap);
}

void RectTransform::SetAnchorMax(const Vector2& v)
{
    const Vector2 ap = AnchoredPosition();
    anchorMax_ = v;
    SetAnchoredPosition(ap);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max)
{
    const Vector2 ap = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(const Vector2& v)
{
    const Vector2 ap = AnchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(ap);
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + sizeDelta_ * (Vector2(1.0f, 1.0f) - pivot_);
}

// Moves the lower-left corner and holds the upper-right one: at pivot 0.5, size 100 and position
// 0, going from -50 to -30 gives size 80 and position 10, so the upper corner stays at 50.
void RectTransform::SetOffsetMin(const Vector2& v)
{
    const Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    SetAnchoredPosition(AnchoredPosition() + offset * (Vector2(1.0f, 1.0f) - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& v)
{
    const Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(AnchoredPosition() + offset * pivot_);
}

// Solves GetRect's size formula for the size delta; the position is not touched.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    const Rect pr = ParentRect();
    const float parentSize = axis == 0 ? pr.width : pr.height;
    const float span = axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    if (axis == 0) {
        sizeDelta_.x = size - parentSize * span;
    } else {
        sizeDelta_.y = size - parentSize * span;
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const Rect r = GetRect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

// Takes the screen point as a world point at this transform's depth, which fits an overlay canvas.
bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const
{
    const Vector3 local = InverseTransformPoint({screenPoint.x, screenPoint.y, Position().z});
    return GetRect().Contains({local.x, local.y});
}

void RectTransform::CopyPoseFrom(const Transform& other)
{
    Transform::CopyPoseFrom(other);
    if (const auto* rt = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        pivot_ = rt->pivot_;
        sizeDelta_ = rt->sizeDelta_;
        rt->Sync();
        anchored_ = rt->anchored_;
        synced_ = false;
    }
}

}  // namespace engine
