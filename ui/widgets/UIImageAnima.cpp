/*
 * Update gathers frame time, steps m_curIdex through the sprites and has Show put the current one
 * on the image. Nothing plays until Load has run, from Start when m_auto is set or from Play.
 * Without looping, playback stops on the last sprite.
 */
#include "ui/widgets/UIImageAnima.h"

#include "engine/Time.h"
#include "ui/widgets/FrameWait.h"

void UIImageAnima::Load()
{
    m_image = GetComponent<engine::Image>();
    // Counted only here, so sprites added later are not played until the next Load.
    spriteListCount = static_cast<int>(m_spriteList.size());
    m_play = true;
}

void UIImageAnima::Show()
{
    engine::Image* image = m_image.Get();
    if (image && m_curIdex >= 0 && m_curIdex < spriteListCount) image->sprite = m_spriteList[static_cast<std::size_t>(m_curIdex)];
}

void UIImageAnima::Play(int start, int end)
{
    m_startIdex = start;
    m_endIdex = end;
    Load();
}

void UIImageAnima::ToWait()
{
    IsWaitTime = true;
    WaitDelayEx = WaitDelay;
}

void UIImageAnima::Start()
{
    IsWaitTime = false;
    if (m_auto) Load();
}

void UIImageAnima::Update()
{
    const float dt = engine::Time::DeltaTime();
    if (IsWaitTime) {
        if (FrameWaitStep(dt, WaitDelay, mDeltaWait, WaitDelayEx)) {
            IsWaitTime = false;
            m_curIdex = 0;
        }
        return;
    }
    if (!m_play || m_fps <= 0 || spriteListCount == 0) return;
    const float frame = 1.0f / static_cast<float>(m_fps);
    m_delta += dt;
    if (m_delta <= frame) return;
    // At 5 frames a second, 0.25 gathered seconds advance one frame and leave 0.05. After a long
    // pause the backlog is worked off one frame per Update.
    m_delta -= frame;
    m_curIdex += 1;
    if (m_curIdex >= spriteListCount) {
        if (!m_loop) {
            m_curIdex = spriteListCount - 1;
            m_play = false;
        } else {
            // Show below still runs, so the first sprite is on screen during the wait.
            if (WaitDelay > 0.0f) ToWait();
            m_curIdex = 0;
        }
    }
    Show();
}
