#pragma once

#include "engine/assets/ResourceProvider.h"

// Takes an asset out of the memory bundle its location depends on. The file of such
// a catalog entry is the asset's name in the bundle, or "main[sub]" for a sub-asset
// (a sprite of an atlas).
class MemoryAssetInBundleProvider : public engine::ResourceProvider {
public:
    std::string ProviderId() const override { return "MemoryAssetInBundleProvider"; }
    void Release(const engine::ResourceLocation& location, const std::shared_ptr<engine::Asset>& asset) override;
    void Provide(engine::ProvideHandlePtr handle) override;
};
