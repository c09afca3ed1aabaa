#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/anim/SkeletonAnimationState.h"

namespace engine {

// A skeletal 2D animation on a scene object: its data, the animation it starts with and
// the track state that plays named animations and fires their events, on game time (or
// unscaled time) scaled by timeScale.
class SkeletonAnimation : public Component {
public:
    std::shared_ptr<const SkeletonData> skeletonData;
    std::string AnimationName;  // played on track 0 when it starts, when set
    bool loop = false;
    float timeScale = 1.0f;
    bool useUnscaledTime = false;
    SkeletonAnimationState AnimationState;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace engine
