/*
 * Rolls the label's number from _CurrentNum to _MaxNum on unscaled time. SetAnima stores the range
 * and enables the component, BeginAnima starts the clock, and Update writes the values, calls the
 * callbacks and finally disables the component. SetAnima comes first, because BeginAnima on a
 * disabled component just shows the final number.
 */
#include "ui/widgets/UILabelNumberAnima.h"

#include <charconv>

#include "engine/Time.h"
#include "engine/ui/Text.h"

int32_t UILabelNumberAnima::GetCurNum() const
{
    auto* text = GetComponent<engine::Text>();
    if (!text) return 0;
    std::string_view s = text->text();
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text has to be a number in range: 12a gives 0, not 12.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return 0;
    return value;
}

void UILabelNumberAnima::SetLab(const std::string& text)
{
    if (auto* label = GetComponent<engine::Text>()) label->setText(text);
}

void UILabelNumberAnima::Show(int64_t number)
{
    std::string out = _Format;
    const std::string n = std::to_string(number);
    // The search goes on after the inserted digits, so every {0} in the pattern is replaced.
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + n.size())) {
        out.replace(at, 3, n);
    }
    SetLab(out);
}

void UILabelNumberAnima::SetAnima(int64_t current, int64_t max, float time)
{
    _CurrentNum = current;
    _MaxNum = max;
    _AnimaTime = time;
    _Format = "{0}";
    SetEnabled(true);
}

void UILabelNumberAnima::BeginAnima()
{
    _BeginAnima = true;
    _TotalTime = 0.0f;
    // Update divides by this time, so zero or less becomes one second.
    if (_AnimaTime <= 0.0f) _AnimaTime = 1.0f;
    if (!Enabled()) {
        Show(_MaxNum);
        return;
    }
}

void UILabelNumberAnima::Update()
{
    if (!_BeginAnima) return;
    _TotalTime += engine::Time::UnscaledDeltaTime();
    if (_TotalTime >= _AnimaTime) {
        Show(_MaxNum);
        if (onTextChange) onTextChange();
        if (OnAnimaEnd) OnAnimaEnd();
        _BeginAnima = false;
        _TotalTime = 0.0f;
        SetEnabled(false);
        return;
    }
    // From 100 to 200 over 2 seconds, 0.5 seconds in gives 0.5 x 100 / 2 + 100 = 125.
    const float rolled = _TotalTime * static_cast<float>(_MaxNum - _CurrentNum) / _AnimaTime + static_cast<float>(_CurrentNum);
    Show(static_cast<int32_t>(rolled));
    if (onTextChange) onTextChange();
}

// A roll cut short by disabling does not resume; it takes another BeginAnima.
void UILabelNumberAnima::OnDisable()
{
    _BeginAnima = false;
    _TotalTime = 0.0f;
}
