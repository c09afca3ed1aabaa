/*
 * Routes UI events from the handler interfaces to a list of callbacks that can be changed at run
 * time. Each handler override tags its event with an EventTriggerType and passes it to Execute,
 * which walks triggers and invokes the entries whose eventID matches. The handlers keep no state,
 * so what an object responds to depends on what triggers holds when the event arrives.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Execute compares these values for equality alone, so their order has no effect on dispatch.
enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll,
    UpdateSelected, Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel,
};

// Takes every pointer event on its object and hands each to the entries listening for
// that kind. Subclasses override the handler methods to take events their own way.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IUpdateSelectedHandler,
                     public ISubmitHandler {
public:
    // Several entries may carry the same eventID; each is invoked in turn, so none replaces
    // another.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<BaseEventData&> callback;
    };
    // List order is call order among entries with the same eventID; with an empty list an event
    // has no effect here.
    std::vector<Entry> triggers;

    // The event travels on as a reference to its base type, so a callback that needs the pointer
    // data has to cast it back to PointerEventData.
    void OnPointerEnter(PointerEventData& e) override { Execute(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Execute(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Execute(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Execute(EventTriggerType::Scroll, e); }
    void OnSelect(BaseEventData& e) override { Execute(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Execute(EventTriggerType::Deselect, e); }
    void OnUpdateSelected(BaseEventData& e) override { Execute(EventTriggerType::UpdateSelected, e); }
    void OnSubmit(BaseEventData& e) override { Execute(EventTriggerType::Submit, e); }

private:
    void Execute(EventTriggerType id, BaseEventData& e)
    {
        // size() is read again on each pass, so the bound follows triggers if a callback adds an
        // entry.
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            if (triggers[i].eventID == id) triggers[i].callback.Invoke(e);
        }
    }
};

}  // namespace engine
