/*
 * Times a press by polling in Update, and lets a click through as onClick only while no long press
 * has fired.
 */
#include "ui/widgets/LongPressOrClickEventTrigger.h"

#include "engine/Time.h"

void LongPressOrClickEventTrigger::Update()
{
    if (isPointerDown && !longPressTriggered && engine::Time::GameTime() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}

void LongPressOrClickEventTrigger::OnPointerDown(engine::PointerEventData& e)
{
    timePressStarted = engine::Time::GameTime();
    isPointerDown = true;
    // Stays set after the release, so the click that ends a long press is still held back.
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::OnPointerClick(engine::PointerEventData& e)
{
    if (!longPressTriggered) onClick.Invoke();
}
