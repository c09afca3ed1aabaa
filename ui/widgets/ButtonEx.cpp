/*
 * Narrows pointer clicks to left clicks on an active button, with listeners run before the sound.
 */
#include "ui/widgets/ButtonEx.h"

#include "ui/widgets/WidgetServices.h"

void ButtonEx::OnPointerClick(engine::PointerEventData& e)
{
    if (e.button != engine::PointerButton::Left || !IsActive()) return;
    onClick.Invoke();
    WidgetServices::PlayButtonSound(music);
}
