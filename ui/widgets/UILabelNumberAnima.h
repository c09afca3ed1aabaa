#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"

// A number label that rolls in a straight line from one value to another over a duration
// of unscaled time (the top bar's money counters).
class UILabelNumberAnima : public engine::Component {
public:
    std::function<void()> OnAnimaEnd;
    std::function<void()> onTextChange;
    bool _BeginAnima = false;
    int64_t _CurrentNum = 0;
    int64_t _MaxNum = 0;
    float _AnimaTime = 1.0f;
    float _TotalTime = 0.0f;
    int64_t _CachedNum = 0;
    std::string _Format = "{0}";

    // The label's text as a 32-bit integer; 0 when it is not one or there is no label.
    int32_t GetCurNum() const;
    void SetLab(const std::string& text);
    void ClearLabel() { SetLab(""); }
    void SetAnima(int64_t current, int64_t max, float time = 1.0f);
    void BeginAnima();

    void Update() override;
    void OnDisable() override;

private:
    void Show(int64_t number);
};
