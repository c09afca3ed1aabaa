#pragma once

#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIEvent.h"

// Tells a long press from a tap: holding longer than durationThreshold (game seconds)
// fires onLongPress once; a tap released before that fires onClick.
class LongPressOrClickEventTrigger : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerExitHandler,
                                     public engine::IPointerClickHandler {
public:
    float durationThreshold = 1.0f;
    engine::UIEvent<> onLongPress;
    engine::UIEvent<> onClick;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0.0f;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override { isPointerDown = false; }
    void OnPointerExit(engine::PointerEventData& e) override { isPointerDown = false; }
    void OnPointerClick(engine::PointerEventData& e) override;
};
