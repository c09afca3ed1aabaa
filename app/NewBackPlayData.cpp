/*
 * Records car and camera poses as frames of nine number texts, thins out the recording and
 * converts it to and from JSON. Frames come from live objects or from an older sample, and both
 * constructors write the values in the same order, which Init relies on by index. Parse checks the
 * form of a replay but does not know the stage, so CheckFor has to be called separately with the
 * stage and its slot count. Bad input surfaces as ReplayFormatError throughout.
 */
#include "app/NewBackPlayData.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/MessageLimits.h"

namespace {

const engine::Transform* Child(const engine::GameObject& car, std::string_view name)
{
    return car.GetTransform()->Find(std::string(name));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The recorder's forms only: an optional minus, digits, optionally a point and digits, then
// optionally an exponent. from_chars alone would also take "inf", "nan" and hexadecimal.
bool IsNumberForm(std::string_view s)
{
    std::size_t i = 0;
    // Moves i past a run of digits and tells whether there was at least one, so "", "-", ".5" and
    // "1." all fail at the place where digits are due.
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
        }
        return i > from;
    };
    if (i < s.size() && s[i] == '-') {
        ++i;
    }
    if (!digits()) {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    // For "1E-05" the digits stop at "E", the sign is skipped and "05" ends the text. A bare "1E"
    // is refused because an exponent needs digits too.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    // Anything left over, such as a blank or a second point, refuses the text.
    return i == s.size();
}

// A value shown in an error, cut so a hostile replay cannot flood the log.
std::string Shown(std::string_view text)
{
    constexpr std::size_t kMax = 40;
    return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "...";
}

// Reads a required whole number that fits int32_t. The JSON type decides, not the value: 3.0 is
// stored as a floating-point number and is refused, as is the text "3".
int32_t WholeField(const nlohmann::json& doc, const char* key)
{
    const auto it = doc.find(key);
    if (it == doc.end()) {
        throw ReplayFormatError(fmt::format("the replay has no \"{}\"", key));
    }
    if (!it->is_number_integer()) {
        throw ReplayFormatError(fmt::format("the replay's \"{}\" is not a whole number", key));
    }
    const auto v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) {
        throw ReplayFormatError(fmt::format("the replay's \"{}\" is out of range", key));
    }
    return static_cast<int32_t>(v);
}

}  // namespace

BackPlayData::BackPlayData(const engine::GameObject& car, const engine::GameObject& camera)
{
    const engine::Transform* t = car.GetTransform();
    Pos = t->LocalPosition();
    Rot = t->LocalEulerAngles();
    Scale = t->LocalScale();
    if (const engine::Transform* fl = Child(car, "FL")) {
        LeftwheelPos = fl->LocalPosition();
        LeftwheelRot = fl->LocalEulerAngles();
    }
    if (const engine::Transform* fr = Child(car, "FR")) {
        rightwheelPos = fr->LocalPosition();
        rightwheelRot = fr->LocalEulerAngles();
    }
    cameraPos = camera.GetTransform()->LocalPosition();
    cameraRot = camera.GetTransform()->LocalEulerAngles();
}

NewBackPlayData::NewBackPlayData(const engine::GameObject& car, const engine::GameObject& camera)
{
    const engine::Transform* t = car.GetTransform();
    const engine::Vector3 pos = t->LocalPosition();
    const engine::Vector3 rot = t->LocalEulerAngles();
    const engine::Transform* fl = Child(car, "FL");
    // Without the pivot the wheel yaw is 0, so the frame still gets its nine values.
    const float wheelYaw = fl ? fl->LocalEulerAngles().y : 0.0f;
    const engine::Vector3 camPos = camera.GetTransform()->LocalPosition();
    const engine::Vector3 camRot = camera.GetTransform()->LocalEulerAngles();
    // The position in this list is the only thing that says what a value means. x and z keep three
    // decimals and the car's yaw one, while a wheel yaw of 12.3 is raised to 13 and written "13".
    l = {Fixed(pos.x, 3),      Fixed(pos.z, 3),      Fixed(rot.y, 1),      General(std::ceil(wheelYaw)), General(camPos.x),
         General(camPos.y),    General(camPos.z),    General(camRot.x),    General(camRot.y)};
}

NewBackPlayData::NewBackPlayData(const BackPlayData& old)
{
    // Must keep the order and rounding of the constructor above, so that a converted sample reads
    // like a recorded one.
    l = {Fixed(old.Pos.x, 3),        Fixed(old.Pos.z, 3),        Fixed(old.Rot.y, 1),
         General(std::ceil(old.LeftwheelRot.y)), General(old.cameraPos.x), General(old.cameraPos.y),
         General(old.cameraPos.z),   General(old.cameraRot.x),   General(old.cameraRot.y)};
}

std::string NewBackPlayData::Fixed(float value, int decimals)
{
    char buf[64];
    // to_chars ignores the locale and rounds to the given decimals: 1.23456 with 3 gives "1.235".
    // The largest float has 39 digits before the point, so the buffer has ample room for the one
    // or three decimals used here.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string("0");
}

std::string NewBackPlayData::General(float value)
{
    char buf[64];
    // Seven significant digits without trailing zeros: 12 gives "12" and 123456.789 gives
    // "123456.8". Very small or large values switch to an exponent, so 0.00001 gives "1e-05",
    // which the loop below turns into "1E-05".
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string s = r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string("0");
    for (char& c : s) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return s;
}

// Checks the form first and converts second. out is written only on success, so a caller's value
// survives a refused text.
bool NewBackPlayData::ParseNumber(std::string_view text, float& out)
{
    if (!IsNumberForm(text)) {
        return false;
    }
    float v = 0.0f;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // A text can have the right form and still not fit a float: "1E99" passes IsNumberForm but is
    // refused here as out of range.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

float NewBackPlayData::Value(std::size_t i) const
{
    if (i >= l.size()) {
        throw ReplayFormatError(fmt::format("the frame has no value {}", i));
    }
    float v = 0.0f;
    if (!ParseNumber(l[i], v)) {
        throw ReplayFormatError(fmt::format("value {} \"{}\" is not a number", i, Shown(l[i])));
    }
    return v;
}

std::array<float, NewBackPlayData::kValueCount> NewBackPlayData::Values() const
{
    // Value alone would notice a missing entry but not a surplus one, so the count is checked
    // first.
    if (l.size() != kValueCount) {
        throw ReplayFormatError(fmt::format("the frame holds {} values, not {}", l.size(), kValueCount));
    }
    std::array<float, kValueCount> out{};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        out[i] = Value(i);
    }
    return out;
}

// Works on the parsed numbers, not the texts, so "0.000" and "-0.000" count as equal. Frames with
// car values A, A, B, B, A become A, B, A: only neighbours are compared, and a return to an
// earlier pose is kept.
void NewGameBackPlayData::Init()
{
    if (list.empty()) {
        return;
    }
    std::vector<NewBackPlayData> kept;
    kept.reserve(list.size());
    // The first frame has no predecessor and always stays, so a recording that is not empty never
    // becomes empty.
    kept.push_back(list.front());
    auto carValues = [](const NewBackPlayData& f) {
        return std::array<float, 4>{f.Value(0), f.Value(1), f.Value(2), f.Value(3)};
    };
    std::array<float, 4> previous = carValues(list.front());
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::array<float, 4> current = carValues(list[i]);
        if (current != previous) {
            kept.push_back(list[i]);
        }
        previous = current;
    }
    // The list is replaced only after every frame has been read. A car value that is not a number
    // throws before this point and leaves the recording as it was.
    list = std::move(kept);
}

std::string NewGameBackPlayData::ToJson() const
{
    // ordered_json writes the keys in the order they are added here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json doc;
    doc["mapId"] = mapId;
    doc["partIndex"] = partIndex;
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const NewBackPlayData& f : list) {
        nlohmann::ordered_json frame;
        frame["l"] = f.l;
        frames.push_back(std::move(frame));
    }
    doc["list"] = std::move(frames);
    return doc.dump();
}

NewGameBackPlayData NewGameBackPlayData::Parse(std::string_view json)
{
    // The bound the server keeps to as well: past it the replay is refused unread.
    if (json.size() > Orvan::MaxHintReplayBytes) {
        throw ReplayFormatError(fmt::format("the replay is {} bytes, more than the {} allowed", json.size(),
                                            Orvan::MaxHintReplayBytes));
    }
    // The last argument turns off the parser's exceptions. Broken text then yields a discarded
    // value, which becomes a ReplayFormatError like every other refusal.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) {
        throw ReplayFormatError("the replay is not JSON");
    }
    if (!doc.is_object()) {
        throw ReplayFormatError("the replay is not an object");
    }
    // Only surplus keys are caught here; missing ones are found by the look-ups that follow.
    for (const auto& [key, value] : doc.items()) {
        if (key != "mapId" && key != "partIndex" && key != "list") {
            throw ReplayFormatError(fmt::format("the replay has an unknown key \"{}\"", Shown(key)));
        }
    }
    NewGameBackPlayData out;
    out.mapId = WholeField(doc, "mapId");
    out.partIndex = WholeField(doc, "partIndex");
    const auto frames = doc.find("list");
    if (frames == doc.end() || !frames->is_array()) {
        throw ReplayFormatError("the replay's \"list\" is not an array");
    }
    out.list.reserve(frames->size());
    std::size_t n = 0;
    for (const nlohmann::json& frame : *frames) {
        // Builds the error without throwing it and puts the frame's number, counted from 0, in
        // front of the reason.
        auto refuse = [n](const std::string& why) {
            return ReplayFormatError(fmt::format("frame {}: {}", n, why));
        };
        if (!frame.is_object() || frame.size() != 1 || !frame.contains("l")) {
            throw refuse("not an object with the one key \"l\"");
        }
        const nlohmann::json& values = frame["l"];
        if (!values.is_array() || values.size() != NewBackPlayData::kValueCount) {
            throw refuse(fmt::format("\"l\" does not hold {} values", NewBackPlayData::kValueCount));
        }
        NewBackPlayData parsed;
        parsed.l.reserve(NewBackPlayData::kValueCount);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i].is_string()) {
                throw refuse(fmt::format("value {} is not a text", i));
            }
            const auto& text = values[i].get_ref<const std::string&>();
            // The number is parsed only to check it. The frame keeps the original text, so writing
            // the replay out again does not round its values.
            float ignored = 0.0f;
            if (!NewBackPlayData::ParseNumber(text, ignored)) {
                throw refuse(fmt::format("value {} \"{}\" is not a number", i, Shown(text)));
            }
            parsed.l.push_back(text);
        }
        out.list.push_back(std::move(parsed));
        ++n;
    }
    return out;
}

void NewGameBackPlayData::CheckFor(int32_t stageId, std::size_t slotCount) const
{
    if (mapId != stageId) {
        throw ReplayFormatError(fmt::format("the replay is of stage {}, not of stage {}", mapId, stageId));
    }
    // Slots count from 0: with three slots, 0 to 2 pass and 3 is refused. Parse lets a negative
    // slot through, so it is stopped here, before the cast to an unsigned type.
    if (partIndex < 0 || static_cast<std::size_t>(partIndex) >= slotCount) {
        throw ReplayFormatError(
            fmt::format("the replay is of slot {}, and stage {} has {} slots", partIndex, stageId, slotCount));
    }
}
