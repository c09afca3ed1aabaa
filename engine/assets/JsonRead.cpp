/*
 * Turns JSON values into checked C++ values without keeping any state. Each reader tests the JSON
 * type before calling get, because the library's own conversions are lenient and would, for
 * instance, cut 2.7 down to the int 2. The vector readers share one array helper, which reads each
 * element through Float.
 */
#include "engine/assets/JsonRead.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/Asset.h"

namespace engine::json_read {

using nlohmann::json;

json Parse(std::string_view text, const std::string& what, int maxDepth)
{
    try {
        // The callback runs during parsing, so deep nesting stops the parse early. The outermost
        // value has depth 0, and returning true keeps the value.
        return json::parse(text.begin(), text.end(), [maxDepth, &what](int depth, json::parse_event_t, json&) {
            if (depth > maxDepth) {
                throw AssetError(fmt::format("{}: nested deeper than {} levels", what, maxDepth));
            }
            return true;
        });
    } catch (const json::exception& e) {
        // Empty text ends up here as well, since it is not a valid JSON document.
        throw AssetError(fmt::format("{}: not valid JSON ({})", what, e.what()));
    }
}

const json& Object(const json& v, const std::string& where)
{
    if (!v.is_object()) {
        throw AssetError(fmt::format("{}: expected an object", where));
    }
    return v;
}

const json& Array(const json& v, const std::string& where)
{
    if (!v.is_array()) {
        throw AssetError(fmt::format("{}: expected an array", where));
    }
    return v;
}

// An explicit null counts as absent, so {"tag": null} reads like {} and the caller's default
// stands. The pointer leads into obj and is good only while obj is unchanged.
const json* OptionalMember(const json& obj, const char* name, const std::string& where)
{
    Object(obj, where);
    const auto it = obj.find(name);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

const json& Member(const json& obj, const char* name, const std::string& where)
{
    const json* m = OptionalMember(obj, name, where);
    if (!m) {
        throw AssetError(fmt::format("{}: missing \"{}\"", where, name));
    }
    return *m;
}

std::string String(const json& v, const std::string& where)
{
    if (!v.is_string()) {
        throw AssetError(fmt::format("{}: expected a string", where));
    }
    return v.get<std::string>();
}

float Float(const json& v, const std::string& where)
{
    if (!v.is_number()) {
        throw AssetError(fmt::format("{}: expected a number", where));
    }
    // Read as a double so that an excess shows: 1e39 is finite here but above the float maximum of
    // about 3.4e38, and is refused instead of becoming infinity.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        throw AssetError(fmt::format("{}: number out of range", where));
    }
    return static_cast<float>(d);
}

int Int(const json& v, const std::string& where)
{
    // Goes by how the number was written: 3.0 is stored as floating point and refused, though its
    // value is whole.
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            // Compared at 64 bits before narrowing; cast first, 4294967297 would typically wrap to
            // 1 and pass.
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(u);
            }
        } else {
            const auto i = v.get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
                return static_cast<int>(i);
            }
        }
    }
    throw AssetError(fmt::format("{}: expected a whole number in range", where));
}

bool Bool(const json& v, const std::string& where)
{
    if (!v.is_boolean()) {
        throw AssetError(fmt::format("{}: expected true or false", where));
    }
    return v.get<bool>();
}

namespace {

// Accepts minCount to N numbers and leaves the rest of out untouched, so a caller with a lower
// minCount must preset the tail. The size is checked before the first write, which keeps out
// within bounds.
template <int N>
void Floats(const json& v, const std::string& where, float* out, int minCount = N)
{
    if (!v.is_array() || static_cast<int>(v.size()) < minCount || static_cast<int>(v.size()) > N) {
        throw AssetError(fmt::format("{}: expected an array of {} numbers", where, N));
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        out[i] = Float(v[i], where);
    }
}

}  // namespace

glm::vec2 Vec2(const json& v, const std::string& where)
{
    float f[2];
    Floats<2>(v, where, f);
    return {f[0], f[1]};
}

glm::vec3 Vec3(const json& v, const std::string& where)
{
    float f[3];
    Floats<3>(v, where, f);
    return {f[0], f[1], f[2]};
}

glm::vec4 Vec4(const json& v, const std::string& where)
{
    // The preset 1 survives when only three numbers are given: [0.2, 0.4, 0.6] becomes (0.2, 0.4,
    // 0.6, 1).
    float f[4] = {0, 0, 0, 1};
    Floats<4>(v, where, f, 3);
    return {f[0], f[1], f[2], f[3]};
}

}  // namespace engine::json_read
