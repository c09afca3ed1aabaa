/*
 * Wires a clip player into the component life cycle: Awake loads clips and routes events to
 * receivers, and Update advances time.
 */
#include "engine/anim/Animation.h"

#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Time.h"

namespace engine {

void Animation::Awake()
{
    if (clips) AddClips(*clips);
    onEvent = [this](const AnimationEventData& e) {
        for (IAnimationEventReceiver* r : GetComponents<IAnimationEventReceiver>()) {
            auto* c = dynamic_cast<Component*>(r);
            if (c && c->IsActiveAndEnabled()) Guarded([&] { r->OnAnimationEvent(e); });
        }
    };
}

void Animation::Start()
{
    // A clip played before Start is left running instead of being replaced by the default.
    if (playAutomatically && !IsPlaying()) Play();
}

void Animation::Update()
{
    Advance(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace engine
