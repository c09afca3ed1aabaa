#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with float channels in [0, 1], as widgets and materials store it.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    static Color Lerp(const Color& from, const Color& to, float t);
};

// A colour with 8-bit channels (vertex colours, gradient ends).
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;

    // Channel-wise interpolation, t clamped to [0, 1], each channel truncated to a byte.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);
    static Color32 FromColor(const Color& c);
    Color ToColor() const;
};

// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nothing for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
