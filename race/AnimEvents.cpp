/*
 * Turns a clip event into a call on script by exact, case-sensitive name, and drops the event
 * while no script is set.
 */
#include "race/AnimEvents.h"

void AnimEvents::OnAnimationEvent(const engine::AnimationEventData& e)
{
    IAnimEventsScript* s = script.Get();
    if (!s) {
        return;
    }
    if (e.name == "PlayAnim1End") {
        s->PlayAnim1End();
    } else if (e.name == "PlayAnim2End") {
        s->PlayAnim2End();
    } else if (e.name == "PlayAnim3End") {
        s->PlayAnim3End();
    } else if (e.name == "PlayAnim4End") {
        s->PlayAnim4End();
    } else if (e.name == "PlayAnim5End") {
        s->PlayAnim5End();
    }
}
