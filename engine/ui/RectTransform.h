#pragma once

#include <array>

#include "engine/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

// The transform of a UI object: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent's size), a pivot (fraction of its own size) and the
// offset of the pivot from the anchors' reference point (the anchored position). Units are
// canvas units. The anchored position is kept in the local position, so moving the
// transform (a tween, UITools) moves the rectangle too.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    // Keeps the anchored position (the rectangle moves with the new anchors).
    void SetAnchors(const Vector2& min, const Vector2& max);
    // Keeps the anchored position: the rectangle moves around the new pivot.
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }

    // The anchored position is kept; the layout pass of the canvas (ApplyLayout, top
    // down) moves the local position when the parent's rectangle changed, and a local
    // position set directly is taken as the new anchored position.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& p);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // The laid-out rectangle in the object's own space (relative to its pivot).
    Rect GetRect() const;
    // The rectangle of the parent this one is placed in: the parent's rect, or for a root
    // (a canvas) the canvas's own size.
    Rect ParentRect() const;

    // Sets the size along one axis (keeping the anchors), as layout code does.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The four corners in world space (screen pixels under an overlay canvas):
    // bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a screen point lies on the rectangle.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // Called by a canvas on its own root transform: the size its rect takes.
    void SetDrivenSize(bool driven, const Vector2& size)
    {
        driven_ = driven;
        drivenSize_ = size;
    }

    // Re-places the local position from the anchored position in the parent's current rect.
    void ApplyLayout();

protected:
    void CopyPoseFrom(const Transform& other) override;

private:
    Vector2 AnchorReference(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    void Sync() const;

    mutable Vector2 anchored_{0.0f, 0.0f};
    mutable Vector2 syncedLocal_{0.0f, 0.0f};
    mutable bool synced_ = false;
    bool driven_ = false;
    Vector2 drivenSize_{0.0f, 0.0f};
};

}  // namespace engine
