/*
 * Cycles a label through zero to three dots, one step per interval. OnShow puts up a single dot at
 * once, and Update then counts mTime down and picks the next string by _index.
 */
#include "ui/screens/UIWaitController.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"

void UIWaitController::OnShow(GameApplication*, std::shared_ptr<UIWaitData>) { SetDots("."); }

engine::Text* UIWaitController::Label() const
{
    // Prefers the text at the fixed path and falls back to a text found among the children.
    if (auto* t = PanelChild<engine::Text>(GetGameObject(), "Anchor/lab")) {
        return t;
    }
    return GetGameObject()->GetComponentInChildren<engine::Text>(true);
}

void UIWaitController::SetDots(const std::string& dots)
{
    dots_ = dots;
    if (auto* label = Label()) {
        label->setText(dots);
    }
}

std::string UIWaitController::Dots() const { return dots_; }

void UIWaitController::Update()
{
    if (mTime <= 0.0f) {
        return;
    }
    // Real time: the indicator also covers requests sent while a race is held.
    mTime -= engine::Time::UnscaledDeltaTime();
    if (mTime <= 0.0f) {
        mTime = WaitingTimeInterval;
        // After index 3 the cycle returns to 0, the empty string, so a full round is four steps,
        // about 0.8 seconds.
        _index = _index >= _maxIndex ? 0 : _index + 1;
        static const char* const kDots[] = {"", ".", "..", "..."};
        SetDots(kDots[_index]);
    }
}
