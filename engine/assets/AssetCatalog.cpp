/*
 * Turns catalog text into a list of immutable, shared locations and answers look-ups over that
 * list. Parsing works in two passes: the first reads and checks every entry on its own, the second
 * checks dependency keys against the complete set, so an entry may depend on one listed after it.
 * Look-ups walk the list in catalog order and hand out shared pointers, so a location stays valid
 * for its holder after the catalog is gone. A single table converts asset kinds to names and back.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/JsonRead.h"

namespace engine {

namespace {

struct KindName {
    AssetKind kind;
    const char* name;
};

// Any has a row so that messages can name it; Parse refuses it as the kind of an entry.
constexpr KindName kKinds[] = {
    {AssetKind::Any, "any"},           {AssetKind::Text, "text"},
    {AssetKind::Template, "prefab"},   {AssetKind::SpriteAtlas, "spriteatlas"},
    {AssetKind::Sprite, "sprite"},     {AssetKind::Texture, "texture"},
    {AssetKind::Material, "material"}, {AssetKind::AudioClip, "audioclip"},
    {AssetKind::Animation, "animation"}, {AssetKind::Skeleton, "skeleton"},
    {AssetKind::Mesh, "mesh"},         {AssetKind::Bundle, "bundle"},
};

}  // namespace

// The match is exact and case-sensitive, and out keeps its old value when the result is false. The
// text "any" succeeds, so a caller that needs a concrete kind has to reject Any itself, as Parse
// does.
bool ParseAssetKind(std::string_view text, AssetKind& out)
{
    for (const auto& k : kKinds) {
        if (text == k.name) {
            out = k.kind;
            return true;
        }
    }
    return false;
}

const char* AssetKindName(AssetKind kind)
{
    for (const auto& k : kKinds) {
        if (k.kind == kind) {
            return k.name;
        }
    }
    return "any";
}

bool ResourceLocation::HasLabel(std::string_view label) const
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool IsSafeRelativePath(std::string_view path)
{
    // The loop below splits on '/' alone, so a backslash, which Windows also takes as a separator,
    // has to be refused here. The colon rule keeps out drive prefixes such as "C:".
    if (path.empty() || path.front() == '/' || path.find('\\') != path.npos || path.find('\0') != path.npos ||
        path.find(':') != path.npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is noticed: for "a/" the second round
    // starts at 2, the length, and finds an empty segment. "Conf/data.json" yields "Conf", then
    // "data.json" with no further slash, and passes.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view seg = path.substr(start, slash == path.npos ? path.npos : slash - start);
        if (seg.empty() || seg == "." || seg == "..") {
            return false;
        }
        if (slash == path.npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

AssetCatalog AssetCatalog::Parse(std::string_view text)
{
    using namespace json_read;
    const auto root = json_read::Parse(text, "catalog");
    const auto& entries = Array(Member(Object(root, "catalog"), "entries", "catalog"), "catalog entries");
    AssetCatalog catalog;
    catalog.locations_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string where = fmt::format("catalog entry {}", i);
        const auto& e = Object(entries[i], where);
        ResourceLocation loc;
        loc.primaryKey = String(Member(e, "key", where), where + " key");
        if (loc.primaryKey.empty()) {
            throw AssetError(where + ": empty key");
        }
        // From here on errors name the entry by its key; before the key was known they could only
        // give its index.
        const std::string at = fmt::format("catalog entry \"{}\"", loc.primaryKey);
        loc.internalId = String(Member(e, "file", at), at + " file");
        const std::string kind = String(Member(e, "kind", at), at + " kind");
        if (!ParseAssetKind(kind, loc.kind) || loc.kind == AssetKind::Any) {
            throw AssetError(fmt::format("{}: unknown kind \"{}\"", at, kind));
        }
        if (const auto* p = OptionalMember(e, "provider", at)) {
            loc.providerId = String(*p, at + " provider");
        }
        // This check has to wait until the provider is read, because an entry that spells out an
        // empty provider is held to the same rule as one that leaves it out.
        if (loc.providerId.empty() && !IsSafeRelativePath(loc.internalId)) {
            throw AssetError(fmt::format("{}: file \"{}\" is not a plain relative path", at, loc.internalId));
        }
        if (const auto* labels = OptionalMember(e, "labels", at)) {
            for (const auto& l : Array(*labels, at + " labels")) {
                loc.labels.push_back(String(l, at + " label"));
            }
        }
        if (const auto* deps = OptionalMember(e, "dependencies", at)) {
            for (const auto& d : Array(*deps, at + " dependencies")) {
                loc.dependencies.push_back(String(d, at + " dependency"));
            }
        }
        catalog.locations_.push_back(std::make_shared<const ResourceLocation>(std::move(loc)));
    }
    // Dependencies must name entries of this catalog and must not loop back.
    std::unordered_set<std::string> keys;
    // All keys are collected before any dependency is looked at, which makes the order of entries
    // irrelevant.
    for (const auto& loc : catalog.locations_) {
        keys.insert(loc->primaryKey);
    }
    for (const auto& loc : catalog.locations_) {
        for (const auto& d : loc->dependencies) {
            if (!keys.count(d)) {
                throw AssetError(fmt::format("catalog entry \"{}\": unknown dependency \"{}\"", loc->primaryKey, d));
            }
            // A self-reference would also trip the next check, since the entry has a dependency;
            // testing it first gives the clearer message.
            if (d == loc->primaryKey) {
                throw AssetError(fmt::format("catalog entry \"{}\": depends on itself", loc->primaryKey));
            }
            // For a repeated key, Find returns the first location, which is also the one
            // AssetSystem picks when it loads a dependency.
            if (const auto dep = catalog.Find(d); dep && !dep->dependencies.empty()) {
                // One level is all the providers need (an asset inside a bundle);
                // refusing deeper chains also rules out cycles.
                throw AssetError(
                    fmt::format("catalog entry \"{}\": dependency \"{}\" has dependencies itself", loc->primaryKey, d));
            }
        }
    }
    return catalog;
}

std::vector<LocationPtr> AssetCatalog::Locate(std::string_view key, AssetKind kind) const
{
    std::vector<LocationPtr> out;
    for (const auto& loc : locations_) {
        // Key and label share one condition, so an entry that matches by both is still listed
        // once.
        if ((loc->primaryKey == key || loc->HasLabel(key)) && (kind == AssetKind::Any || loc->kind == kind)) {
            out.push_back(loc);
        }
    }
    return out;
}

LocationPtr AssetCatalog::Find(std::string_view primaryKey) const
{
    for (const auto& loc : locations_) {
        if (loc->primaryKey == primaryKey) {
            return loc;
        }
    }
    return nullptr;
}

}  // namespace engine
