#pragma once

#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides the sizes a layout reads of its object.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f, minHeight = -1.0f;
    float preferredWidthValue = -1.0f, preferredHeightValue = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
};

// Places the active children of its object (those not ignoring layout) in the layout pass
// of the canvas; the children are anchored at the top-left corner.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayoutChildren() = 0;

    // The preferred size of a child: its layout element's, else its widget's, else its rect.
    static Vector2 PreferredSizeOf(const RectTransform& child);

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* Self() const { return dynamic_cast<RectTransform*>(GetTransform()); }
    // Places a child with its top-left corner at (x, y) below the group's top-left corner.
    static void Place(RectTransform& child, float x, float y, float width, float height);
    float AlignX() const;  // 0 left, 0.5 centre, 1 right
    float AlignY() const;  // 0 top, 0.5 middle, 1 bottom
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

protected:
    void Lay(int axis);
    float Preferred(int axis, int along) const;
    Vector2 ChildSize(const RectTransform& child) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayoutChildren() override { Lay(0); }
    float preferredWidth() const override { return Preferred(0, 0); }
    float preferredHeight() const override { return Preferred(0, 1); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayoutChildren() override { Lay(1); }
    float preferredWidth() const override { return Preferred(1, 0); }
    float preferredHeight() const override { return Preferred(1, 1); }
};

// Cells of one size, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayoutChildren() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void Grid(std::size_t count, int& columns, int& rows) const;
};

// Sizes its rect to its content's preferred size (a text, an image or a layout group).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout();
};

}  // namespace engine
