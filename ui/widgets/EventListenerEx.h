#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/EventTrigger.h"

// A pointer relay: each pointer event calls its callback, when set, with the relay's own
// object (in place of the trigger's entry list).
class EventListenerEx : public engine::EventTrigger {
public:
    using ObjectCallback = std::function<void(engine::GameObject*)>;
    ObjectCallback onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    // The object's relay, added when it has none.
    static EventListenerEx* Get(engine::GameObject* go);

    void OnPointerClick(engine::PointerEventData& e) override { Call(onClick); }
    void OnPointerDown(engine::PointerEventData& e) override { Call(onDown); }
    void OnPointerEnter(engine::PointerEventData& e) override { Call(onEnter); }
    void OnPointerExit(engine::PointerEventData& e) override { Call(onExit); }
    void OnPointerUp(engine::PointerEventData& e) override { Call(onUp); }
    void OnSelect(engine::BaseEventData& e) override { Call(onSelect); }
    void OnUpdateSelected(engine::BaseEventData& e) override { Call(onUpdateSelect); }

private:
    void Call(const ObjectCallback& fn)
    {
        if (fn) fn(GetGameObject());
    }
};
