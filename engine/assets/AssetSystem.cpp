/*
 * Loads assets by key or location and reports the outcome through operations that finish later.
 * The load calls queue jobs, and Update runs them: a job finds the location, gathers its
 * dependencies, hands a ProvideHandle to the provider and checks the kind of what comes back. The
 * built-in provider under the empty id reads files and also fills in the assets a template refers
 * to. The catalog, dependency cache and provider table are shared by all loads and used here
 * without a lock, so providers must complete their handles on the thread that runs Update.
 */
#include "engine/assets/AssetSystem.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/AssetReader.h"
#include "engine/assets/Template.h"

namespace engine {

namespace {

// Content files are small; anything far larger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// The size is checked before the file is opened, so an oversized file is never pulled into memory.
// A file of exactly the limit, 67108864 bytes, still passes.
std::string ReadWholeFile(const std::filesystem::path& path, const std::string& what)
{
    // With an error_code, file_size does not throw its own exception type, so a missing file is
    // reported as an AssetError like other read failures.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        throw AssetError(fmt::format("{}: cannot read \"{}\" ({})", what, path.generic_string(), ec.message()));
    }
    if (size > kMaxFileBytes) {
        throw AssetError(fmt::format("{}: \"{}\" is too large", what, path.generic_string()));
    }
    // Binary mode keeps the bytes unchanged; text mode would translate line ends on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw AssetError(fmt::format("{}: cannot open \"{}\"", what, path.generic_string()));
    }
    std::ostringstream out;
    // For an empty file this insertion sets the fail bit of out, yet str() still returns an empty
    // string, which is the right content.
    out << in.rdbuf();
    return out.str();
}

class FileProvider : public ResourceProvider {
public:
    // A location whose entry names no provider carries an empty providerId, so this id makes the
    // class the default provider.
    std::string ProviderId() const override { return ""; }
    void Provide(ProvideHandlePtr handle) override
    {
        try {
            handle->Complete(handle->System().ReadFileAsset(handle->Location()));
        } catch (...) {
            handle->Fail(std::current_exception());
        }
    }
};

std::exception_ptr Error(std::string text) { return std::make_exception_ptr(AssetError(std::move(text))); }

}  // namespace

// done receives either the assets or an error, at most once, from whichever of Complete,
// CompleteMany or Fail comes first. A provider that drops the handle without calling one of them
// leaves the waiting operation unfinished.
ProvideHandle::ProvideHandle(AssetSystem& system, LocationPtr location, AssetKind kind, AssetMultiplicity multiplicity,
                             std::vector<std::shared_ptr<Asset>> dependencies,
                             std::function<void(std::vector<std::shared_ptr<Asset>>, std::exception_ptr)> done)
    : system_(system),
      location_(std::move(location)),
      kind_(kind),
      multiplicity_(multiplicity),
      dependencies_(std::move(dependencies)),
      done_(std::move(done))
{
}

// A null asset is not refused here; it travels on as a list holding one null, which
// ProvideWithDependencies turns into a failure.
void ProvideHandle::Complete(std::shared_ptr<Asset> asset)
{
    std::vector<std::shared_ptr<Asset>> one;
    one.push_back(std::move(asset));
    CompleteMany(std::move(one));
}

void ProvideHandle::CompleteMany(std::vector<std::shared_ptr<Asset>> assets)
{
    if (completed_) {
        return;
    }
    // The flag is set before the callback runs, so a second call, even one made from inside the
    // callback, is ignored. Moving done_ into a local releases what it captured as soon as the
    // call returns, even if the provider keeps the handle.
    completed_ = true;
    auto done = std::move(done_);
    done(std::move(assets), nullptr);
}

void ProvideHandle::Fail(std::exception_ptr error)
{
    if (completed_) {
        return;
    }
    completed_ = true;
    auto done = std::move(done_);
    // Receivers recognise a failure by a non-null error, so a null one is replaced by a general
    // message.
    done({}, error ? error : Error("provider failed"));
}

AssetSystem::AssetSystem() : root_(DefaultContentRoot()) { providers_[""] = std::make_shared<FileProvider>(); }

AssetSystem::~AssetSystem() = default;

AssetSystem& AssetSystem::Instance()
{
    static AssetSystem system;
    return system;
}

std::filesystem::path AssetSystem::DefaultContentRoot()
{
    // An unset and an empty variable are treated alike: both fall back to "assets", relative to
    // the working directory.
    if (const char* dir = std::getenv("CARSPOT_ASSETS_DIR"); dir && *dir) {
        return dir;
    }
    return "assets";
}

// The catalog and the cached dependencies came from the old root, so both are dropped, and the
// next job that needs the catalog reads the new one. Jobs already queued stay and run against the
// new root.
void AssetSystem::SetContentRoot(std::filesystem::path root)
{
    root_ = std::move(root);
    catalog_.reset();
    dependencyCache_.clear();
}

void AssetSystem::EnsureCatalog()
{
    if (!catalog_) {
        const std::string text = ReadWholeFile(root_ / "catalog.json", "catalog");
        // If reading or parsing throws, catalog_ stays null and the next job that needs it tries
        // again.
        catalog_ = std::make_unique<AssetCatalog>(AssetCatalog::Parse(text));
    }
}

// Calling this first is optional, since loads by key fetch the catalog themselves; it lets a
// caller learn of a broken catalog before asking for an asset.
AssetOperationPtr<bool> AssetSystem::Initialize()
{
    auto op = std::make_shared<AssetOperation<bool>>();
    // The job shares ownership of the operation, so it can finish even when the caller has let go
    // of its pointer.
    Enqueue([this, op] {
        try {
            EnsureCatalog();
            op->Complete(true);
        } catch (...) {
            op->Fail(std::current_exception());
        }
    });
    return op;
}

AssetOperationPtr<std::vector<LocationPtr>> AssetSystem::LoadResourceLocations(std::string key, AssetKind kind)
{
    auto op = std::make_shared<AssetOperation<std::vector<LocationPtr>>>();
    Enqueue([this, op, key = std::move(key), kind] {
        try {
            EnsureCatalog();
            auto found = catalog_->Locate(key, kind);
            // No match counts as a failure, so a successful result holds at least one location.
            if (found.empty()) {
                op->Fail(Error(fmt::format("No location found for key \"{}\" of kind {}", key, AssetKindName(kind))));
            } else {
                op->Complete(std::move(found));
            }
        } catch (...) {
            op->Fail(std::current_exception());
        }
    });
    return op;
}

AssetOperationPtr<std::shared_ptr<Asset>> AssetSystem::LoadAsset(std::string key, AssetKind kind)
{
    auto op = std::make_shared<AssetOperation<std::shared_ptr<Asset>>>();
    Enqueue([this, op, key = std::move(key), kind] {
        try {
            EnsureCatalog();
            const auto found = catalog_->Locate(key, kind);
            if (found.empty()) {
                op->Fail(Error(fmt::format("No location found for key \"{}\" of kind {}", key, AssetKindName(kind))));
                return;
            }
            // Only the first match in catalog order is loaded. For a label shared by several
            // assets, use LoadResourceLocations followed by LoadAssets.
            Provide(found.front(), kind, [op](std::shared_ptr<Asset> asset, std::exception_ptr error) {
                if (error) {
                    op->Fail(error);
                } else {
                    op->Complete(std::move(asset));
                }
            });
        } catch (...) {
            op->Fail(std::current_exception());
        }
    });
    return op;
}

// The catalog is not loaded here. A location without dependencies does not need it, but one whose
// dependencies are not yet cached can be loaded only once the catalog is there.
AssetOperationPtr<std::shared_ptr<Asset>> AssetSystem::LoadAsset(LocationPtr location, AssetKind kind)
{
    auto op = std::make_shared<AssetOperation<std::shared_ptr<Asset>>>();
    Enqueue([this, op, location = std::move(location), kind] {
        if (!location) {
            op->Fail(Error("No location given"));
            return;
        }
        Provide(location, kind, [op](std::shared_ptr<Asset> asset, std::exception_ptr error) {
            if (error) {
                op->Fail(error);
            } else {
                op->Complete(std::move(asset));
            }
        });
    });
    return op;
}

AssetOperationPtr<std::vector<std::shared_ptr<Asset>>> AssetSystem::LoadAssets(std::vector<LocationPtr> locations,
                                                                               AssetKind kind)
{
    auto op = std::make_shared<AssetOperation<std::vector<std::shared_ptr<Asset>>>>();
    Enqueue([this, op, locations = std::move(locations), kind] {
        // Providers may answer after this job has returned, so the progress lives in a shared
        // object that each callback keeps alive.
        struct Gather {
            std::vector<std::shared_ptr<Asset>> assets;
            std::size_t left = 0;
        };
        auto gather = std::make_shared<Gather>();
        // Every location has its slot from the start, so results keep the order of the request
        // whatever order they arrive in.
        gather->assets.resize(locations.size());
        gather->left = locations.size();
        // With nothing to load, no callback would ever bring the counter to zero, so the operation
        // is completed here.
        if (locations.empty()) {
            op->Complete({});
            return;
        }
        for (std::size_t i = 0; i < locations.size(); ++i) {
            if (!locations[i]) {
                op->Fail(Error("No location given"));
                return;
            }
            Provide(locations[i], kind, [op, gather, i](std::shared_ptr<Asset> asset, std::exception_ptr error) {
                // After the first failure the operation is done, and results still on their way
                // are dropped.
                if (op->IsDone()) {
                    return;
                }
                if (error) {
                    op->Fail(error);
                    return;
                }
                gather->assets[i] = std::move(asset);
                // For three locations the counter goes 3, 2, 1, 0, and the callback that reaches 0
                // delivers the whole list.
                if (--gather->left == 0) {
                    op->Complete(std::move(gather->assets));
                }
            });
        }
    });
    return op;
}

// Runs done once, with the asset or with an error, after all dependencies are there. Providers
// that answer at once make the whole chain run inside this call; others finish it later through
// the callbacks.
void AssetSystem::Provide(const LocationPtr& location, AssetKind kind, Done done)
{
    if (location->dependencies.empty()) {
        ProvideWithDependencies(location, kind, {}, std::move(done));
        return;
    }
    // Dependencies (bundles) load once and stay loaded for the process.
    struct Gather {
        std::vector<std::shared_ptr<Asset>> deps;
        std::size_t left = 0;
        bool failed = false;
    };
    auto gather = std::make_shared<Gather>();
    gather->deps.resize(location->dependencies.size());
    gather->left = location->dependencies.size();
    // Several callbacks need the one done function, so they share it; the first failure calls it,
    // or the last success moves it out.
    auto shared = std::make_shared<Done>(std::move(done));
    for (std::size_t i = 0; i < location->dependencies.size(); ++i) {
        const std::string& depKey = location->dependencies[i];
        // The location and the key are captured by copy because the references used in the loop
        // may be gone when a provider answers later.
        auto onDep = [this, location, kind, gather, shared, i, depKey](std::shared_ptr<Asset> asset, std::exception_ptr error) {
            if (gather->failed) {
                return;
            }
            if (error) {
                gather->failed = true;
                (*shared)(nullptr, error);
                return;
            }
            // Stored under its key, so later loads of other locations reuse the same object. On a
            // cache hit this merely writes the same pointer back.
            dependencyCache_[depKey] = asset;
            gather->deps[i] = std::move(asset);
            // With two dependencies of which one is cached, the counter drops from 2 to 1 during
            // the loop and reaches 0 when the provider delivers the other.
            if (--gather->left == 0) {
                ProvideWithDependencies(location, kind, std::move(gather->deps), std::move(*shared));
            }
        };
        if (const auto it = dependencyCache_.find(depKey); it != dependencyCache_.end()) {
            onDep(it->second, nullptr);
            continue;
        }
        const auto dep = catalog_ ? catalog_->Find(depKey) : nullptr;
        if (!dep) {
            onDep(nullptr, Error(fmt::format("Unknown dependency \"{}\" of \"{}\"", depKey, location->primaryKey)));
            continue;
        }
        // Any makes the check in ProvideWithDependencies use the dependency's own catalog kind.
        // The empty list is enough because Parse refuses dependencies that have dependencies
        // themselves.
        ProvideWithDependencies(dep, AssetKind::Any, {}, onDep);
    }
}

void AssetSystem::ProvideWithDependencies(const LocationPtr& location, AssetKind kind,
                                          std::vector<std::shared_ptr<Asset>> deps, Done done)
{
    ResourceProvider* provider = FindProvider(location->providerId);
    if (!provider) {
        done(nullptr, Error(fmt::format("No provider \"{}\" for \"{}\"", location->providerId, location->primaryKey)));
        return;
    }
    // When the caller accepts any kind, the provider chooses the type written into the handle; the
    // result is still compared with the catalog's kind below, not with this value.
    const AssetKind requested = kind == AssetKind::Any ? provider->GetDefaultType(*location) : kind;
    auto handle = std::make_shared<ProvideHandle>(
        *this, location, requested, AssetMultiplicity::Single, std::move(deps),
        [location, kind, done = std::move(done)](std::vector<std::shared_ptr<Asset>> assets, std::exception_ptr error) {
            if (error) {
                done(nullptr, error);
                return;
            }
            // The handle asks for a single asset, so further ones in the list are ignored.
            std::shared_ptr<Asset> asset = assets.empty() ? nullptr : assets.front();
            if (!asset) {
                done(nullptr, Error(fmt::format("Provider gave nothing for \"{}\"", location->primaryKey)));
                return;
            }
            // The catalog says what a location holds; a provider must keep to it.
            const AssetKind expected = kind == AssetKind::Any ? location->kind : kind;
            if (asset->Kind() != expected) {
                done(nullptr, Error(fmt::format("\"{}\" holds {}, not {}", location->primaryKey,
                                                AssetKindName(asset->Kind()), AssetKindName(expected))));
                return;
            }
            done(std::move(asset), nullptr);
        });
    try {
        provider->Provide(handle);
    } catch (...) {
        // A provider may throw instead of calling Fail. If it had already completed the handle,
        // this call has no effect.
        handle->Fail(std::current_exception());
    }
}

void AssetSystem::RegisterProvider(std::shared_ptr<ResourceProvider> provider)
{
    // The id must be taken before the move empties the pointer. Registering an id again replaces
    // the earlier provider, and the empty id replaces the built-in file provider. provider must
    // not be null.
    const std::string id = provider->ProviderId();
    providers_[id] = std::move(provider);
}

// The table keeps ownership; the pointer is good only until that id is registered again or Reset
// runs.
ResourceProvider* AssetSystem::FindProvider(const std::string& id) const
{
    const auto it = providers_.find(id);
    return it == providers_.end() ? nullptr : it->second.get();
}

std::string AssetSystem::TransformInternalId(const ResourceLocation& location) const
{
    return InternalIdTransformFunc ? InternalIdTransformFunc(location) : location.internalId;
}

void AssetSystem::Update()
{
    // Taking the queue out first lets a job queue further jobs without disturbing this loop. Those
    // run at the next Update, so one call does not go on endlessly.
    auto jobs = std::move(queue_);
    queue_.clear();
    for (auto& job : jobs) {
        job();
    }
}

std::shared_ptr<Asset> AssetSystem::ReadFileAsset(const ResourceLocation& location)
{
    std::vector<std::string> loading;
    return ReadFileAssetGuarded(location, loading);
}

// loading holds the keys of the templates being read at the moment, from the outermost inwards, to
// detect reference cycles. Referenced assets are read again for every template that names them and
// are not shared through a cache.
std::shared_ptr<Asset> AssetSystem::ReadFileAssetGuarded(const ResourceLocation& location, std::vector<std::string>& loading)
{
    // Parse checks catalog entries, but a location can also be built by hand and passed in, so the
    // path is checked again right before it is joined to the root.
    if (!IsSafeRelativePath(location.internalId)) {
        throw AssetError(fmt::format("\"{}\": file \"{}\" is not a plain relative path", location.primaryKey,
                                     location.internalId));
    }
    const std::string what = fmt::format("asset \"{}\"", location.primaryKey);
    const std::string bytes = ReadWholeFile(root_ / location.internalId, what);
    const std::string name = AssetNameOf(location.primaryKey);
    if (location.kind != AssetKind::Template) {
        return ReadAsset(location.kind, name, bytes, what);
    }
    auto tmpl = Template::Read(name, bytes, what);
    loading.push_back(location.primaryKey);
    for (const auto& key : tmpl->AssetKeys()) {
        // If A refers to B and B back to A, the list is [A, B] when B's references are examined, A
        // is found in it and the read throws instead of recursing without end.
        if (std::find(loading.begin(), loading.end(), key) != loading.end()) {
            throw AssetError(fmt::format("{}: refers to \"{}\", which refers back to it", what, key));
        }
        EnsureCatalog();
        const auto dep = catalog_->Find(key);
        if (!dep) {
            throw AssetError(fmt::format("{}: refers to unknown asset \"{}\"", what, key));
        }
        // Other providers report through a callback that may come later, while this recursion
        // needs the asset as a return value.
        if (!dep->providerId.empty()) {
            throw AssetError(fmt::format("{}: refers to \"{}\", which is not a file of the content pack", what, key));
        }
        tmpl->SetReferencedAsset(key, ReadFileAssetGuarded(*dep, loading));
    }
    // Removing the key lets siblings share a reference: if A names B and C, and both name template
    // D, then D has left the list before C is read. After an exception no removal is needed, as
    // the list is discarded with the whole read.
    loading.pop_back();
    return tmpl;
}

// Returns to the state after construction. Queued jobs are discarded without completing their
// operations, so nothing should still be waiting on one.
void AssetSystem::Reset()
{
    catalog_.reset();
    queue_.clear();
    dependencyCache_.clear();
    InternalIdTransformFunc = nullptr;
    providers_.clear();
    // Clearing the table also removed the file provider, without which entries that name no
    // provider could not load.
    providers_[""] = std::make_shared<FileProvider>();
    root_ = DefaultContentRoot();
}

}  // namespace engine
