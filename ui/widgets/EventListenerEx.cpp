/*
 * Finds an object's pointer relay or adds one, so repeated calls share it; null gives null.
 */
#include "ui/widgets/EventListenerEx.h"

EventListenerEx* EventListenerEx::Get(engine::GameObject* go)
{
    if (!go) return nullptr;
    if (auto* relay = go->GetComponent<EventListenerEx>()) return relay;
    return go->AddComponent<EventListenerEx>();
}
