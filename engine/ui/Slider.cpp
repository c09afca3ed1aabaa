/*
 * Keeps a slider's value inside its range and its rects in step with it. Range changes, code and
 * drags all end in Set, which clamps, redraws and then notifies; a Scrollbar has its own shorter
 * setter.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const
{
    // std::clamp requires low <= high, and min_ may be above max_ for a reversed range.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::setMinValue(float v)
{
    min_ = v;
    // Runs the old value through the new range, which raises the event if it has to change.
    Set(value_, true);
}

void Slider::setMaxValue(float v)
{
    max_ = v;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool v)
{
    whole_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const
{
    // An empty range would divide by zero.
    if (max_ == min_) return 0.0f;
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float v)
{
    setValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify)
{
    const float next = Clamp(v);
    const bool changed = next != value_;
    value_ = next;
    // Needed even when the value stays: 5 moves from half to a quarter when the maximum goes from
    // 10 to 20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals()
{
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {normalizedValue(), fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float n = normalizedValue();
        handle->SetAnchors({n, handle->AnchorMin().y}, {n, handle->AnchorMax().y});
    }
}

void Slider::UpdateDrag(const PointerEventData& e)
{
    RectTransform* area = nullptr;
    if (RectTransform* fill = fillRect.Get()) area = dynamic_cast<RectTransform*>(fill->Parent());
    if (!area) area = dynamic_cast<RectTransform*>(GetTransform());
    if (!area) return;
    const Vector3 local = area->InverseTransformPoint({e.position.x, e.position.y, 0.0f});
    const Rect r = area->GetRect();
    if (r.width <= 0.0f) return;
    // In an area 200 wide starting at -100, a local x of -50 gives 0.25.
    setNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e)
{
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) UpdateDrag(e);
}

void Scrollbar::setValue(float v)
{
    v = std::clamp(v, 0.0f, 1.0f);
    // Five steps turn 0.6 into round(2.4) / 4 = 0.5; 0 or 1 steps leave the value continuous.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

}  // namespace engine
