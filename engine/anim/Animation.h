#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/anim/ClipAnimationPlayer.h"

namespace engine {

// A component that takes the named events of the clip and skeletal animations on its
// object (the method name tells which).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEventData& e) = 0;
};

// Clip animation of a scene object: named clips played, stopped, sampled, on game time
// (or unscaled time); the events a playing clip passes go to the receivers on the object.
class Animation : public Component, public ClipAnimationPlayer {
public:
    bool playAutomatically = true;
    bool useUnscaledTime = false;
    // The clips of this asset are added when the component wakes.
    std::shared_ptr<const AnimationClipSet> clips;

    AnimationState* operator[](const std::string& name) { return State(name); }

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace engine
