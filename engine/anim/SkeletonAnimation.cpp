/*
 * Drives a skeletal track state with scaled frame time, giving it skeleton data at wake, or at
 * start if it still has none.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/Time.h"

namespace engine {

void SkeletonAnimation::Awake()
{
    if (!AnimationState.Data()) AnimationState.SetData(skeletonData);
}

void SkeletonAnimation::Start()
{
    if (!AnimationState.Data()) AnimationState.SetData(skeletonData);
    // An animation already on track 0 takes precedence over the starting one.
    if (!AnimationName.empty() && !AnimationState.GetCurrent(0)) AnimationState.SetAnimation(0, AnimationName, loop);
}

void SkeletonAnimation::Update()
{
    AnimationState.Update((useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * timeScale);
}

}  // namespace engine
