#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A label. Its metrics are deterministic (see TextMetrics), so preferred sizes and the
// characters that fit its rect can be checked by tests.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void setText(std::string value) { text_ = std::move(value); }

    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    std::string font;

    TextSettings Settings() const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Characters of the displayed text that fit the rect.
    std::size_t characterCountVisible() const;
    std::size_t characterCountVisible(const std::string& value) const;

protected:
    // One quad per displayed character (line breaks excepted), laid out from the top.
    std::vector<UIVertex> GenerateMesh() const override;

private:
    std::string text_;
};

}  // namespace engine
