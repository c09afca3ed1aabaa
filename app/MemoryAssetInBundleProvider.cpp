/*
 * Serves single assets, or several at once, from a bundle that another provider has already
 * loaded. Provide finds the bundle among the handle's dependencies, then loads by the multiplicity
 * the request asks for. Each path through it either completes or fails the handle.
 */
#include "app/MemoryAssetInBundleProvider.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetSystem.h"

namespace {

// "main[sub]": a '[' after at least one character and a later last ']'.
bool SplitSubAsset(const std::string& id, std::string& main, std::string& sub)
{
    // "atlas[icon]" has open 5 and close 10, giving main "atlas" and sub "icon". "[icon]" has
    // nothing before the bracket, so it is treated as a plain asset name.
    const auto open = id.find('[');
    const auto close = id.rfind(']');
    if (open == std::string::npos || open == 0 || close == std::string::npos || close < open) {
        return false;
    }
    main = id.substr(0, open);
    sub = id.substr(open + 1, close - open - 1);
    return true;
}

}  // namespace

void MemoryAssetInBundleProvider::Release(const engine::ResourceLocation& location, const std::shared_ptr<engine::Asset>&)
{
    engine::LogInfoF("release {0}", location.internalId);
}

void MemoryAssetInBundleProvider::Provide(engine::ProvideHandlePtr handle)
{
    const auto& deps = handle->Dependencies();
    std::shared_ptr<engine::AssetBundle> bundle;
    bool found = false;
    if (deps.empty()) {
        engine::LogInfo("return by null");
    } else {
        // The first bundle resource ends the search, even if the bundle it holds is null.
        for (const auto& dep : deps) {
            if (auto resource = std::dynamic_pointer_cast<engine::AssetBundleResource>(dep)) {
                bundle = resource->GetAssetBundle();
                found = true;
                break;
            }
        }
        if (!found) {
            engine::LogInfo("return not found");
        }
    }
    // Covers three cases: no dependencies, no bundle resource among them, and a resource whose
    // bundle could not be read.
    if (!bundle) {
        handle->Fail(std::make_exception_ptr(
            std::runtime_error("Unable to load dependent bundle from location " + handle->Location().internalId)));
        return;
    }
    const std::string id = handle->System().TransformInternalId(handle->Location());
    const engine::AssetKind kind = handle->RequestedKind();
    // Array and List pass the id on whole; the "main[sub]" form is split only for a single asset.
    switch (handle->Multiplicity()) {
    case engine::AssetMultiplicity::Array:
        handle->CompleteMany(bundle->LoadAssetWithSubAssets(id, kind));
        return;
    case engine::AssetMultiplicity::List:
        handle->CompleteMany(bundle->LoadSubAssets(id, kind));
        return;
    case engine::AssetMultiplicity::Single:
        break;
    }
    std::string main;
    std::string sub;
    if (SplitSubAsset(id, main, sub)) {
        for (const auto& asset : bundle->LoadSubAssets(main, kind)) {
            // The name alone does not decide: an asset with the right name but another kind is
            // passed over.
            if (asset->Name() == sub && engine::KindMatches(kind, asset->Kind())) {
                handle->Complete(asset);
                return;
            }
        }
        // Never leave the handle pending: no such sub-asset fails the load.
        handle->Fail(std::make_exception_ptr(
            std::runtime_error("No sub-asset " + sub + " of " + main + " in the bundle of " + handle->Location().internalId)));
        return;
    }
    auto asset = bundle->LoadAsset(id, kind);
    if (!asset) {
        handle->Fail(std::make_exception_ptr(
            std::runtime_error("No asset " + id + " in the bundle of " + handle->Location().internalId)));
        return;
    }
    handle->Complete(std::move(asset));
}
