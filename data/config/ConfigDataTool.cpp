/*
 * Converts between configuration text and numbers, vectors, lists and car placements. The parsers
 * share Split and the TryParse functions, and mostly tolerate bad input by skipping it or using
 * zero; a placement with a bad car id throws instead. GetStringList and GetTransDataList turn
 * placements into text keyed by car guid and back. No state is kept between calls.
 */
#include "data/config/ConfigDataTool.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/config/TextFormat.h"
#include "data/config/TransData.h"
#include "data/entities/GDVecter3.h"

namespace {

// Every part between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char sep)
{
    // The parts are views into text and are valid only as long as it is. "1,,2" gives three parts,
    // and an empty text gives one empty part.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

float FloatOrZero(std::string_view text)
{
    float v = 0;
    return TextFormat::TryParseFloat(text, v) ? v : 0.0f;
}

// The parts that parse, in order.
template <typename T>
std::vector<T> ParsedParts(std::string_view text, char sep, bool (*tryParse)(std::string_view, T&))
{
    std::vector<T> list;
    if (text.empty()) {
        return list;
    }
    for (const auto part : Split(text, sep)) {
        T v{};
        // Parts that fail are dropped, so later values move up: "1,x,3" gives 1, 3, and an index
        // no longer tells the position in the text.
        if (tryParse(part, v)) {
            list.push_back(v);
        }
    }
    return list;
}

// Rounds by printing and reading back: 1.006 with two decimals becomes "1.01", then 1.01.
float RoundThroughText(float value, int decimals)
{
    float back = value;
    // A finite float's fixed text always reads back; the others stay as they are.
    TextFormat::TryParseFloat(TextFormat::Fixed(value, decimals), back);
    return back;
}

}  // namespace

float ConfigDataTool::GetTwoFloat(float value)
{
    return RoundThroughText(value, 2);
}

float ConfigDataTool::GetOneFloat(float value)
{
    return RoundThroughText(value, 1);
}

float ConfigDataTool::GetFourFloat(float value)
{
    return RoundThroughText(value, 4);
}

glm::vec2 ConfigDataTool::GetVector2(std::string_view text, char sep)
{
    // Empty text means ones, but too few parts mean zeros. With a comma, "3" gives (0, 0) and
    // "3,x" gives (3, 0); parts past the second are ignored.
    if (text.empty()) {
        return {1.0f, 1.0f};
    }
    const auto parts = Split(text, sep);
    if (parts.size() < 2) {
        return {0.0f, 0.0f};
    }
    return {FloatOrZero(parts[0]), FloatOrZero(parts[1])};
}

glm::vec3 ConfigDataTool::GetVector3(std::string_view text, char sep)
{
    // Same rules as GetVector2, with three parts needed.
    if (text.empty()) {
        return {1.0f, 1.0f, 1.0f};
    }
    const auto parts = Split(text, sep);
    if (parts.size() < 3) {
        return {0.0f, 0.0f, 0.0f};
    }
    return {FloatOrZero(parts[0]), FloatOrZero(parts[1]), FloatOrZero(parts[2])};
}

std::vector<glm::vec3> ConfigDataTool::GetVector3List(std::string_view text, char sep1, char sep)
{
    std::vector<glm::vec3> list;
    if (text.empty()) {
        return list;
    }
    for (const auto piece : Split(text, sep1)) {
        // An empty piece is skipped because GetVector3 would turn it into (1, 1, 1), adding a
        // vector for a mere trailing separator.
        if (!piece.empty()) {
            list.push_back(GetVector3(piece, sep));
        }
    }
    return list;
}

std::vector<int32_t> ConfigDataTool::GetIntList(const std::vector<int32_t>& values)
{
    return values;
}

std::vector<int32_t> ConfigDataTool::GetIntList(std::string_view text, char sep)
{
    return ParsedParts<int32_t>(text, sep, TextFormat::TryParseInt);
}

std::vector<float> ConfigDataTool::GetFloatList(std::string_view text, char sep)
{
    return ParsedParts<float>(text, sep, TextFormat::TryParseFloat);
}

std::vector<std::string> ConfigDataTool::GetStringList(std::string_view text, char sep)
{
    std::vector<std::string> list;
    if (text.empty()) {
        return list;
    }
    for (const auto part : Split(text, sep)) {
        // Empty parts are dropped, so "a,,b" gives two strings.
        if (!part.empty()) {
            list.emplace_back(part);
        }
    }
    return list;
}

std::string ConfigDataTool::GetString(const glm::vec3& v, char sep)
{
    std::string s = TextFormat::General(v.x);
    s += sep;
    s += TextFormat::General(v.y);
    s += sep;
    s += TextFormat::General(v.z);
    return s;
}

std::optional<std::string> ConfigDataTool::GetString(const std::shared_ptr<TransData>& t, char sep1, char sep2)
{
    if (!t) {
        return std::nullopt;
    }
    // With ',' and ';' as separators, car 7 reads "7@x,y,z;x,y,z;x,y,z": position, rotation,
    // scale. The '@' is fixed, and GetTransDataList splits on it.
    std::string s = std::to_string(t->carId);
    s += '@';
    s += GetString(t->pos, sep1);
    s += sep2;
    s += GetString(t->rot, sep1);
    s += sep2;
    s += GetString(t->scale, sep1);
    return s;
}

ConfigMap<std::string, std::string> ConfigDataTool::GetStringList(const std::vector<std::shared_ptr<TransData>>& list,
                                                                 char sep1, char sep2)
{
    ConfigMap<std::string, std::string> map;
    for (const auto& t : list) {
        if (t) {
            // The dereference is valid because GetString returns nothing only for a null
            // placement, which the test above excludes.
            map.insert(t->carGuid, *GetString(t, sep1, sep2));
        }
    }
    return map;
}

std::vector<std::shared_ptr<TransData>> ConfigDataTool::GetTransDataList(const ConfigMap<std::string, std::string>& map,
                                                                        char sep1, char sep2)
{
    std::vector<std::shared_ptr<TransData>> list;
    for (const auto& [key, value] : map) {
        if (value.empty()) {
            continue;
        }
        const auto parts = Split(value, '@');
        // An entry without '@' is skipped silently, as an empty one is, while a car id that does
        // not parse stops the whole load with an exception.
        if (parts.size() < 2) {
            continue;
        }
        int32_t carId = 0;
        if (!TextFormat::TryParseInt(parts[0], carId)) {
            throw std::invalid_argument(fmt::format("car placement of {}: car id \"{}\" is not an integer", key, parts[0]));
        }
        // Here sep1 parts the vectors and sep2 the numbers within one, the reverse of GetString:
        // text written with ',' and ';' is read with ';' and ','.
        const auto vectors = GetVector3List(parts[1], sep1, sep2);
        // All three vectors must be present, since they are taken by position below.
        if (vectors.size() != 3) {
            continue;
        }
        list.push_back(std::make_shared<TransData>(key, carId, vectors[0], vectors[1], vectors[2]));
    }
    return list;
}

std::shared_ptr<GDVecter3> ConfigDataTool::GetGDVecter3(const glm::vec3& v) { return GetGDVecter3(v.x, v.y, v.z); }

std::shared_ptr<GDVecter3> ConfigDataTool::GetGDVecter3(float x, float y, float z)
{
    // Each call makes a new record, so changing one result does not affect another.
    auto record = std::make_shared<GDVecter3>();
    record->X = x;
    record->Y = y;
    record->Z = z;
    return record;
}

// A null record reads as the zero vector.
glm::vec3 ConfigDataTool::GetVecter3(const std::shared_ptr<GDVecter3>& v) { return v ? GetVecter3(*v) : glm::vec3(0.0f); }

glm::vec3 ConfigDataTool::GetVecter3(const GDVecter3& v) { return {v.X, v.Y, v.Z}; }
