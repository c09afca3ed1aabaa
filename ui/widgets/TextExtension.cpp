/*
 * Compares code points, not bytes, with what the widget can show, and gives up one visible
 * character for the ellipsis.
 */
#include "ui/widgets/TextExtension.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

void TextExtension::SetTextWithEllipsis(engine::Text* text, const std::string& value)
{
    if (!text) return;
    const auto cps = engine::DecodeUtf8(value);
    const std::size_t visible = text->characterCountVisible(value);
    if (visible < cps.size()) {
        // With 10 visible, 9 are kept; with 0, subtracting would wrap the unsigned value.
        const std::size_t keep = visible > 0 ? visible - 1 : 0;
        text->setText(engine::EncodeUtf8(cps, 0, keep) + "…");
    } else {
        text->setText(value);
    }
}
