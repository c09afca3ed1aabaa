#pragma once

#include "engine/assets/ResourceProvider.h"

// Fetches an asset bundle over HTTP into memory; catalog entries name it as their
// provider ("MemoryAssetBundleProvider") with the bundle's address as their file.
class MemoryAssetBundleProvider : public engine::ResourceProvider {
public:
    std::string ProviderId() const override { return "MemoryAssetBundleProvider"; }
    void Release(const engine::ResourceLocation& location, const std::shared_ptr<engine::Asset>& asset) override;
    engine::AssetKind GetDefaultType(const engine::ResourceLocation& location) const override;
    void Provide(engine::ProvideHandlePtr handle) override;
};
