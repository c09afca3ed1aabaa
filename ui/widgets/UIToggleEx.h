#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/EventTrigger.h"

// An on/off switch of the settings: a tap inverts it (with the button sound, at most once
// in 0.2 real seconds, and only while isCanClick); it applies its state with the sound
// once when it starts.
class UIToggleEx : public engine::EventTrigger {
public:
    engine::Ref<engine::GameObject> falseObj;
    engine::Ref<engine::GameObject> trueObj;
    int music = 0;  // MusicName
    bool State = false;
    std::function<void(bool)> OnClickHandler;
    float mLastClickTime = 0.0f;
    float mClickTime = 0.0f;
    bool isCanClick = true;

    void OnClick();
    void OnclickWithoutMusic(bool state) { Apply(state, false); }

    void Start() override { Apply(State, true); }
    void OnDestroy() override { OnClickHandler = nullptr; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

private:
    void Apply(bool state, bool sound);
};
