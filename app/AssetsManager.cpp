/*
 * Loads assets through the asset system and keeps them in one map by primary key. Start runs the
 * preload as a chain of awaited steps, each of which must succeed before the next, and then
 * signals the loading manager. Later loads go through LoadCore, which for a string key answers
 * from the map when it can and otherwise writes the outcome back to it. The same map serves audio
 * clips to MusicManager.
 */
#include "app/AssetsManager.h"

#include <stdexcept>

#include "app/LoadingManager.h"
#include "app/MemoryAssetBundleProvider.h"
#include "app/MemoryAssetInBundleProvider.h"
#include "app/MusicManager.h"
#include "app/StringDefine.h"
#include "engine/Log.h"

namespace {

std::string Describe(const std::shared_ptr<engine::Asset>& asset)
{
    // A null asset becomes the text "null", so the duplicate warning can be written for it too.
    return asset ? fmt::format("{} ({})", asset->Name(), engine::AssetKindName(asset->Kind())) : std::string("null");
}

std::runtime_error Failure(const std::string& what, const std::exception_ptr& error)
{
    // Only builds the exception, with the cause's message appended; the caller throws it.
    return std::runtime_error("[AssetsManager] " + what + ": " + engine::ExceptionMessage(error));
}

}  // namespace

AssetsManager::AssetsManager(GameApplication* game, engine::AssetSystem& assets) : game(game), assets_(assets)
{
    // The catalog names these providers for assets fetched into memory.
    if (!assets_.FindProvider("MemoryAssetBundleProvider")) {
        // Registered only when absent: the asset system is a reference that can outlive this
        // manager, so a second manager on the same system finds the provider in place.
        assets_.RegisterProvider(std::make_shared<MemoryAssetBundleProvider>());
    }
    if (!assets_.FindProvider("MemoryAssetInBundleProvider")) {
        assets_.RegisterProvider(std::make_shared<MemoryAssetInBundleProvider>());
    }
    // The last manager constructed takes over the clip source, and the owner mark records whose
    // lambda is installed.
    clipSourceOwner_ = this;
    MusicManager::LoadedClipSource = [this](const std::string& key) { return GetLoadedAsset<engine::AudioClip>(key); };
}

AssetsManager::~AssetsManager()
{
    // The lambda holds this, so it must go with its owner. If A is built, then B, and A is
    // destroyed first, the owner is B and B's source stays.
    if (clipSourceOwner_ == this) {
        clipSourceOwner_ = nullptr;
        MusicManager::LoadedClipSource = nullptr;
    }
}

void AssetsManager::CacheLoaded(const std::vector<engine::LocationPtr>& locations,
                                const std::vector<std::shared_ptr<engine::Asset>>& assets)
{
    // Pairs the lists by index and stops at the shorter one: 3 locations with 2 assets cache 2
    // entries.
    for (std::size_t i = 0; i < locations.size() && i < assets.size(); ++i) {
        const std::string& key = locations[i]->primaryKey;
        if (cache.count(key)) {
            engine::LogWarning(Describe(assets[i]));
        }
        // A key already present is replaced by the newer asset, after the warning.
        cache[key] = assets[i];
    }
}

engine::Task AssetsManager::Start()
{
    auto init = assets_.Initialize();
    co_await init;
    if (!init->Succeeded()) {
        throw Failure("The asset system did not start", init->Exception());
    }
    auto locations = assets_.LoadResourceLocations("LoadOnStart");
    co_await locations;
    if (!locations->Succeeded()) {
        throw Failure("No \"LoadOnStart\" assets", locations->Exception());
    }
    // Kept as a member because CacheLoaded pairs it with the results and LoadOnStartGame cuts its
    // batches from it.
    sourceLocList = locations->Result();
    auto loads = assets_.LoadAssets(sourceLocList);
    co_await loads;
    if (!loads->Succeeded()) {
        throw Failure("The \"LoadOnStart\" assets did not load", loads->Exception());
    }
    CacheLoaded(sourceLocList, loads->Result());
    LoadingManager::GetInstance().SendEvent(LoadingManager::LoadOnStart_2, std::string(StringDefine::End));
}

void AssetsManager::LoadCore(AssetKey key, engine::AssetKind kind, IsType isType, Done done)
{
    const std::string* name = std::get_if<std::string>(&key);
    if (name) {
        const auto it = cache.find(*name);
        // A cached null or an asset of another type does not count as a hit and falls through to a
        // real load.
        if (it != cache.end() && it->second && isType(it->second)) {
            // On a hit, done runs before LoadCore returns, so LoadAsset hands back a load that is
            // already finished.
            done(it->second, nullptr);
            return;
        }
    }
    const std::string keyText = name ? *name : (std::get<engine::LocationPtr>(key) ? std::get<engine::LocationPtr>(key)->primaryKey : "null");
    auto op = name ? assets_.LoadAsset(*name, kind) : assets_.LoadAsset(std::get<engine::LocationPtr>(key), kind);
    const bool cacheIt = name != nullptr;
    // The operation runs its own callback, so the callback needs no hold on it: a hold would
    // keep a load that never finishes (the asset system reset under it) alive for good.
    op->OnCompleted([this, weak = std::weak_ptr(op), keyText, cacheIt, isType, done] {
        const auto op = weak.lock();
        if (!op) {
            return;
        }
        // An asset of the wrong type counts as a failure even though the operation succeeded;
        // LoadAssetAsync has its own error for a null result that comes without an exception.
        std::shared_ptr<engine::Asset> result = op->Succeeded() && isType(op->Result()) ? op->Result() : nullptr;
        if (!result) {
            engine::LogWarningF("[AssetsManager] Load asset with key {0} failed.", keyText);
        }
        if (cacheIt) {
            // A failed load caches none, so the next load of the key tries again.
            cache[keyText] = result;
        }
        done(result, op->Exception());
    });
}

Orvan::Promise<std::vector<engine::LocationPtr>> AssetsManager::ListAssetsByLabel(const std::string& key,
                                                                                  engine::AssetKind type)
{
    auto op = assets_.LoadResourceLocations(key, type);
    return Orvan::Promise<std::vector<engine::LocationPtr>>([&](auto resolve, auto reject) {
        op->OnCompleted([weak = std::weak_ptr(op), resolve, reject] {
            const auto op = weak.lock();
            if (!op) {
                return;
            }
            if (op->Succeeded()) {
                resolve(op->Result());
            } else {
                reject(op->Exception());
            }
        });
    });
}

engine::Task AssetsManager::LoadOnStartGame()
{
    const int size = static_cast<int>(sourceLocList.size());
    loadArray.clear();
    // With 25 locations and the default limits, successive calls load indices 0-9, 10-19 and
    // 20-24.
    for (int i = std::max(0, loadStarIndex); i < loadEndIndex && i < size; ++i) {
        loadArray.push_back(sourceLocList[static_cast<std::size_t>(i)]);
    }
    auto loads = assets_.LoadAssets(loadArray);
    co_await loads;
    if (!loads->Succeeded()) {
        throw Failure("A batch of the \"LoadOnStart\" assets did not load", loads->Exception());
    }
    CacheLoaded(loadArray, loads->Result());
    if (isContinueLoad) {
        loadStarIndex += loadLenght;
        loadEndIndex += loadLenght;
        // In that example the second call moves the range to 20-30, cuts the end to 25 and clears
        // the flag, so the third call loads the last five and sends "End".
        if (loadEndIndex >= size) {
            loadEndIndex = size;
            isContinueLoad = false;
        }
        loadArray.clear();
    } else {
        LoadingManager::GetInstance().SendEvent(LoadingManager::LoadOnStart_2, std::string(StringDefine::End));
    }
}
