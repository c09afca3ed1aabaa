/*
 * Pointer clicks and submits end in the same onClick event; only the pointer path also checks the
 * button.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e)
{
    if (e.button != PointerButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit(BaseEventData& e)
{
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
