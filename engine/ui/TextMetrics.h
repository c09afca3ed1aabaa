#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Deterministic text metrics. Nothing is rendered, so the layout uses fixed advances:
// a narrow (Latin) character is half the font size wide, a wide one (CJK, full-width,
// symbols from U+2E80 up) one font size; a line is one font size high times the line
// spacing. Tests can work preferred sizes and fitting character counts out by hand.
struct TextSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;          // wrap lines at the rect's width (else lines overflow)
    bool truncate = true;      // drop lines that do not fit the rect's height (else overflow)
};

// UTF-8 helpers; malformed bytes count as one character each and are never read past.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(const std::vector<char32_t>& cps, std::size_t from = 0, std::size_t count = SIZE_MAX);
std::size_t CodePointCount(std::string_view text);
// The first n characters of text (all of it when it has fewer).
std::string Utf8Prefix(std::string_view text, std::size_t n);

// The text as displayed: with rich text, the markup tags (<b>, <i>, <color=..>, <size=..>
// and their closings) are removed.
std::string StripRichText(std::string_view text);

float CharacterAdvance(char32_t c, int fontSize);
float LineHeight(const TextSettings& s);

// Width of the widest line and height of all lines, without wrapping.
float PreferredWidth(std::string_view text, const TextSettings& s);
// Height of the text laid out at the given width (wrapped when the settings wrap).
float PreferredHeight(std::string_view text, const TextSettings& s, float width);

// How many characters of the displayed text are visible when laid out in a rect of
// width x height: every character of the lines that fit.
std::size_t VisibleCharacterCount(std::string_view text, const TextSettings& s, float width, float height);

}  // namespace engine
