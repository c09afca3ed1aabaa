/*
 * Decides whether a widget may be used, from its own switch and the canvas groups around it, and
 * tracks the left button's press.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const
{
    if (!interactable_) return false;
    for (CanvasGroup* g : GetGameObject()->GetComponentsInParent<CanvasGroup>(true)) {
        if (g->Enabled() && !g->interactable) return false;
        // Ends the walk, so groups listed after this one cannot block the widget.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& e)
{
    if (e.button == PointerButton::Left) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e)
{
    if (e.button == PointerButton::Left) pressed_ = false;
}

}  // namespace engine
