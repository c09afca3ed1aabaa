/*
 * Keeps the interaction state that widgets such as Slider and Scrollbar inherit: the event
 * handlers set plain flags and the getters report them. The flags follow the events even while the
 * widget is not interactable, so a derived class checks IsActive and IsInteractable itself before
 * it acts.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A widget the player interacts with; interactable unless switched off here or by a
// canvas group above it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // The widget's own switch alone; IsInteractable also takes the canvas groups into account.
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    bool IsInteractable() const;
    bool IsActive() const { return IsActiveAndEnabled(); }

    Ref<Graphic> targetGraphic;

    bool IsPressed() const { return pressed_; }
    bool IsHighlighted() const { return hovered_; }

    // An override has to call this one, as Slider does, or IsPressed stops following the button.
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override { hovered_ = true; }
    void OnPointerExit(PointerEventData& e) override { hovered_ = false; }
    void OnSelect(BaseEventData& e) override { selected_ = true; }
    void OnDeselect(BaseEventData& e) override { selected_ = false; }
    bool IsSelected() const { return selected_; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace engine
