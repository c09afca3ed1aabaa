/*
 * Measures child widgets and places them in rows, columns or grids, and fits an object to its own
 * content. LayoutChildren picks the participants, PreferredSizeOf and ChildSize give their sizes,
 * and Place writes the result as offsets from the parent's top left corner. Positions are computed
 * with y growing downwards until Place flips them. The groups read their own rect as it stands, so
 * a parent's size has to be settled before its children are laid out.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

// The size a layout reads of an object's own content, per axis; negative when none.
float ContentPreferred(const GameObject& go, int axis)
{
    // Stays negative if no enabled element reports a size, which tells callers to use a fallback;
    // otherwise the largest reported value wins.
    float best = -1.0f;
    for (ILayoutElement* e : go.GetComponents<ILayoutElement>()) {
        // ILayoutElement is not a Component, so a cross-cast is needed to find out whether the
        // element is disabled.
        const auto* c = dynamic_cast<const Component*>(e);
        if (c && !c->Enabled()) continue;
        const float v = axis == 0 ? e->preferredWidth() : e->preferredHeight();
        if (dynamic_cast<const LayoutElement*>(e)) {
            if (v >= 0.0f) return v;  // an explicit override wins
            continue;
        }
        best = std::max(best, v);
    }
    return best;
}

}  // namespace

Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child)
{
    const Rect r = child.GetRect();
    const float w = ContentPreferred(*child.GetGameObject(), 0);
    const float h = ContentPreferred(*child.GetGameObject(), 1);
    // Each axis falls back on its own, so a child may take its width from content and its height
    // from its current rect.
    return {w >= 0.0f ? w : r.width, h >= 0.0f ? h : r.height};
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform()->Children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        // ActiveSelf looks at the child's own flag, so an inactive parent does not empty the list.
        if (!rt || !rt->GetGameObject()->ActiveSelf()) continue;
        if (auto* le = rt->GetComponent<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height)
{
    // Both anchors go to the parent's top left corner, so the size delta is the child's actual
    // size.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta({width, height});
    const Vector2 pivot = child.Pivot();
    // The anchored position locates the pivot, with y up. For x 10, y 20, size 100 by 40 and a
    // centred pivot, it is (60, -40).
    child.SetAnchoredPosition({x + pivot.x * width, -(y + (1.0f - pivot.y) * height)});
}

float LayoutGroup::AlignX() const
{
    // childAlignment is read as a row-by-row 3 by 3 grid: value 5 is column 2 and row 1, giving
    // 1.0 here and 0.5 in AlignY.
    return static_cast<float>(static_cast<int>(childAlignment) % 3) / 2.0f;
}

float LayoutGroup::AlignY() const
{
    return static_cast<float>(static_cast<int>(childAlignment) / 3) / 2.0f;
}

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child) const
{
    const Rect r = child.GetRect();
    const Vector2 pref = PreferredSizeOf(child);
    return {childControlWidth ? pref.x : r.width, childControlHeight ? pref.y : r.height};
}

// axis is the direction the children run in and along is the one being measured. When they match,
// sizes add up with spacing; otherwise the largest child counts. Widths 30 and 50 with spacing 10
// and padding 5 on both sides give 100.
float HorizontalOrVerticalLayoutGroup::Preferred(int axis, int along) const
{
    const auto children = LayoutChildren();
    const float pad = along == 0 ? static_cast<float>(padding.left + padding.right)
                                 : static_cast<float>(padding.top + padding.bottom);
    float total = 0.0f;
    for (const RectTransform* c : children) {
        const Vector2 s = ChildSize(*c);
        const float v = along == 0 ? s.x : s.y;
        total = axis == along ? total + v : std::max(total, v);
    }
    if (axis == along && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

void HorizontalOrVerticalLayoutGroup::Lay(int axis)
{
    RectTransform* self = Self();
    if (!self) return;
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Rect r = self->GetRect();
    const float innerW = r.width - static_cast<float>(padding.left + padding.right);
    const float innerH = r.height - static_cast<float>(padding.top + padding.bottom);
    // Padding is taken off again because innerW and innerH already exclude it.
    const float used = Preferred(axis, axis) - (axis == 0 ? static_cast<float>(padding.left + padding.right)
                                                            : static_cast<float>(padding.top + padding.bottom));
    // Free space is shared out by alignment: inner width 200 with 90 used and centring shifts the
    // start by 55. The clamp makes content that is too long start at the padding edge.
    float cursor = axis == 0 ? static_cast<float>(padding.left) + std::max(innerW - used, 0.0f) * AlignX()
                             : static_cast<float>(padding.top) + std::max(innerH - used, 0.0f) * AlignY();
    for (RectTransform* c : children) {
        const Vector2 s = ChildSize(*c);
        if (axis == 0) {
            // Not clamped across the axis, so a centred child taller than the inner height
            // overhangs equally at both ends.
            const float y = static_cast<float>(padding.top) + (innerH - s.y) * AlignY();
            Place(*c, cursor, y, s.x, s.y);
            cursor += s.x + spacing;
        } else {
            const float x = static_cast<float>(padding.left) + (innerW - s.x) * AlignX();
            Place(*c, x, cursor, s.x, s.y);
            cursor += s.y + spacing;
        }
    }
}

void GridLayoutGroup::Grid(std::size_t count, int& columns, int& rows) const
{
    const int n = static_cast<int>(count);
    // At least 1, since the count is a divisor below.
    const int k = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = k;
        // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = n == 0 ? 0 : (n + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = k;
        columns = n == 0 ? 0 : (n + k - 1) / k;
    } else {
        const RectTransform* self = Self();
        const float width = self ? self->GetRect().width - static_cast<float>(padding.left + padding.right) : 0.0f;
        // n cells have n - 1 gaps, so one spacing is added to the width before dividing: width
        // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 stops rounding error from
        // losing a column that fits exactly, and a grid that is too narrow still gets one.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = n == 0 ? 0 : (n + columns - 1) / columns;
    }
}

void GridLayoutGroup::SetLayoutChildren()
{
    RectTransform* self = Self();
    if (!self) return;
    const auto children = LayoutChildren();
    int columns = 0, rows = 0;
    Grid(children.size(), columns, rows);
    // Empty columns are left out so that alignment acts on the cells in use: 2 children in 4 fixed
    // columns are centred as a block 2 wide.
    const int usedColumns = std::min<int>(columns, static_cast<int>(children.size()));
    const Rect r = self->GetRect();
    const float blockW = usedColumns * cellSize.x + std::max(usedColumns - 1, 0) * spacing.x;
    const float blockH = rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    const float x0 = padding.left + std::max(r.width - padding.left - padding.right - blockW, 0.0f) * AlignX();
    const float y0 = padding.top + std::max(r.height - padding.top - padding.bottom - blockH, 0.0f) * AlignY();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A fixed row count fills downwards first: with 2 rows, child 3 lands in column 1, row 1.
        // Otherwise rows fill first: with 3 columns, child 4 lands in column 1, row 1.
        const int col = constraint == Constraint::FixedRowCount ? static_cast<int>(i) / std::max(rows, 1)
                                                                  : static_cast<int>(i) % std::max(columns, 1);
        const int row = constraint == Constraint::FixedRowCount ? static_cast<int>(i) % std::max(rows, 1)
                                                                  : static_cast<int>(i) / std::max(columns, 1);
        Place(*children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x,
              cellSize.y);
    }
}

float GridLayoutGroup::preferredWidth() const
{
    int columns = 0, rows = 0;
    const auto n = LayoutChildren().size();
    // With a flexible constraint the column count comes from the grid's current width, so this
    // result depends on that width too.
    Grid(n, columns, rows);
    columns = std::min<int>(columns, static_cast<int>(n));
    return padding.left + padding.right + columns * cellSize.x + std::max(columns - 1, 0) * spacing.x;
}

float GridLayoutGroup::preferredHeight() const
{
    int columns = 0, rows = 0;
    Grid(LayoutChildren().size(), columns, rows);
    return padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

void ContentSizeFitter::SetLayout()
{
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt || !Enabled()) return;
    if (horizontalFit != FitMode::Unconstrained) {
        const float w = ContentPreferred(*GetGameObject(), 0);
        // MinSize collapses the axis to 0. The clamp turns the negative "no content" result into 0
        // as well.
        rt->SetSizeWithCurrentAnchors(0, horizontalFit == FitMode::MinSize ? 0.0f : std::max(w, 0.0f));
    }
    if (verticalFit != FitMode::Unconstrained) {
        const float h = ContentPreferred(*GetGameObject(), 1);
        rt->SetSizeWithCurrentAnchors(1, verticalFit == FitMode::MinSize ? 0.0f : std::max(h, 0.0f));
    }
}

}  // namespace engine
