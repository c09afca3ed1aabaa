#pragma once

#include <memory>

#include "engine/assets/AssetBundle.h"

// Holds one asset bundle read from memory; a bundle that could not be read is none.
class MemoryAssetBundleResource : public engine::AssetBundleResource {
public:
    explicit MemoryAssetBundleResource(std::shared_ptr<engine::AssetBundle> bundle) : ab(std::move(bundle)) {}
    std::shared_ptr<engine::AssetBundle> GetAssetBundle() override { return ab; }

    std::shared_ptr<engine::AssetBundle> ab;
};
