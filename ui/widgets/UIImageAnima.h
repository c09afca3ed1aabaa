#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

// Sprite frames on an image at m_fps frames a second (the time left over carries to the
// next frame); looping, it may wait WaitDelay ticks at the end of each round.
class UIImageAnima : public engine::Component {
public:
    int m_fps = 5;
    bool m_auto = true;
    bool m_loop = true;
    bool m_play = false;
    std::vector<std::shared_ptr<engine::Sprite>> m_spriteList;
    float WaitDelay = 0.0f;
    float WaitDelayEx = 0.0f;
    bool IsWaitTime = false;
    int spriteListCount = 0;
    engine::Ref<engine::Image> m_image;
    int m_startIdex = 0;
    int m_endIdex = 0;
    int m_curIdex = 0;
    float m_delta = 0.0f;
    float mDeltaWait = 0.0f;

    void Play(int start, int end);
    void ToWait();
    void ClearWait() { IsWaitTime = false; }

    void Start() override;
    void Update() override;

private:
    void Load();
    void Show();
};
