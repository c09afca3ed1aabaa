#pragma once

// The pause of the sprite-frame animations between two rounds: ticks of 1/waitDelay
// seconds count waitDelayEx down; true in the frame the count reaches zero. Without a
// delay (waitDelay <= 0) the pause never ends.
inline bool FrameWaitStep(float dt, float waitDelay, float& deltaWait, float& waitDelayEx)
{
    if (waitDelay <= 0.0f) return false;
    deltaWait += dt;
    if (deltaWait > 1.0f / waitDelay) {
        deltaWait = 0.0f;
        waitDelayEx -= 1.0f;
    }
    return waitDelayEx <= 0.0f;
}
