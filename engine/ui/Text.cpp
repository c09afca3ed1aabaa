/*
 * Lays out a label with the fixed advances of TextMetrics. Settings gathers the label's fields for
 * the measuring functions, while GenerateMesh repeats the same wrapping and truncation rules to
 * place quads, so a change to one layout has to be made in the other.
 */
#include "engine/ui/Text.h"

namespace engine {

TextSettings Text::Settings() const
{
    TextSettings s;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    return s;
}

float Text::preferredWidth() const { return PreferredWidth(text_, Settings()); }

float Text::preferredHeight() const
{
    const RectTransform* rt = rectTransform();
    // Without a rect the width is 0, so wrapped text is measured with one character per line.
    return PreferredHeight(text_, Settings(), rt ? rt->GetRect().width : 0.0f);
}

std::size_t Text::characterCountVisible() const { return characterCountVisible(text_); }

std::size_t Text::characterCountVisible(const std::string& value) const
{
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->GetRect() : Rect{};
    return VisibleCharacterCount(value, Settings(), r.width, r.height);
}

std::vector<UIVertex> Text::GenerateMesh() const
{
    std::vector<UIVertex> out;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->GetRect() : Rect{};
    const TextSettings s = Settings();
    const auto cps = DecodeUtf8(s.richText ? StripRichText(text_) : text_);
    const float lh = LineHeight(s);
    const Color32 c = Color32::FromColor(color);
    float x = r.xMin();
    float top = r.yMax();
    for (char32_t cp : cps) {
        if (cp == U'\n') {
            x = r.xMin();
            top -= lh;
            continue;
        }
        const float adv = CharacterAdvance(cp, fontSize);
        // The first character of a line is placed even if it is wider than the rect; wrapping it
        // would only leave an empty line.
        if (s.wrap && x > r.xMin() && x + adv > r.xMax()) {
            x = r.xMin();
            top -= lh;
        }
        // At line height 14 a rect 30 high takes two lines, as a third would need 42.
        if (s.truncate && top - lh < r.yMin() - 1e-4f) break;
        AddQuad(out, {x, top - lh}, {x + adv, top}, c);
        x += adv;
    }
    return out;
}

}  // namespace engine
