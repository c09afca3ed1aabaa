#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// Number texts and text formats of the configuration layer. Every text here is independent
// of the machine's locale: '.' is the decimal point and there is no digit grouping.
namespace TextFormat {

// The shortest text that reads back as the same float ("1", "2.5", "0.1", "1E+20").
std::string General(float value);
std::string General(double value);

// The value with a fixed number of decimals, rounded from its exact value with halves away
// from zero ("1.23" for 1.234f and two decimals).
std::string Fixed(float value, int decimals);

// A decimal integer: optional white space around an optional sign and digits; false when the
// text is anything else or does not fit.
bool TryParseInt(std::string_view text, int32_t& out);
// A decimal number ("2", "-0.5", "1e3", ".5"), with optional white space around it; false
// when the text is anything else or is out of the float range.
bool TryParseFloat(std::string_view text, float& out);

// Replaces the placeholders {0}, {1}, ... of a display text by the arguments; "{{" and "}}"
// stand for single braces. A placeholder with no argument, or a brace that opens no
// placeholder, throws std::invalid_argument naming the text.
std::string FormatList(std::string_view format, std::initializer_list<std::string_view> args);

inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(const char* s) { return s; }
inline std::string ToText(float v) { return General(v); }
inline std::string ToText(double v) { return General(v); }
template <typename T>
    requires std::is_integral_v<T>
std::string ToText(T v)
{
    return std::to_string(v);
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    const std::string texts[] = {std::string(), ToText(args)...};
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return FormatList(format, {std::string_view(texts[I + 1])...});
    }(std::index_sequence_for<Args...>{});
}

}  // namespace TextFormat
