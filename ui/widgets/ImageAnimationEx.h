#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

// Sprite frames on an image at FPS frames a second, forward or backward; at the end it
// wraps (Loop) or stops and, with WaitDelay > 0, waits WaitDelay ticks of 1/WaitDelay
// seconds before it starts over from frame 0.
class ImageAnimationEx : public engine::Component {
public:
    engine::Ref<engine::Image> ImageSource;
    int mCurFrame = 0;
    float mDelta = 0.0f;
    float mDeltaWait = 0.0f;
    float FPS = 5.0f;
    bool RandFPS = false;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    float WaitDelay = 0.0f;
    float WaitDelayEx = 0.0f;
    bool IsWait = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();

    void Awake() override { ImageSource = GetComponent<engine::Image>(); }
    void Start() override;
    void Update() override;

private:
    void SetSprite(int index);
    void WaitStep(float dt);
};
