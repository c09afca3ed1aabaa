/*
 * Tests the start-up chain from content on disk to the tables the game reads. A small catalogue in
 * a temporary folder feeds an AssetSystem, AssetsManager loads from that into a cache by key, and
 * ConfManager takes the atlas from the cache and puts its sprites into AtlasManager. LoadingLog
 * records the loading event that each stage sends when it ends. AtlasManager and the config
 * providers are singletons, so what one test puts in them can still be there for the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>

#include "app/AssetsManager.h"
#include "app/AtlasManager.h"
#include "app/ConfManager.h"
#include "app/LoadingManager.h"
#include "tests/support/LoadingLog.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/StaticConfig.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "tests/content/support/TempContent.h"

using namespace engine;
using carspot_test::TempContent;

namespace {

// Runs tasks for the test.
struct Host : Component {};

using carspot_test::LoadingLog;

// Gives each test its own content folder, asset system and manager. The manager is built on the
// system, so the system must be declared before it.
class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two entries share the data.json key on purpose, to show which one wins. Later.prefab is
        // listed but its file is not written here, so loading it fails until a test writes it.
        // Other.txt has no label and is not part of the preload.
        content.Write("catalog.json", R"({"entries": [
            {"key": "Assets/ResourcesDynamic/Conf/data.json", "file": "a.txt", "kind": "text", "labels": ["LoadOnStart"]},
            {"key": "Assets/ResourcesDynamic/Conf/data.json", "file": "b.txt", "kind": "text", "labels": ["LoadOnStart"]},
            {"key": "Assets/ResourcesDynamic/GUIAtlas.spriteatlas", "file": "GUIAtlas.spriteatlas", "kind": "spriteatlas",
             "labels": ["LoadOnStart"]},
            {"key": "Assets/Later.prefab", "file": "Later.prefab", "kind": "prefab", "labels": ["Stage"]},
            {"key": "Assets/Other.txt", "file": "other.txt", "kind": "text"}
        ]})");
        content.Write("a.txt", "first");
        content.Write("b.txt", "second");
        content.Write("other.txt", "other");
        content.Write("GUIAtlas.spriteatlas",
                      R"({"sprites": [{"name": "icon_no1", "size": [72, 84]}, {"name": "zjm_pic_xing", "size": [40, 38]}]})");
        system.SetContentRoot(content.Root());
        // Coroutines run on a component, so the manager's tasks need this object to carry them.
        host = GameObject::Create("Host")->AddComponent<Host>();
    }

    // Steps the driver until the task has ended. The assertion leaves only this helper, so a task
    // that hangs is reported while the calling test goes on.
    void Run(Task task)
    {
        auto c = host->StartCoroutine(std::move(task));
        ASSERT_TRUE(driver.StepUntil([&] { return !c.IsRunning(); }, 100));
    }

    TestDriver driver;
    TempContent content;
    AssetSystem system;
    AssetsManager manager{nullptr, system};
    Host* host = nullptr;
};

TEST_F(AssetsManagerTest, PreloadCachesByKeyWarnsOnADuplicateAndSignalsTheEnd)
{
    // Both recorders must exist before Start runs, or they would miss what it logs and sends.
    ScopedLogCapture log;
    LoadingLog loading;
    Run(manager.Start());
    // Locations are counted, not keys: the two data.json entries and the atlas make three, though
    // the cache ends up with two keys.
    ASSERT_EQ(manager.sourceLocList.size(), 3u);
    auto text = manager.GetLoadedAsset<TextAsset>("Assets/ResourcesDynamic/Conf/data.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "second");  // the later one replaces the first
    EXPECT_TRUE(log.Contains("data (text)"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // One event for the whole preload, not one for each asset.
    EXPECT_EQ(loading.events, (std::vector<std::pair<int, std::string>>{{2, "End"}}));
    // Another type under a cached key is none.
    EXPECT_EQ(manager.GetLoadedAsset<SpriteAtlas>("Assets/ResourcesDynamic/Conf/data.json"), nullptr);
    EXPECT_EQ(manager.GetLoadedAsset<TextAsset>("Assets/Nothing"), nullptr);
}

TEST_F(AssetsManagerTest, FailedLoadCachesNothingAndIsTriedAgain)
{
    ScopedLogCapture log;
    auto first = manager.LoadAsset<Template>(std::string("Assets/Later.prefab"));
    // Even a load that will fail takes at least one step to finish.
    EXPECT_FALSE(first->IsDone());
    ASSERT_TRUE(driver.StepUntil([&] { return first->IsDone(); }, 10));
    EXPECT_EQ(first->Result(), nullptr);
    EXPECT_TRUE(log.Contains("[AssetsManager] Load asset with key Assets/Later.prefab failed."));
    // After a failed load the key counts as loaded while GetLoadedAsset gives null. A true answer
    // from IsAssetLoaded therefore does not promise an asset.
    EXPECT_TRUE(manager.IsAssetLoaded("Assets/Later.prefab"));
    EXPECT_EQ(manager.GetLoadedAsset<Template>("Assets/Later.prefab"), nullptr);

    // With the file in place the same key must load, which shows that the earlier null is not
    // treated as a cached result.
    content.Write("Later.prefab", R"({"name": "Later"})");
    auto second = manager.LoadAsset<Template>(std::string("Assets/Later.prefab"));
    ASSERT_TRUE(driver.StepUntil([&] { return second->IsDone(); }, 10));
    ASSERT_TRUE(second->Result());
    EXPECT_EQ(manager.GetLoadedAsset<Template>("Assets/Later.prefab"), second->Result());

    // Cached: done at once, no load.
    auto third = manager.LoadAsset<Template>(std::string("Assets/Later.prefab"));
    EXPECT_TRUE(third->IsDone());
    EXPECT_EQ(third->Result(), second->Result());
}

TEST_F(AssetsManagerTest, OtherTypeReloadsAndLocationKeysLeaveTheCacheAlone)
{
    // Puts a sprite under a key whose file is text. The request for a TextAsset must not take it
    // as a hit: it loads the file and replaces the entry.
    manager.cache["Assets/Other.txt"] = std::make_shared<Sprite>("odd", Vector2(1, 1));
    auto load = manager.LoadAsset<TextAsset>(std::string("Assets/Other.txt"));
    ASSERT_TRUE(driver.StepUntil([&] { return load->IsDone(); }, 10));
    ASSERT_TRUE(load->Result());
    EXPECT_EQ(manager.GetLoadedAsset<TextAsset>("Assets/Other.txt"), load->Result());

    auto init = system.Initialize();
    driver.Step();
    const auto location = system.Catalog()->Find("Assets/ResourcesDynamic/GUIAtlas.spriteatlas");
    // Loading by location returns the asset but adds no cache entry, so the atlas key stays
    // unknown to the manager afterwards.
    auto byLocation = manager.LoadAsset<SpriteAtlas>(location);
    ASSERT_TRUE(driver.StepUntil([&] { return byLocation->IsDone(); }, 10));
    EXPECT_TRUE(byLocation->Result());
    EXPECT_FALSE(manager.IsAssetLoaded("Assets/ResourcesDynamic/GUIAtlas.spriteatlas"));

    // The promise form rejects for an unknown key, whereas LoadAsset finishes with a null result,
    // as the failed prefab load shows.
    auto promise = manager.LoadAssetAsync<TextAsset>(std::string("Assets/Nothing"));
    ASSERT_TRUE(driver.StepUntil([&] { return !promise.IsPending(); }, 10));
    EXPECT_TRUE(promise.IsRejected());
}

TEST_F(AssetsManagerTest, ListAssetsByLabelResolvesOrRejects)
{
    auto found = manager.ListAssetsByLabel("Stage");
    // No entry in the fixture's catalogue has this label, and that rejects the promise instead of
    // resolving it with an empty list.
    auto missing = manager.ListAssetsByLabel("PanelPrefab");
    ASSERT_TRUE(driver.StepUntil([&] { return !found.IsPending() && !missing.IsPending(); }, 10));
    ASSERT_TRUE(found.IsResolved());
    ASSERT_EQ(found.Result().size(), 1u);
    EXPECT_EQ(found.Result()[0]->primaryKey, "Assets/Later.prefab");
    EXPECT_TRUE(missing.IsRejected());
}

// Stands in for a UI image: AttachImage is a template, so a type with a sprite and SetNativeSize
// is enough. The starting size of 10 by 10 differs from both sprites in the atlas, so any resize
// is visible.
struct FakeImage {
    std::shared_ptr<Sprite> sprite;
    Vector2 size{10, 10};
    void SetNativeSize() { size = sprite ? sprite->Size() : size; }
};

TEST_F(AssetsManagerTest, AtlasKeysCarryNoCloneSuffix)
{
    LoadingLog loading;
    // The preload has to come first, because StartAtlas takes the atlas from the manager's cache.
    Run(manager.Start());
    ConfManager conf(nullptr, manager);
    conf.StartAtlas();
    // A reference into the singleton, so it shows the dictionary's current content and not a copy.
    const auto& dic = AtlasManager::GetInstance()._atlasDic;
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_TRUE(dic.count("icon_no1"));
    EXPECT_TRUE(dic.count("zjm_pic_xing"));
    EXPECT_EQ(loading.events.back(), (std::pair<int, std::string>{3, "End"}));

    FakeImage keep;
    // The last argument decides the size: false leaves the image at 10 by 10, true takes the
    // sprite's own 72 by 84.
    AtlasManager::GetInstance().AttachImage(&keep, "icon_no1", false);
    ASSERT_TRUE(keep.sprite);
    EXPECT_EQ(keep.size, Vector2(10, 10));
    FakeImage sized;
    AtlasManager::GetInstance().AttachImage(&sized, "icon_no1", true);
    EXPECT_EQ(sized.size, Vector2(72, 84));
    FakeImage untouched;
    // An unknown name leaves the image as it was, without a sprite.
    AtlasManager::GetInstance().AttachImage(&untouched, "icon_no1(Clone)", true);
    EXPECT_FALSE(untouched.sprite);
    // The type is spelled out because it cannot be deduced from nullptr. The call only has to
    // return without touching an image.
    AtlasManager::GetInstance().AttachImage<FakeImage>(nullptr, "icon_no1", true);

    // Without the atlas: an error, an empty dictionary, and still the loading event.
    ScopedLogCapture log;
    // Shares the system but never runs Start, so its cache holds no atlas.
    AssetsManager empty(nullptr, system);
    ConfManager none(nullptr, empty);
    none.StartAtlas();
    // The two sprites from the first StartAtlas must be gone, so a failed run clears the
    // dictionary and does not keep old entries.
    EXPECT_TRUE(AtlasManager::GetInstance()._atlasDic.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(ConfManagerTest, LoadConfFillsTheProvidersAndSignals)
{
    LoadingLog loading;
    AssetsManager assets(nullptr);
    ConfManager conf(nullptr, assets);
    // A null config is accepted, but no loading event follows, so the stage does not count as
    // finished.
    conf.LoadConf(nullptr);
    EXPECT_TRUE(loading.events.empty());

    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : CARSPOT_TEST_SOURCE_DIR) / "assets/Conf/data.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto config = StaticConfig::FromString(text);
    // LoadConf gets a plain pointer, and config stays in scope until the last check that reads its
    // rows.
    conf.LoadConf(config.get());
    EXPECT_EQ(loading.events, (std::vector<std::pair<int, std::string>>{{4, "End"}}));
    EXPECT_EQ(ConstValueDataProvider::GetInstance().BaseConfig(), config->BaseConfig);
    ASSERT_FALSE(config->StringConfigItem.empty());
    ASSERT_FALSE(config->StringConfig.empty());
    const auto& item = *config->StringConfigItem.front();
    const auto& row = *config->StringConfig.front();
    // One row from each of the two string tables, since both have to reach the provider. The test
    // asks only that the answer differs from the Id, so the wording in data.json can change
    // freely.
    EXPECT_NE(StringConfDataProvider::GetInstance().GetValue(item.Id), item.Id);
    EXPECT_NE(StringConfDataProvider::GetInstance().GetValue(row.Id), row.Id);
}

}  // namespace
