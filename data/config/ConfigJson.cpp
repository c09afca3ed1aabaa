/*
 * Reads typed fields out of a parsed nlohmann document and writes floats back in short form.
 * ParseRoot yields the root object; the ReadField overloads then look a property up by name and
 * pass it through ToInt or ToFloat, which only report success, while their callers turn a failure
 * into a ConfigError with the row's place. No state is kept between calls.
 */
#include "data/config/ConfigJson.h"

#include <cmath>
#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace ConfigJson {

namespace {

[[noreturn]] void Fail(const RowPlace& at, std::string rule)
{
    throw ConfigError(std::string(at.table), at.row, std::move(rule));
}

std::string Shown(const nlohmann::json& value)
{
    // A number is shown by its value, since its range may be the fault; anything else by its kind
    // alone, which keeps long texts and lists out of the message.
    if (value.is_number()) {
        return value.dump();
    }
    return value.type_name();
}

bool ToInt(const nlohmann::json& value, int32_t& out)
{
    // Unsigned values must be tested first, because is_number_integer is true for them too:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            return false;
        }
        out = static_cast<int32_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        out = static_cast<int32_t>(v);
        return true;
    }
    // A number written with a fraction or exponent is stored as floating point and ends here, so
    // even 1.0 is refused for an int.
    return false;
}

bool ToFloat(const nlohmann::json& value, float& out)
{
    if (value.is_number_integer()) {
        out = value.is_number_unsigned() ? static_cast<float>(value.get<uint64_t>())
                                         : static_cast<float>(value.get<int64_t>());
        return true;
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // The range is checked while the value is still a double, as converting one beyond the
        // float range is undefined; 1e39 is refused, the largest float being about 3.4e38.
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }
    return false;
}

void ReadInt(const nlohmann::json& value, const std::string& what, int32_t& out, const RowPlace& at)
{
    if (!ToInt(value, out)) {
        Fail(at, fmt::format("{}: expected a 32-bit int, found {}", what, Shown(value)));
    }
}

void ReadFloat(const nlohmann::json& value, const std::string& what, float& out, const RowPlace& at)
{
    if (!ToFloat(value, out)) {
        Fail(at, fmt::format("{}: expected a float, found {}", what, Shown(value)));
    }
}

template <typename T, typename ReadOne>
void ReadList(const nlohmann::json& row, const char* name, std::vector<T>& out, const RowPlace& at, ReadOne readOne)
{
    const auto it = row.find(name);
    if (it == row.end() || it->is_null()) {
        return;
    }
    if (!it->is_array()) {
        Fail(at, fmt::format("{}: expected a list of numbers, found {}", name, Shown(*it)));
    }
    // The list is gathered aside and moved at the end, so a bad element leaves the field as it
    // was. Elements are labelled by position from 0, so the third one of a column Cost fails as
    // "Cost[2]".
    std::vector<T> values;
    values.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        T v{};
        readOne((*it)[i], fmt::format("{}[{}]", name, i), v, at);
        values.push_back(v);
    }
    out = std::move(values);
}

}  // namespace

void ReadField(const nlohmann::json& row, const char* name, int32_t& out, const RowPlace& at)
{
    const auto it = row.find(name);
    // Only an absent property keeps the default here; a null goes on to ReadInt and is refused,
    // unlike in text and list fields.
    if (it != row.end()) {
        ReadInt(*it, name, out, at);
    }
}

void ReadField(const nlohmann::json& row, const char* name, float& out, const RowPlace& at)
{
    const auto it = row.find(name);
    if (it != row.end()) {
        ReadFloat(*it, name, out, at);
    }
}

void ReadField(const nlohmann::json& row, const char* name, std::string& out, const RowPlace& at)
{
    const auto it = row.find(name);
    if (it == row.end() || it->is_null()) {
        return;
    }
    if (!it->is_string()) {
        Fail(at, fmt::format("{}: expected a text, found {}", name, Shown(*it)));
    }
    out = it->get<std::string>();
}

void ReadField(const nlohmann::json& row, const char* name, std::vector<int32_t>& out, const RowPlace& at)
{
    ReadList(row, name, out, at, ReadInt);
}

void ReadField(const nlohmann::json& row, const char* name, std::vector<float>& out, const RowPlace& at)
{
    ReadList(row, name, out, at, ReadFloat);
}

// The Id counts only when its kind matches the table's key: with textKey false, an Id of "7" in
// quotes at index 3 gives "#3", while the number 7 gives "7".
std::string RowLabel(const nlohmann::json& row, size_t index, bool textKey)
{
    const auto it = row.find("Id");
    if (it != row.end()) {
        int32_t id = 0;
        if (textKey && it->is_string()) {
            return it->get<std::string>();
        }
        if (!textKey && ToInt(*it, id)) {
            return std::to_string(id);
        }
    }
    return "#" + std::to_string(index);
}

nlohmann::json FloatJson(float value)
{
    // JSON has no infinity or NaN, so these become null, which ReadField refuses for a float
    // column.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    // Widening 0.1f directly would write 0.10000000149011612. Its shortest text is "0.1", and
    // parsing that as a double gives a number that is written as 0.1 again.
    const std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

nlohmann::json FloatJson(const std::vector<float>& values)
{
    nlohmann::json list = nlohmann::json::array();
    for (const float v : values) {
        list.push_back(FloatJson(v));
    }
    return list;
}

nlohmann::json ParseRoot(std::string_view text)
{
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Table and row are left empty because nothing is known of them yet, so the message speaks
        // of the configuration file as a whole.
        throw ConfigError("", "", fmt::format("not valid JSON ({})", e.what()));
    }
    if (!root.is_object()) {
        throw ConfigError("", "", fmt::format("expected one JSON object, found {}", root.type_name()));
    }
    return root;
}

}  // namespace ConfigJson
