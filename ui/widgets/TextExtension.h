#pragma once

#include <string>

namespace engine {
class Text;
}

// Text helpers of the rank rows.
class TextExtension {
public:
    // Shows the value, or when the widget's rect shows fewer characters than it has, the
    // characters that fit but one followed by "…".
    static void SetTextWithEllipsis(engine::Text* text, const std::string& value);
};
