#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Task.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetKindOf.h"
#include "engine/assets/AssetSystem.h"
#include "net/Promise.h"

class GameApplication;

// A load of LoadAsset: a task co_awaits it and then reads Result(), which is none when
// the load failed (the failure is logged and cached as none).
template <typename T>
class AssetLoad : public engine::AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    const std::shared_ptr<T>& Result() const { return result_; }
    void Finish(std::shared_ptr<T> result)
    {
        result_ = std::move(result);
        done_ = true;
    }

private:
    std::shared_ptr<T> result_;
    bool done_ = false;
};

// The asset cache over the addressable-asset system: the start-up preload of every
// "LoadOnStart" asset, synchronous reads of cached assets, and loads that cache what they
// load. Keys are the assets' primary keys (their asset paths). Nothing is ever released.
class AssetsManager {
public:
    // A key: an asset path, or a resource location (which never touches the cache).
    using AssetKey = std::variant<std::string, engine::LocationPtr>;

    // The newest asset cache is where sound effects find their clips (MusicManager).
    explicit AssetsManager(GameApplication* game, engine::AssetSystem& assets = engine::AssetSystem::Instance());
    ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    GameApplication* game;
    std::map<std::string, std::shared_ptr<engine::Asset>> cache;
    std::vector<engine::LocationPtr> sourceLocList;
    int loadStarIndex = 0;
    int loadEndIndex = 10;
    int loadLenght = 10;
    std::vector<engine::LocationPtr> loadArray;
    bool isContinueLoad = true;

    // The preload; ends by sending loading kind 2 with "End". A failure to initialise the
    // asset system, list the label or load the assets ends it with an exception.
    engine::Task Start();

    // The cached object under key when it is a T; none otherwise. Never loads.
    template <typename T>
    std::shared_ptr<T> GetLoadedAsset(const std::string& key) const
    {
        const auto it = cache.find(key);
        return it == cache.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }

    template <typename T>
    std::shared_ptr<AssetLoad<T>> LoadAsset(AssetKey key)
    {
        auto load = std::make_shared<AssetLoad<T>>();
        LoadCore(std::move(key), engine::AssetKindOf<T>(),
                 [](const std::shared_ptr<engine::Asset>& a) { return std::dynamic_pointer_cast<T>(a) != nullptr; },
                 [load](std::shared_ptr<engine::Asset> a, std::exception_ptr) {
                     load->Finish(std::dynamic_pointer_cast<T>(std::move(a)));
                 });
        return load;
    }

    // As LoadAsset, as a promise: resolved with the asset, rejected with the asset
    // system's exception when the load fails.
    template <typename T>
    Orvan::Promise<std::shared_ptr<T>> LoadAssetAsync(AssetKey key)
    {
        return Orvan::Promise<std::shared_ptr<T>>([&](auto resolve, auto reject) {
            LoadCore(std::move(key), engine::AssetKindOf<T>(),
                     [](const std::shared_ptr<engine::Asset>& a) { return std::dynamic_pointer_cast<T>(a) != nullptr; },
                     [resolve, reject](std::shared_ptr<engine::Asset> a, std::exception_ptr error) {
                         auto typed = std::dynamic_pointer_cast<T>(std::move(a));
                         if (typed) {
                             resolve(std::move(typed));
                         } else {
                             reject(error ? error : std::make_exception_ptr(engine::AssetError("asset load failed")));
                         }
                     });
        });
    }

    Orvan::Promise<std::vector<engine::LocationPtr>> ListAssetsByLabel(const std::string& key,
                                                                       engine::AssetKind type = engine::AssetKind::Any);
    bool IsAssetLoaded(const std::string& key) const { return cache.count(key) != 0; }
    // Loads the next batch of the preload's locations (nothing starts it).
    engine::Task LoadOnStartGame();

    engine::AssetSystem& Assets() const { return assets_; }

private:
    static inline const AssetsManager* clipSourceOwner_ = nullptr;
    using IsType = std::function<bool(const std::shared_ptr<engine::Asset>&)>;
    using Done = std::function<void(std::shared_ptr<engine::Asset>, std::exception_ptr)>;
    void LoadCore(AssetKey key, engine::AssetKind kind, IsType isType, Done done);
    // Step 4 of the preload: cache each asset under its location's key, warning about a
    // key that is cached already.
    void CacheLoaded(const std::vector<engine::LocationPtr>& locations,
                     const std::vector<std::shared_ptr<engine::Asset>>& assets);

    engine::AssetSystem& assets_;
};
