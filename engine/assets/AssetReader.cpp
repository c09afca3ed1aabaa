/*
 * Builds asset objects from the bytes of a file. Text is taken as it is; the other kinds are
 * parsed as JSON and passed to the code for their kind, which checks values while it collects them
 * and creates the asset last. A caller therefore gets either a complete asset or an exception.
 * Error messages grow with the depth of reading: the file first, then the sprite, clip, animation
 * or property concerned. No state is kept between calls.
 */
#include "engine/assets/AssetReader.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/Sprite.h"

namespace engine {

using nlohmann::json;
using namespace json_read;

namespace {

// Used for lengths, durations and event times; zero is accepted.
float NonNegative(const json& v, const std::string& where)
{
    const float f = Float(v, where);
    if (f < 0) {
        throw AssetError(where + ": must not be negative");
    }
    return f;
}

std::vector<AnimationEventData> ReadEvents(const json& owner, const std::string& where, float length)
{
    std::vector<AnimationEventData> events;
    if (const auto* list = OptionalMember(owner, "events", where)) {
        for (const auto& e : Array(*list, where + " events")) {
            AnimationEventData ev;
            ev.time = NonNegative(Member(e, "time", where + " event"), where + " event time");
            ev.name = String(Member(e, "name", where + " event"), where + " event name");
            if (ev.time > length) {
                throw AssetError(fmt::format("{}: event \"{}\" at {} lies after the end", where, ev.name, ev.time));
            }
            events.push_back(std::move(ev));
        }
    }
    // Files may list events in any order, but the asset types promise ascending time. The stable
    // sort keeps events of equal time in file order: a at 0.5, b at 0.5, c at 0.25 becomes c, a,
    // b.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

std::shared_ptr<Asset> ReadAtlas(std::string name, const json& root, const std::string& what)
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::set<std::string> names;
    for (const auto& s : Array(Member(root, "sprites", what), what + " sprites")) {
        const std::string sname = String(Member(s, "name", what + " sprite"), what + " sprite name");
        const std::string at = fmt::format("{} sprite \"{}\"", what, sname);
        if (sname.empty()) {
            throw AssetError(what + ": a sprite without a name");
        }
        // insert reports false in second when the name was already in the set, so one call both
        // tests and records it.
        if (!names.insert(sname).second) {
            // Sprites are found by name, so a second one of a name could never be reached.
            throw AssetError(at + ": name used twice");
        }
        const glm::vec2 size = Vec2(Member(s, "size", at), at + " size");
        if (size.x < 0 || size.y < 0) {
            throw AssetError(at + ": negative size");
        }
        sprites.push_back(std::make_shared<Sprite>(sname, size));
    }
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(sprites));
}

// Shader and properties may both be absent, leaving an empty shader name or an empty map. The JSON
// type of a value selects the variant's alternative: a number becomes a float, a string a texture
// name, and everything else is handed to Vec4. The getters of Material later depend on that
// choice, because they return a value only for the matching type.
std::shared_ptr<Asset> ReadMaterial(std::string name, const json& root, const std::string& what)
{
    std::string shader;
    if (const auto* s = OptionalMember(root, "shader", what)) {
        shader = String(*s, what + " shader");
    }
    std::map<std::string, Material::Value> props;
    if (const auto* p = OptionalMember(root, "properties", what)) {
        for (const auto& [key, value] : Object(*p, what + " properties").items()) {
            const std::string at = fmt::format("{} property \"{}\"", what, key);
            if (value.is_number()) {
                props[key] = Float(value, at);
            } else if (value.is_string()) {
                props[key] = value.get<std::string>();
            } else {
                props[key] = Vec4(value, at);
            }
        }
    }
    return std::make_shared<Material>(std::move(name), std::move(shader), std::move(props));
}

std::shared_ptr<Asset> ReadAnimation(std::string name, const json& root, const std::string& what)
{
    std::vector<AnimationClipSet::Clip> clips;
    std::set<std::string> names;
    for (const auto& c : Array(Member(root, "clips", what), what + " clips")) {
        AnimationClipSet::Clip clip;
        clip.name = String(Member(c, "name", what + " clip"), what + " clip name");
        const std::string at = fmt::format("{} clip \"{}\"", what, clip.name);
        // AnimationClipSet::Find stops at the first match, so a second clip of the same name would
        // be out of its reach.
        if (!names.insert(clip.name).second) {
            throw AssetError(at + ": name used twice");
        }
        // The length must be read before the events, which are checked against it.
        clip.length = NonNegative(Member(c, "length", at), at + " length");
        if (const auto* loop = OptionalMember(c, "loop", at)) {
            clip.loop = Bool(*loop, at + " loop");
        }
        clip.events = ReadEvents(c, at, clip.length);
        clips.push_back(std::move(clip));
    }
    return std::make_shared<AnimationClipSet>(std::move(name), std::move(clips));
}

std::shared_ptr<Asset> ReadSkeleton(std::string name, const json& root, const std::string& what)
{
    std::vector<SkeletonData::Animation> animations;
    std::set<std::string> names;
    for (const auto& a : Array(Member(root, "animations", what), what + " animations")) {
        SkeletonData::Animation anim;
        anim.name = String(Member(a, "name", what + " animation"), what + " animation name");
        const std::string at = fmt::format("{} animation \"{}\"", what, anim.name);
        if (!names.insert(anim.name).second) {
            throw AssetError(at + ": name used twice");
        }
        // As with clips, the duration comes first because ReadEvents uses it as the upper limit.
        anim.duration = NonNegative(Member(a, "duration", at), at + " duration");
        anim.events = ReadEvents(a, at, anim.duration);
        animations.push_back(std::move(anim));
    }
    return std::make_shared<SkeletonData>(std::move(name), std::move(animations));
}

}  // namespace

// "Assets/Conf/data.json" gives "data" and "a.b.png" gives "a.b", since only the last dot counts.
// A path ending in a slash gives an empty name.
std::string AssetNameOf(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    std::string_view file = slash == path.npos ? path : path.substr(slash + 1);
    const auto dot = file.find_last_of('.');
    // A dot in first place is part of the name, not the start of an extension: ".hidden" stays
    // whole instead of becoming empty.
    if (dot != file.npos && dot > 0) {
        file = file.substr(0, dot);
    }
    return std::string(file);
}

std::shared_ptr<Asset> ReadAsset(AssetKind kind, std::string name, std::string_view bytes, const std::string& what)
{
    // Text has to leave before the parse below, because its bytes need not be JSON.
    if (kind == AssetKind::Text) {
        return std::make_shared<TextAsset>(std::move(name), std::string(bytes));
    }
    const json root = json_read::Parse(bytes, what);
    // Called only for its check that the top level is an object; the returned reference is not
    // needed.
    Object(root, what);
    switch (kind) {
    case AssetKind::SpriteAtlas:
        return ReadAtlas(std::move(name), root, what);
    case AssetKind::Sprite: {
        const glm::vec2 size = Vec2(Member(root, "size", what), what + " size");
        if (size.x < 0 || size.y < 0) {
            throw AssetError(what + ": negative size");
        }
        return std::make_shared<Sprite>(std::move(name), size);
    }
    case AssetKind::Texture: {
        const int w = Int(Member(root, "width", what), what + " width");
        const int h = Int(Member(root, "height", what), what + " height");
        if (w < 0 || h < 0) {
            throw AssetError(what + ": negative size");
        }
        return std::make_shared<Texture2D>(std::move(name), w, h);
    }
    case AssetKind::Material:
        return ReadMaterial(std::move(name), root, what);
    case AssetKind::AudioClip:
        return std::make_shared<AudioClip>(std::move(name), NonNegative(Member(root, "length", what), what + " length"));
    case AssetKind::Animation:
        return ReadAnimation(std::move(name), root, what);
    case AssetKind::Skeleton:
        return ReadSkeleton(std::move(name), root, what);
    case AssetKind::Mesh: {
        const glm::vec3 size = Vec3(Member(root, "size", what), what + " size");
        // A zero extent is accepted, so a flat mesh can be described.
        if (size.x < 0 || size.y < 0 || size.z < 0) {
            throw AssetError(what + ": negative size");
        }
        return std::make_shared<MeshBounds>(std::move(name), Vec3(Member(root, "center", what), what + " center"), size);
    }
    // Templates, bundles and Any end up here. Their bytes have already gone through the JSON
    // parse, so content that is not JSON fails there with a different message.
    default:
        throw AssetError(fmt::format("{}: kind \"{}\" has no plain reader", what, AssetKindName(kind)));
    }
}

}  // namespace engine
