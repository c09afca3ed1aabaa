#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A bundle of assets read from memory: one JSON document
//   {"assets": [{"name": "UIConfirm", "kind": "prefab", "data": {...template...}},
//               {"name": "data", "kind": "text", "text": "..."}, ...]}
// where "data" holds what the asset's own file would hold (for text, "text").
class AssetBundle {
public:
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, const std::string& what);

    // The asset of that name whose kind is the requested one (Any: whatever it is).
    std::shared_ptr<Asset> LoadAsset(const std::string& name, AssetKind kind) const;
    // The named asset and its sub-assets of that kind (an atlas's sprites), main first.
    std::vector<std::shared_ptr<Asset>> LoadAssetWithSubAssets(const std::string& name, AssetKind kind) const;
    // Only the sub-assets of the named asset, of that kind.
    std::vector<std::shared_ptr<Asset>> LoadSubAssets(const std::string& name, AssetKind kind) const;
    std::vector<std::string> AssetNames() const;

private:
    std::vector<std::shared_ptr<Asset>> assets_;
};

// A loaded bundle as the asset system hands it to the providers of its assets.
class AssetBundleResource : public Asset {
public:
    AssetKind Kind() const override { return AssetKind::Bundle; }
    virtual std::shared_ptr<AssetBundle> GetAssetBundle() = 0;
};

// True when an asset of kind `actual` answers a request for `requested`.
bool KindMatches(AssetKind requested, AssetKind actual);

}  // namespace engine
