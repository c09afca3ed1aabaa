/*
 * Turns text into single printable lines and hands them to one process-wide sink, or to standard
 * error when none is set. LogLine passes short, plain text straight through; anything else goes
 * through SafeLogText, which cuts first and escapes second. Plain and AppendEscaped both rest on
 * Utf8Length, so they agree on which bytes may stand as they are.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

LogSink& Sink()
{
    // Built on first use, so code that logs during static initialisation finds a constructed sink.
    static LogSink sink;
    return sink;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

// The length of the well-formed UTF-8 sequence at text[at], or 0 when there is none.
std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    uint32_t point = 0;
    // Control bytes also get length 1 here, so callers test for them before asking.
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text; without this check the loop would read past the
    // view.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with point 0x03 and ends as (0x03 <<
        // 6) | 0x29 = 0xE9.
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
        (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    // C1 controls (U+0080..U+009F) act on terminals as ESC sequences do.
    if (point >= 0x80 && point <= 0x9F) {
        return 0;
    }
    return length;
}

// True when AppendEscaped would copy the text unchanged. Tabs and newlines count as not plain;
// empty text is plain.
bool Plain(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        const std::size_t n = Utf8Length(text, i);
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

void AppendEscaped(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Zero marks a byte to escape. Only that one byte is consumed, so decoding resumes right
        // after it: FF 41 becomes \xff followed by A.
        const std::size_t n = (c < 0x20 || c == 0x7F) ? 0 : Utf8Length(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
        ++i;
    }
}

// The longest prefix of at most maxLength bytes that does not split a UTF-8 sequence.
std::size_t CutPoint(std::string_view text, std::size_t maxLength)
{
    std::size_t cut = std::min(maxLength, text.size());
    // A UTF-8 sequence has at most three continuation bytes, hence three steps back. With a
    // two-byte character and maxLength 1, text[1] is a continuation byte, so the cut moves to 0.
    for (int back = 0; back < 3 && cut > 0 && cut < text.size() &&
                       (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80;
         ++back) {
        --cut;
    }
    return cut;
}

std::string Shortened(std::string_view text, std::size_t maxLength)
{
    const std::size_t cut = CutPoint(text, maxLength);
    // The suffix comes on top of maxLength: 5000 ASCII bytes cut at 4096 give 4096 bytes and then
    // "...(5000 bytes)".
    std::string out(text.substr(0, cut));
    out += "...(";
    out += std::to_string(text.size());
    out += " bytes)";
    return out;
}

}  // namespace

std::string LogValue(std::string_view value, std::size_t maxLength)
{
    if (value.size() <= maxLength) {
        return std::string(value);
    }
    return Shortened(value, maxLength);
}

std::string SafeLogText(std::string_view text)
{
    // Declared outside the block because text is pointed at it and read until the end. The limit
    // counts bytes before escaping, so escapes can make the result longer.
    std::string cut;
    if (text.size() > MaxLogLineLength) {
        cut = Shortened(text, MaxLogLineLength);
        text = cut;
    }
    if (Plain(text)) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 16);
    AppendEscaped(out, text);
    return out;
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void LogLine(LogLevel level, std::string_view raw)
{
    std::string safe;
    std::string_view text = raw;
    if (raw.size() > MaxLogLineLength || !Plain(raw)) {
        safe = SafeLogText(raw);
        text = safe;
    }
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    // The view need not end in a null byte, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

std::string ExceptionMessage(std::exception_ptr ex)
{
    // Rethrowing a null exception_ptr is undefined, so it is answered before the try.
    if (!ex) {
        return "no exception";
    }
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogException(std::exception_ptr ex) { LogError(ExceptionMessage(ex)); }

}  // namespace engine
