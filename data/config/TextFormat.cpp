/*
 * Formats numbers as text, parses them back and fills numbered placeholders. Parsing reports
 * failure through its result and leaves the output untouched, while Fixed and FormatList throw
 * std::invalid_argument on bad arguments.
 */
#include "data/config/TextFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace TextFormat {

namespace {

std::string_view Trim(std::string_view s)
{
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = s.find_first_not_of(space);
    // Text that is empty or all white space ends here, so the second search below always finds a
    // character.
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

// fmt writes exponents as "e+20"; our texts use a capital E.
std::string CapitalExponent(std::string s)
{
    for (char& c : s) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return s;
}

std::string NonFinite(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    // NaN has already returned, so the sign alone tells the two infinities apart.
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

// Kept apart from the double overload because fmt writes the shortest digits that restore the
// given type: 0.1f gives "0.1", but widened to double it would give "0.10000000149011612".
std::string General(float value)
{
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return CapitalExponent(fmt::format("{}", value));
}

std::string General(double value)
{
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return CapitalExponent(fmt::format("{}", value));
}

std::string Fixed(float value, int decimals)
{
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    if (decimals < 0 || decimals > 8) {
        throw std::invalid_argument(fmt::format("unsupported number of decimals {}", decimals));
    }
    // A float times a power of ten up to 1e8 is exact in double, so the rounding below sees
    // the float's exact value and only true halves go away from zero.
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scaled = static_cast<double>(value) * powers[decimals];
    // Halves go away from zero: 0.125 with two decimals scales to 12.5, rounds to 13 and ends as
    // "0.13".
    const double rounded = std::round(scaled);
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    if (decimals > 0) {
        if (digits.size() <= static_cast<size_t>(decimals)) {
            // Pads so that one digit remains before the point: 0.05 with two decimals gives "5",
            // then "005", then "0.05".
            digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    }
    // The sign comes from the input, not the rounded number, so -0.001 with two decimals gives
    // "-0.00".
    if (std::signbit(value)) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

namespace {

// A number text without the white space around it and without a leading '+', which
// from_chars does not take; then all of it must be the number.
template <typename T, typename... Format>
bool ParseWhole(std::string_view text, T& out, Format... format)
{
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // With the plus removed, "+-5" would otherwise be read as -5.
        if (!s.empty() && s.front() == '-') {
            return false;
        }
    }
    if (s.empty()) {
        return false;
    }
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, format...);
    // The end test rejects trailing characters, as in "12abc"; a number out of range for T fails
    // through ec.
    if (ec != std::errc() || end != s.data() + s.size()) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool TryParseInt(std::string_view text, int32_t& out)
{
    return ParseWhole(text, out, 10);
}

bool TryParseFloat(std::string_view text, float& out)
{
    // The general format takes both plain and exponent notation, so "2.5" and "1E+20" are both
    // read.
    return ParseWhole(text, out, std::chars_format::general);
}

// Arguments are chosen by position and may repeat or go unused: "{1}-{0}-{1}" with a and b gives
// "b-a-b".
std::string FormatList(std::string_view format, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            // A placeholder's own closing brace is skipped further down, so a brace seen here is
            // either doubled or stray. "{0}}}" with a gives "a}".
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw std::invalid_argument(fmt::format("text format \"{}\": unmatched '}}'", format));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            throw std::invalid_argument(fmt::format("text format \"{}\": unclosed '{{'", format));
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        size_t index = 0;
        const auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index, 10);
        // The braces must hold decimal digits and nothing else; "{}", "{ 0}" and "{0:x}" all
        // throw.
        if (inside.empty() || ec != std::errc() || end != inside.data() + inside.size()) {
            throw std::invalid_argument(fmt::format("text format \"{}\": bad placeholder {{{}}}", format, inside));
        }
        if (index >= args.size()) {
            throw std::invalid_argument(
                fmt::format("text format \"{}\": placeholder {{{}}} has no argument", format, index));
        }
        out += *(args.begin() + index);
        // Moves to the closing brace, and the loop's increment then steps past it.
        i = close;
    }
    return out;
}

}  // namespace TextFormat
