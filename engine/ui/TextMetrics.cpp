/*
 * Measures text without rendering it. Input is stripped of known tags when rich text is on,
 * decoded to code points and split into lines by LayOutLines, whose line lengths give both the
 * preferred height and the visible character count. PreferredWidth skips that step because it does
 * not wrap. Text::GenerateMesh follows the same rules, so advances and line breaks must stay in
 * agreement with it.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        char32_t cp = b;
        if (b >= 0xF0 && b < 0xF8) {
            len = 4;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            len = b < 0xF0 ? 3 : 1;
            cp = b & 0x0F;
        } else if (b >= 0xC0) {
            len = 2;
            cp = b & 0x1F;
        } else if (b >= 0x80) {
            len = 1;  // stray continuation byte
        }
        if (len > 1) {
            // The sequence is cut off by the end of the text: the lead byte stands alone, and
            // nothing past the end is read.
            if (i + len > text.size()) {
                len = 1;
                cp = b;
            } else {
                for (std::size_t k = 1; k < len; ++k) {
                    const auto c = static_cast<unsigned char>(text[i + k]);
                    if ((c & 0xC0) != 0x80) {
                        // Gives up on the lead byte only, so what follows is decoded afresh: C3 41
                        // yields 0xC3 and then 'A'.
                        len = 1;
                        cp = b;
                        break;
                    }
                    // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82 and then
                    // 0x20AC.
                    cp = (cp << 6) | (c & 0x3F);
                }
            }
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string EncodeUtf8(const std::vector<char32_t>& cps, std::size_t from, std::size_t count)
{
    std::string out;
    // Testing count first keeps the default SIZE_MAX out of the sum, where it could wrap round. A
    // start past the end gives an empty string.
    const std::size_t end = count >= cps.size() ? cps.size() : std::min(cps.size(), from + count);
    for (std::size_t i = from; i < end; ++i) {
        const char32_t c = cps[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The top bits go in the lead byte and six in each byte after it: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::size_t CodePointCount(std::string_view text) { return DecodeUtf8(text).size(); }

// Counts code points rather than bytes, so a multi-byte sequence is not cut in half.
std::string Utf8Prefix(std::string_view text, std::size_t n)
{
    return EncodeUtf8(DecodeUtf8(text), 0, n);
}

std::string StripRichText(std::string_view text)
{
    static constexpr std::string_view kTags[] = {"b", "/b", "i", "/i", "color=", "/color", "size=", "/size"};
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view inner = text.substr(i + 1, close - i - 1);
                bool known = false;
                for (std::string_view tag : kTags) {
                    const bool prefix = tag.back() == '=';
                    // Tags ending in '=' match by prefix and the others exactly, so <color=red>
                    // and <b> go but <br> stays. Matching is case-sensitive and does not check
                    // that tags are paired.
                    if (prefix ? inner.starts_with(tag) : inner == tag) known = true;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown or unclosed tag only the '<' is copied before scanning resumes, so a
        // known tag further in is still found: "<x<b>" becomes "<x".
        out += text[i++];
    }
    return out;
}

float CharacterAdvance(char32_t c, int fontSize)
{
    if (c == U'\n') return 0.0f;
    const float size = static_cast<float>(fontSize);
    // At font size 14, 'A' advances 7 and U+4E00 advances 14.
    return c >= 0x2E80 ? size : size * 0.5f;
}

float LineHeight(const TextSettings& s) { return static_cast<float>(s.fontSize) * s.lineSpacing; }

namespace {

std::vector<char32_t> Displayed(std::string_view text, const TextSettings& s)
{
    return s.richText ? DecodeUtf8(StripRichText(text)) : DecodeUtf8(text);
}

// Line lengths (in characters, a line break counting to the line it ends) of the
// laid-out text; wraps at width when asked.
std::vector<std::size_t> LayOutLines(const std::vector<char32_t>& cps, const TextSettings& s, bool wrap, float width)
{
    std::vector<std::size_t> lines;
    std::size_t count = 0;
    float x = 0.0f;
    for (char32_t c : cps) {
        if (c == U'\n') {
            // Counting the break keeps the sum of the line lengths equal to the number of
            // characters.
            lines.push_back(count + 1);
            count = 0;
            x = 0.0f;
            continue;
        }
        const float adv = CharacterAdvance(c, s.fontSize);
        // At font size 10 and width 12, "abc" splits into 2 and 1, since a third advance of 5
        // would reach 15. The count test stops an over-wide character from producing empty lines.
        if (wrap && count > 0 && x + adv > width) {
            lines.push_back(count);
            count = 0;
            x = 0.0f;
        }
        x += adv;
        ++count;
    }
    // Added even when empty, so empty text has one line and "ab\n" gives 3 and 0.
    lines.push_back(count);
    return lines;
}

}  // namespace

// Ignores the wrap setting; at font size 14, "ab\nabc" measures 21.
float PreferredWidth(std::string_view text, const TextSettings& s)
{
    float widest = 0.0f;
    float x = 0.0f;
    for (char32_t c : Displayed(text, s)) {
        if (c == U'\n') {
            x = 0.0f;
            continue;
        }
        x += CharacterAdvance(c, s.fontSize);
        widest = std::max(widest, x);
    }
    return widest;
}

float PreferredHeight(std::string_view text, const TextSettings& s, float width)
{
    const auto lines = LayOutLines(Displayed(text, s), s, s.wrap, width);
    return static_cast<float>(lines.size()) * LineHeight(s);
}

std::size_t VisibleCharacterCount(std::string_view text, const TextSettings& s, float width, float height)
{
    const auto cps = Displayed(text, s);
    const auto lines = LayOutLines(cps, s, s.wrap, width);
    const float lh = LineHeight(s);
    std::size_t visible = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (s.truncate && static_cast<float>(i + 1) * lh > height + 1e-4f) break;
        visible += lines[i];
    }
    return visible;
}

}  // namespace engine
