/*
 * Turns pointer positions on the joystick's base into InputDirection and moves the knob to match.
 * Press and drag share OnDrag, so a plain tap already deflects the stick.
 */
#include "race/JoystickScript.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void JoystickScript::Start()
{
    backgroundImage = GetComponent<engine::Image>();
    // The knob: the second image among the children, the base's own counted first.
    const auto images = GetComponentsInChildren<engine::Image>(true);
    handlerImage = images.size() > 1 ? images[1] : nullptr;
}

void JoystickScript::OnDrag(engine::PointerEventData& e)
{
    engine::Image* base = backgroundImage.Get();
    auto* rect = base ? dynamic_cast<engine::RectTransform*>(base->GetTransform()) : nullptr;
    engine::Vector2 local{0.0f};
    // If the point cannot be mapped into the rectangle, the last deflection is kept.
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, e.position,
                                                                                   e.pressEventCamera, local)) {
        return;
    }
    const engine::Vector2 size = rect->GetRect().size();
    // Guards the divisions below; written as a negated comparison, it also rejects NaN.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return;
    }
    // local is measured from the pivot: on a base 200 wide, x = 50 gives 0.5 and puts the knob
    // 33.3 to the side.
    InputDirection = {2.0f * local.x / size.x, 0.0f, 2.0f * local.y / size.y};
    // Only longer vectors are shortened, so small deflections stay proportional; a corner drag of
    // (1, 0, 1) becomes about (0.71, 0, 0.71).
    if (glm::length(InputDirection) > 1.0f) {
        InputDirection = glm::normalize(InputDirection);
    }
    if (engine::Image* knob = handlerImage.Get()) {
        if (auto* k = dynamic_cast<engine::RectTransform*>(knob->GetTransform())) {
            k->SetAnchoredPosition({InputDirection.x * size.x / 3.0f, InputDirection.z * size.y / 3.0f});
        }
    }
}

void JoystickScript::OnPointerUp(engine::PointerEventData&)
{
    InputDirection = engine::Vector3(0.0f);
    if (engine::Image* knob = handlerImage.Get()) {
        if (auto* k = dynamic_cast<engine::RectTransform*>(knob->GetTransform())) {
            k->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
}
