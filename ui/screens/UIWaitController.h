/*
 * Declares the waiting panel, whose animation state is a countdown, mTime, and a position in the
 * dot cycle, _index.
 */
#pragma once

#include "ui/framework/IPanel.h"

namespace engine {
class Text;
}

struct UIWaitData {};

// Animated dots over a blocking backdrop while requests are pending.
class UIWaitController : public PanelController<UIWaitData> {
public:
    static constexpr float WaitingTimeInterval = 0.2f;
    // Seconds left until the next step; a value of zero or less set from outside halts the
    // animation.
    float mTime = WaitingTimeInterval;
    int _index = 0;
    // The highest valid index into the four dot strings in Update; change both together.
    static constexpr int _maxIndex = 3;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UIWait"; }
    void OnShow(GameApplication*, std::shared_ptr<UIWaitData>) override;
    void Update() override;

    // The dots shown now.
    std::string Dots() const;

private:
    void SetDots(const std::string& dots);
    engine::Text* Label() const;
    std::string dots_;
};
