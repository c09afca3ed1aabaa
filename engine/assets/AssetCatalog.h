#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// Where one asset lives: its primary key (the game's asset path), the internal id
// the provider reads (a file under the content root, or an address for remote
// providers), its kind, labels, the provider that loads it (empty: the file
// provider) and the keys of locations it depends on.
struct ResourceLocation {
    std::string primaryKey;
    std::string internalId;
    AssetKind kind = AssetKind::Any;
    std::string providerId;
    std::vector<std::string> labels;
    std::vector<std::string> dependencies;

    bool HasLabel(std::string_view label) const;
};

using LocationPtr = std::shared_ptr<const ResourceLocation>;

// The addressable catalog (catalog.json):
//   {"entries": [{"key": "Assets/ResourcesDynamic/Conf/data.json", "file": "Conf/data.json",
//                 "kind": "text", "labels": ["LoadOnStart"]}, ...]}
// Optional per entry: "provider" (a registered provider's id) and "dependencies"
// (keys of other entries). Files of the file provider are relative paths inside the
// content root; absolute paths and ".." are refused. A key may appear twice: both
// locations are listed under their labels, and a look-up by key finds both.
class AssetCatalog {
public:
    static AssetCatalog Parse(std::string_view json);  // throws AssetError

    const std::vector<LocationPtr>& Locations() const { return locations_; }
    // Locations whose primary key or one of whose labels equals key, in catalog
    // order, restricted to kind unless it is Any.
    std::vector<LocationPtr> Locate(std::string_view key, AssetKind kind = AssetKind::Any) const;
    // The first location of that primary key, or none.
    LocationPtr Find(std::string_view primaryKey) const;

private:
    std::vector<LocationPtr> locations_;
};

// True for a relative path made of plain segments (no "..", no empty or "." parts,
// no backslashes, no NUL), the only kind a catalog may name inside the content root.
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
