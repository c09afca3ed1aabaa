/*
 * Turns pointer press and release into short scale tweens on the object's own transform.
 */
#include "ui/widgets/ButtonScaleEx.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

void ButtonScaleEx::OnPointerDown(engine::PointerEventData& e)
{
    engine::TweenScale(*GetTransform(), m_ZoomSize, 0.1f);
}

void ButtonScaleEx::OnPointerUp(engine::PointerEventData& e)
{
    // Release heads for a fixed scale of 1, not for the scale the object had before the press.
    engine::TweenScale(*GetTransform(), 1.0f, 0.1f);
}

void ButtonScaleEx::StopScale()
{
    engine::KillTweens(GetTransform(), engine::TweenKind::Scale);
}
