#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalog.h"

namespace engine {

class AssetSystem;

// What a provider asks for: how many assets of the requested kind it should give.
enum class AssetMultiplicity { Single, Array, List };

// One provide request. The provider completes it exactly once, now or on a later
// frame; a second completion is ignored.
class ProvideHandle {
public:
    ProvideHandle(AssetSystem& system, LocationPtr location, AssetKind kind, AssetMultiplicity multiplicity,
                  std::vector<std::shared_ptr<Asset>> dependencies,
                  std::function<void(std::vector<std::shared_ptr<Asset>>, std::exception_ptr)> done);

    const ResourceLocation& Location() const { return *location_; }
    const LocationPtr& LocationPointer() const { return location_; }
    AssetKind RequestedKind() const { return kind_; }
    AssetMultiplicity Multiplicity() const { return multiplicity_; }
    // The loaded assets of the location's dependencies, in the catalog's order.
    const std::vector<std::shared_ptr<Asset>>& Dependencies() const { return dependencies_; }
    AssetSystem& System() const { return system_; }

    void Complete(std::shared_ptr<Asset> asset);
    void CompleteMany(std::vector<std::shared_ptr<Asset>> assets);  // for Array and List requests
    void Fail(std::exception_ptr error);
    bool IsCompleted() const { return completed_; }

private:
    AssetSystem& system_;
    LocationPtr location_;
    AssetKind kind_;
    AssetMultiplicity multiplicity_;
    std::vector<std::shared_ptr<Asset>> dependencies_;
    std::function<void(std::vector<std::shared_ptr<Asset>>, std::exception_ptr)> done_;
    bool completed_ = false;
};

using ProvideHandlePtr = std::shared_ptr<ProvideHandle>;

// A source of assets that a catalog entry names by id ("provider"). The file
// provider (id "") reads files under the content root; the game adds its own.
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    virtual std::string ProviderId() const = 0;
    virtual void Release(const ResourceLocation& location, const std::shared_ptr<Asset>& asset) {}
    // The kind a location of this provider holds when the request names none.
    virtual AssetKind GetDefaultType(const ResourceLocation& location) const { return location.kind; }
    virtual void Provide(ProvideHandlePtr handle) = 0;
};

}  // namespace engine
