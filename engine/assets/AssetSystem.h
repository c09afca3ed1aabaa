#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetOperation.h"
#include "engine/assets/ResourceProvider.h"
#include "engine/http/FramePollHook.h"

namespace engine {

// The addressable-asset system: the catalog of the content pack, resource locations
// by key or label, and asset loads through the providers the catalog names.
//
// Every operation is asynchronous: it is queued and done by Update(), which the frame
// loop calls once per frame (the system puts itself into the current world's PreUpdate
// hook when work is queued), so a load started in one frame completes in a later one
// (later still when a provider waits, for example for a download). Main thread only.
class AssetSystem {
public:
    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // The one the game and the frame loop use.
    static AssetSystem& Instance();

    // The folder holding catalog.json and the files it names: CARSPOT_ASSETS_DIR when
    // set, else "assets" under the working directory.
    static std::filesystem::path DefaultContentRoot();
    void SetContentRoot(std::filesystem::path root);
    const std::filesystem::path& ContentRoot() const { return root_; }

    // Reads the catalog. Loads before it initialise on demand.
    AssetOperationPtr<bool> Initialize();
    bool IsInitialized() const { return catalog_ != nullptr; }
    const AssetCatalog* Catalog() const { return catalog_.get(); }

    // Locations whose key or label is key, restricted to kind unless Any; fails when
    // there is none.
    AssetOperationPtr<std::vector<LocationPtr>> LoadResourceLocations(std::string key, AssetKind kind = AssetKind::Any);

    // One asset by key (the first location of that key and kind) or by location.
    // Fails when nothing is found or the asset is of another kind.
    AssetOperationPtr<std::shared_ptr<Asset>> LoadAsset(std::string key, AssetKind kind = AssetKind::Any);
    AssetOperationPtr<std::shared_ptr<Asset>> LoadAsset(LocationPtr location, AssetKind kind = AssetKind::Any);

    // The assets of all the locations in one request, in their order. Fails as a whole
    // when one of them fails.
    AssetOperationPtr<std::vector<std::shared_ptr<Asset>>> LoadAssets(std::vector<LocationPtr> locations,
                                                                      AssetKind kind = AssetKind::Any);

    // Providers by the id catalog entries name; the file provider has id "".
    void RegisterProvider(std::shared_ptr<ResourceProvider> provider);
    ResourceProvider* FindProvider(const std::string& id) const;

    // Maps a location to the id its provider reads; unset, the id is the catalog's.
    std::function<std::string(const ResourceLocation&)> InternalIdTransformFunc;
    std::string TransformInternalId(const ResourceLocation& location) const;

    // Runs the work queued before this call (work queued meanwhile waits a frame).
    void Update();
    std::size_t QueuedCount() const { return queue_.size(); }

    // Reads a file of the content root into an asset of the location's kind; templates
    // come with the assets their fields name. Used by the file provider.
    std::shared_ptr<Asset> ReadFileAsset(const ResourceLocation& location);

    // Forgets the catalog, queued work, providers other than the file provider and
    // cached dependencies (tests).
    void Reset();

private:
    void EnsureCatalog();
    void Enqueue(std::function<void()> job)
    {
        queue_.push_back(std::move(job));
        hook_.EnsureAttached();
    }
    using Done = std::function<void(std::shared_ptr<Asset>, std::exception_ptr)>;
    void Provide(const LocationPtr& location, AssetKind kind, Done done);
    void ProvideWithDependencies(const LocationPtr& location, AssetKind kind, std::vector<std::shared_ptr<Asset>> deps,
                                 Done done);
    std::shared_ptr<Asset> ReadFileAssetGuarded(const ResourceLocation& location, std::vector<std::string>& loading);

    std::filesystem::path root_;
    std::unique_ptr<AssetCatalog> catalog_;
    std::map<std::string, std::shared_ptr<ResourceProvider>> providers_;
    std::map<std::string, std::shared_ptr<Asset>> dependencyCache_;  // by primary key
    std::vector<std::function<void()>> queue_;
    FramePollHook hook_{[this] { Update(); }};
};

}  // namespace engine
