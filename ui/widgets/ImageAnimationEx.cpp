/*
 * Steps an image through its sprites on frame time. Update advances the frames and, when a run
 * without Loop ends, sets IsWait so that WaitStep can later restart it from frame 0.
 */
#include "ui/widgets/ImageAnimationEx.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/widgets/FrameWait.h"

void ImageAnimationEx::SetSprite(int index)
{
    engine::Image* image = ImageSource.Get();
    // An index outside the list leaves the image alone, so Stop and Rewind also work with no
    // frames.
    if (!image || index < 0 || index >= FrameCount()) return;
    image->sprite = SpriteFrames[static_cast<std::size_t>(index)];
    image->SetNativeSize();
}

void ImageAnimationEx::Play()
{
    IsPlaying = true;
    Foward = true;
}

void ImageAnimationEx::PlayReverse()
{
    IsPlaying = true;
    Foward = false;
}

void ImageAnimationEx::Stop()
{
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void ImageAnimationEx::Rewind()
{
    mCurFrame = 0;
    SetSprite(0);
    Play();
}

void ImageAnimationEx::Start()
{
    if (RandFPS) FPS = static_cast<float>(engine::Random::Current().Range(15, 20));
    WaitDelayEx = WaitDelay;
    if (AutoPlay) {
        Play();
    } else {
        IsPlaying = false;
    }
}

void ImageAnimationEx::WaitStep(float dt)
{
    // A WaitDelay of 3 means three ticks of just over a third of a second, so whole-number delays
    // all pause for about one second.
    if (!FrameWaitStep(dt, WaitDelay, mDeltaWait, WaitDelayEx)) return;
    IsWait = false;
    mCurFrame = 0;
    SetSprite(0);
    // Play also sets the direction to forward, so a reversed run restarts forward after its pause.
    Play();
}

void ImageAnimationEx::Update()
{
    const float dt = engine::Time::DeltaTime();
    if (IsWait) WaitStep(dt);
    if (!IsPlaying || FrameCount() == 0 || FPS <= 0.0f) return;
    mDelta += dt;
    if (mDelta <= 1.0f / FPS) return;
    // The excess is dropped: at FPS 5 with updates of 0.03 seconds, a frame lasts seven updates,
    // 0.21 seconds. One update moves at most one frame.
    mDelta = 0.0f;
    mCurFrame += Foward ? 1 : -1;
    if (mCurFrame >= 0 && mCurFrame < FrameCount()) {
        SetSprite(mCurFrame);
    } else if (Loop) {
        mCurFrame = Foward ? 0 : FrameCount() - 1;
        SetSprite(mCurFrame);
    } else {
        // The last sprite stays on view while mCurFrame is one past the end, or -1 in reverse,
        // until a restart sets it to 0.
        IsPlaying = false;
        IsWait = true;
        WaitDelayEx = WaitDelay;
    }
}
