/*
 * Checks the real content folder against the code and configuration that use it, so a failure here
 * usually calls for a change in the data. The fixture loads the catalog, and the tests then go
 * through its entries, the sounds and icons named in data.json, and the skeletal animations inside
 * the templates. Names are plain strings on both sides, so a mismatch would otherwise show up only
 * when a screen asks for the asset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"

using namespace engine;

namespace {

// The content pack as shipped: every catalog entry loads, and everything the
// configuration names by sound or sprite is in it.
class ContentPackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The environment variable takes precedence over the path compiled in, so the same binary
        // can test another source tree. If initialisation fails, the ASSERT below makes GoogleTest
        // skip the test body, which relies on a loaded catalog.
        const char* src = std::getenv("CARSPOT_SOURCE_DIR");
        assets.SetContentRoot(std::filesystem::path(src ? src : CARSPOT_TEST_SOURCE_DIR) / "assets");
        auto init = assets.Initialize();
        assets.Update();
        ASSERT_TRUE(init->Succeeded());
    }

    std::shared_ptr<Asset> Load(const std::string& key)
    {
        auto op = assets.LoadAsset(key);
        // Five frames are the most a load may take. A failed load gives null and its message is
        // dropped, so callers check the pointer and name the key themselves.
        for (int i = 0; i < 5 && !op->IsDone(); ++i) {
            assets.Update();
        }
        return op->Result();
    }

    nlohmann::json Config()
    {
        auto text = std::dynamic_pointer_cast<TextAsset>(Load("Assets/ResourcesDynamic/Conf/data.json"));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a missing file is
        // recorded here and an empty object returned.
        EXPECT_TRUE(text);
        return text ? nlohmann::json::parse(text->Text()) : nlohmann::json::object();
    }

    AssetSystem assets;
};

TEST_F(ContentPackTest, EveryEntryLoads)
{
    std::set<std::string> keys;
    for (const auto& loc : assets.Catalog()->Locations()) {
        // The parser accepts a repeated key, but Find returns the first entry only, so the second
        // one would stay out of reach.
        EXPECT_TRUE(keys.insert(loc->primaryKey).second) << "key listed twice: " << loc->primaryKey;
        auto asset = Load(loc->primaryKey);
        ASSERT_TRUE(asset) << loc->primaryKey;
        EXPECT_EQ(asset->Kind(), loc->kind) << loc->primaryKey;
    }
}

TEST_F(ContentPackTest, ConfiguredSoundsArePreloaded)
{
    // items() refers to the JSON object without owning it, so the configuration is kept in a
    // variable that outlives the loop.
    const auto conf = Config();
    int checked = 0;
    for (const auto& [field, value] : conf.at("BaseConfig").items()) {
        // rfind with position 0 can match only at the start, which makes it a prefix test. A value
        // "click" under such a field becomes "Assets/ResourcesDynamic/Sound/click.ogg".
        if ((field.rfind("Sound_", 0) == 0 || field.rfind("Music_", 0) == 0) && value.is_string()) {
            const std::string key = "Assets/ResourcesDynamic/Sound/" + value.get<std::string>() + ".ogg";
            const auto loc = assets.Catalog()->Find(key);
            ASSERT_TRUE(loc) << field << " names " << key;
            EXPECT_EQ(loc->kind, AssetKind::AudioClip);
            EXPECT_TRUE(loc->HasLabel("LoadOnStart")) << key;
            ++checked;
        }
    }
    // Without this, a renamed prefix would leave nothing to check and the test would still pass.
    EXPECT_GT(checked, 0);
}

TEST_F(ContentPackTest, ConfiguredIconsAreInTheAtlas)
{
    auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(Load("Assets/ResourcesDynamic/GUIAtlas.spriteatlas"));
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(assets.Catalog()->Find("Assets/ResourcesDynamic/GUIAtlas.spriteatlas")->HasLabel("LoadOnStart"));
    std::set<std::string> names;
    // Sprites() gives the stored names; the copies from GetSprites() end in "(Clone)" and would
    // match nothing.
    for (const auto& s : atlas->Sprites()) {
        names.insert(s->Name());
    }
    // Sprites the screens name themselves.
    for (const char* s : {"icon_no1", "icon_no2", "icon_no3", "zjm_pic_xing", "login_pic_tx", "tc_pic_jxz", "start_eq_pic_p"}) {
        EXPECT_TRUE(names.count(s)) << s;
    }
    const auto conf = Config();
    for (const auto& [table, rows] : conf.items()) {
        if (!rows.is_array()) {
            continue;
        }
        for (const auto& row : rows) {
            for (const auto& [field, value] : row.items()) {
                // An empty icon name is allowed and means there is nothing to look up.
                if (field.find("Icon") != std::string::npos && value.is_string() && !value.get<std::string>().empty()) {
                    EXPECT_TRUE(names.count(value.get<std::string>())) << table << "." << field << " = " << value;
                }
            }
        }
    }
}

// Every skeletal animation in every template names a skeleton of the catalog, and that
// skeleton holds the animations the screens play on it.
TEST_F(ContentPackTest, EverySkeletonAnimationNamesASkeletonWithTheAnimationsItPlays)
{
    // What the screens' controllers play, by template file and object name.
    const std::map<std::pair<std::string, std::string>, std::vector<std::string>> played = {
        {{"Panels/UIResult.json", "effect"}, {"come", "stand"}},
        {{"Panels/IUIEditStageResult.json", "effect"}, {"come", "stand"}},
        {{"Panels/RacePanel.json", "cd"}, {"come"}},
        {{"Panels/RacePanel.json", "effect1"}, {"come1", "come2", "come3"}},
        {{"Panels/RacePanel.json", "effect3English"}, {"come1", "come2", "come3"}},
        {{"Panels/IUIEditStageRacePanel.json", "cd"}, {"come"}},
        {{"Panels/UIBianJiTiaoZhanWin.json", "effect"}, {"come"}},
        {{"Panels/UIBianJiTiaoZhanWin.json", "effectEnglish"}, {"come"}},
        {{"Panels/UIChallenge.json", "effectCome"}, {"come"}},
        {{"Panels/UIChallenge.json", "effectGo"}, {"go"}},
    };
    std::set<std::pair<std::string, std::string>> seen;
    int animations = 0;
    for (const auto& loc : assets.Catalog()->Locations()) {
        if (loc->kind != AssetKind::Template) continue;
        auto prefab = std::dynamic_pointer_cast<Template>(Load(loc->primaryKey));
        ASSERT_TRUE(prefab) << loc->primaryKey;
        // The lambda calls itself for the children, which needs a named std::function. A failed
        // ASSERT inside it returns from the current call only, so that node's children are skipped
        // while the walk goes on elsewhere.
        std::function<void(const TemplateNodeData&)> walk = [&](const TemplateNodeData& node) {
            for (const auto& c : node.components) {
                if (c.type != "SkeletonAnimation") continue;
                ++animations;
                const std::string where = loc->internalId + " " + node.name;
                const auto data = c.fields.find("skeletonData");
                ASSERT_TRUE(data != c.fields.end() && data->contains("asset")) << where << ": no skeleton named";
                const std::string key = (*data)["asset"].get<std::string>();
                auto skeleton = std::dynamic_pointer_cast<SkeletonData>(prefab->ReferencedAsset(key));
                ASSERT_TRUE(skeleton) << where << ": " << key << " is not a skeleton of the catalog";
                std::vector<std::string> names;
                // The animation a component starts with is optional, but when named it must exist
                // in the skeleton, even for objects without a row in the table.
                if (const auto start = c.fields.find("AnimationName"); start != c.fields.end()) {
                    names.push_back(start->get<std::string>());
                }
                if (const auto it = played.find({loc->internalId, node.name}); it != played.end()) {
                    seen.insert(it->first);
                    names.insert(names.end(), it->second.begin(), it->second.end());
                }
                for (const auto& name : names) {
                    EXPECT_TRUE(skeleton->Find(name)) << where << ": " << key << " has no animation \"" << name << "\"";
                }
            }
            for (const auto& child : node.children) walk(child);
        };
        walk(prefab->Root());
    }
    EXPECT_GE(animations, static_cast<int>(played.size()));
    // This is the reverse check: a row whose template or object has been renamed matches nothing
    // above and would otherwise go unnoticed.
    for (const auto& [at, names] : played) {
        EXPECT_TRUE(seen.count(at)) << at.first << " has no skeletal animation on " << at.second;
    }
}

}  // namespace
