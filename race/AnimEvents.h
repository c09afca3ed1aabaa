#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animation.h"

// The screen whose clip animation ends in steps (the challenge win): the relay calls these.
class IAnimEventsScript {
public:
    virtual ~IAnimEventsScript() = default;
    virtual void PlayAnim1End() = 0;
    virtual void PlayAnim2End() = 0;
    virtual void PlayAnim3End() = 0;
    virtual void PlayAnim4End() = 0;
    virtual void PlayAnim5End() = 0;
};

// Relays the clip events PlayAnim1End .. PlayAnim5End of the animation on its object to the
// screen set as script; the event AnimationEvent and any other name do nothing.
class AnimEvents : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<IAnimEventsScript> script;  // template

    void OnAnimationEvent(const engine::AnimationEventData& e) override;
    void AnimationEvent() {}
};
