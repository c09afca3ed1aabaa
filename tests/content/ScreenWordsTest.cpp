// A walk over the screens as the player sees them: no text on screen is a string-table key.
// Every panel template is shown with the game's string table, and the screens of the main
// menu's reach are opened in the running game against the emulator, with what the server
// sends them.

#include "race/RegisterRaceTypes.h"
#include <gtest/gtest.h>

#include <fstream>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/PlayerPrefsManager.h"
#include "cars/IUIRankController.h"
#include "cars/RegisterCarsTypes.h"
#include "cars/UIAchievementController.h"
#include "cars/UIShopController.h"
#include "cars/UITaskController.h"
#include "data/entities/GDDailyTask.h"
#include "data/entities/GDPlayer.h"
#include "data/config/StaticConfig.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/HeadlessRunner.h"
#include "engine/ui/Text.h"
#include "park/RegisterParkTypes.h"
#include "race/IUICustomMapConfirmData.h"
#include "cars/IUICarAtlasData.h"
#include "cars/IUICarBuyPowerData.h"
#include "cars/IUICarShopData.h"
#include "ui/framework/UIName.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"
#include "ui/screens/UISetingController.h"

namespace {

using screens_test::SourceDir;

// The content pack is found from any working folder: the tree this test was built from
// stands in when the test runner names none.
const bool kTreeNamed = [] {
    setenv("CARSPOT_SOURCE_DIR", CARSPOT_TREE, 0);
    return true;
}();

// A text that is a key, or holds one: the player would read "Txt_…" instead of a word.
bool ShowsAKey(const std::string& text)
{
    static const std::regex whole("^[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9]$");
    static const std::regex inside("(^|[^A-Za-z0-9])(Txt|Error)_[A-Za-z0-9_]+");
    return std::regex_match(text, whole) || std::regex_search(text, inside);
}

std::string PathOf(const engine::GameObject* go, const engine::GameObject* top)
{
    std::string path = go->Name();
    for (const engine::Transform* t = go->GetTransform()->Parent(); t && t->GetGameObject() != top; t = t->Parent()) {
        path = t->GetGameObject()->Name() + "/" + path;
    }
    return path;
}

// Every active text below the object that shows a key, as "path: text".
std::vector<std::string> KeysShown(const engine::GameObject* top)
{
    std::vector<std::string> out;
    for (const engine::Text* text : top->GetComponentsInChildren<engine::Text>(false)) {
        if (ShowsAKey(text->text())) {
            out.push_back(PathOf(text->GetGameObject(), top) + ": " + text->text());
        }
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
}

TEST(ScreenWordsKeysTest, TellsKeysFromWords)
{
    for (const char* key : {"Txt_UIMain_Start", "UITaskItem_jindu", "Error_NO_SUCH_MAP", "完成进度：Txt_X"}) {
        EXPECT_TRUE(ShowsAKey(key)) << key;
    }
    for (const char* word : {"开始", "Start", "12/30", "+10%", "Lv.3", "00:08:20", "Li Lei", ""}) {
        EXPECT_FALSE(ShowsAKey(word)) << word;
    }
}

class ScreenWordsTest : public screens_test::ScreensFixture {
protected:
    ScreenWordsTest()
    {
        RegisterCarsTypes();
        RegisterParkTypes();
    }
    ~ScreenWordsTest() override
    {
        if (gui) {
            gui->CloseAllPanel();
        }
    }

    // Start-up on a device that has accepted the agreement and passed the check, up to the
    // main menu; every folder's screens are registered with the panel manager.
    void ReachMenu()
    {
        PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
        PlayerPrefsManager::GetInstance().OnSavePlayerNameIdCardSucc();
        Launch();
        ASSERT_TRUE(StepUntil([this] { return Open("IUIMain"); })) << "the main menu did not open";
    }
    // Opens a screen, lets its answers and its labels' first frame come, and names every key
    // it shows.
    void Walk(const std::string& name, const std::function<void()>& open)
    {
        SCOPED_TRACE(name);
        open();
        ASSERT_TRUE(StepUntil([&] { return Open(name); }, 10.0)) << name << " did not open";
        Step(20);
        const IPanel* panel = gui->GetPanel(name);
        ASSERT_NE(panel, nullptr);
        const auto shown = KeysShown(panel->gameObject());
        EXPECT_TRUE(shown.empty()) << name << " shows keys:" << Joined(shown);
        if (const auto list = lists.find(name); list != lists.end()) {
            ExpectRowsApart(panel->gameObject(), list->second);
        }
        ++walked;
        gui->ClosePanel(name);
        Step(2);
    }
    // Rows the screen made under a list parent stand apart, each where the player can press it.
    void ExpectRowsApart(engine::GameObject* root, const std::string& parentPath)
    {
        engine::Transform* parent = root->GetTransform()->Find(parentPath);
        ASSERT_NE(parent, nullptr) << parentPath;
        std::vector<engine::Vector3> seen;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            engine::Transform* row = parent->GetChild(i);
            if (!row->GetGameObject()->ActiveSelf()) continue;
            const engine::Vector3 at = row->Position();
            for (const auto& other : seen) {
                EXPECT_FALSE(std::abs(at.x - other.x) < 1.0f && std::abs(at.y - other.y) < 1.0f)
                    << parentPath << ": row " << i << " stands on another row";
            }
            seen.push_back(at);
        }
        EXPECT_GE(seen.size(), 2u) << parentPath << " lists fewer than two rows";
    }

    // The lists the walked screens fill from the server's records.
    const std::map<std::string, std::string> lists = {
        {"UIShop", "Anchor/scroll/content"}, {"UITask", "Anchor/scroll/grid"}, {"UIAchievement", "Anchor/scroll/grid"}};
    int walked = 0;
};

TEST_F(ScreenWordsTest, EveryPanelTemplateShowsWordsWithTheGamesStringTable)
{
    // The labels of every template, started as they are when their panel opens.
    std::ifstream in(SourceDir() / "assets" / "Conf" / "data.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto conf = StaticConfig::FromString(text);
    ASSERT_TRUE(conf);
    StringConfDataProvider::GetInstance().InitJson(conf->StringConfigItemMap, conf->StringConfigMap);
    engine::AssetSystem& assets = engine::AssetSystem::Instance();
    auto init = assets.Initialize();
    for (int i = 0; i < 5 && !init->IsDone(); ++i) assets.Update();
    ASSERT_TRUE(init->Succeeded());
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    int panels = 0;
    for (const auto& loc : assets.Catalog()->Locations()) {
        if (loc->kind != engine::AssetKind::Template || !loc->HasLabel("PanelPrefab")) continue;
        auto load = assets.LoadAsset(loc);
        for (int i = 0; i < 10 && !load->IsDone(); ++i) assets.Update();
        auto tree = std::dynamic_pointer_cast<engine::Template>(load->Result());
        ASSERT_TRUE(tree) << loc->primaryKey;
        engine::GameObject* root = engine::Instantiate(*tree, canvas->GetTransform());
        Step(1);
        const auto shown = KeysShown(root);
        EXPECT_TRUE(shown.empty()) << loc->primaryKey << " shows keys:" << Joined(shown);
        engine::DestroyImmediate(root);
        Step(1);
        ++panels;
    }
    EXPECT_GE(panels, 70);
}

TEST_F(ScreenWordsTest, TheScreensOfTheMainMenuShowWordsInTheRunningGame)
{
    ReachMenu();
    const auto shown = KeysShown(gui->GetPanel("IUIMain")->gameObject());
    EXPECT_TRUE(shown.empty()) << "IUIMain shows keys:" << Joined(shown);
    Walk("IUIMap", [this] { gui->PushPanel(UIName::IUIMap); });
    Walk("IUICarAtlas", [this] { gui->PushPanel(UIName::IUICarAtlas, std::make_shared<IUICarAtlasData>(-1)); });
    Walk("IUICarShop", [this] { gui->PushPanel(UIName::IUICarShop, std::make_shared<IUICarShopData>()); });
    Walk("IUIRank", [this] { gui->PushPanel(UIName::IUIRank); });
    Walk("IUICustomMap", [this] { gui->PushPanel(UIName::IUICustomMap); });
    Walk("IUIEditStageSearch", [this] { gui->PushPanel(UIName::IUIEditStageSearch); });
    {
        // A search without a code: the tip names what to do in words.
        gui->PushPanel(UIName::IUIEditStageSearch);
        ASSERT_TRUE(StepUntil([&] { return Open("IUIEditStageSearch"); }, 10.0));
        ASSERT_TRUE(ui.Click(PanelPath("IUIEditStageSearch", "Anchor/btn"))) << ui.LastError();
        Step(5);
        IPanel* tips = gui->GetPanel("UITips");
        ASSERT_TRUE(tips && tips->gameObject()->ActiveInHierarchy()) << "no tip shows";
        const auto tip = KeysShown(tips->gameObject());
        EXPECT_TRUE(tip.empty()) << "the tip shows keys:" << Joined(tip);
        gui->ClosePanel("IUIEditStageSearch");
        Step(2);
    }
    Walk("IUICarBuyPower", [this] { gui->PushPanel(UIName::IUICarBuyPower, std::make_shared<IUICarBuyPowerData>(1001, [] {}, "adVideo_buyPower_IUIMain")); });
    Walk("IUICustomMapConfirm", [this] { gui->PushPanel(UIName::IUICustomMapConfirm, std::make_shared<IUICustomMapConfirmData>()); });
    Walk("UIConfirm", [this] {
        gui->PushConfirmPanel("Txt_DoubleReward_Tips", [] {}, "Txt_DoubleReward", "Txt_DoubleReward_NO", [] {}, false, false);
    });
    Walk("UIShop", [this] { gui->ShowUIShop(10002); });
    Walk("UIShop", [this] { gui->ShowUIShop(10001); });
    Walk("UITask", [this] { gui->PushPanel<UITaskController>("UITask"); });
    Walk("UITask", [this] {
        auto week = std::make_shared<UITaskData>();
        week->type = TaskType::Week;
        gui->PushPanel<UITaskController>("UITask", week);
    });
    Walk("UIAchievement", [this] { gui->PushPanel<UIAchievementController>("UIAchievement"); });
    Walk("UISeting", [this] { gui->PushPanel<UISetingController>("UISeting"); });
    EXPECT_EQ(walked, 15);
}

// Our task script against the embedded server, for a player whose daily tasks 101 and 104 are
// done: the first row is claimed, and the server pays that task and no other.
TEST_F(ScreenWordsTest, TheTaskScriptClaimsTheFirstOfTwoFinishedTasks)
{
    ReachMenu();
    const std::string address = PlayerAddress();
    ASSERT_TRUE(logic->Tasks().SetTaskProgress(address, 101, 3));
    ASSERT_TRUE(logic->Tasks().SetTaskProgress(address, 104, 1));
    auto player = game->gameData->Player();
    ASSERT_TRUE(player);
    auto task = [&](int32_t id) -> std::shared_ptr<GDDailyTask> {
        for (const auto& [key, t] : *player->DailyTasks) {
            if (t && t->TemplateId == id) return t;
        }
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return task(101) && task(101)->Progress == 3 && task(104) && task(104)->Progress == 1; }));
    const int64_t gold = player->Gold;

    scenario::ScenarioPlayer script(
        scenario::ScenarioScript::ReadFile(SourceDir() / "tests" / "content" / "scripts" / "task-claim.txt"),
        [this](const std::string& name) { return Open(name); });
    script.openPanel = [this](const std::string& name) {
        return name == "UITask" && gui->PushPanel<UITaskController>("UITask") != nullptr;
    };
    // The script's limits count frame time, as carspot's unpaced runs do: the game's real-time
    // waits (the coin flight of the award) then count the same frames, however fast they run.
    auto frames = std::make_shared<engine::FrameClock>();
    driver.GetWorld().SetClock(frames);
    ASSERT_TRUE(StepUntil(
        [&] {
            frames->Advance(engine::TestDriver::kDefaultDelta);
            script.Tick();
            return script.Ended() || script.GetState() == scenario::ScenarioPlayer::State::Finished;
        },
        60.0));
    driver.GetWorld().SetClock(engine::Clock::System());
    ASSERT_EQ(script.GetState(), scenario::ScenarioPlayer::State::Finished) << script.Failure();
    EXPECT_TRUE(task(101)->IsGot);
    EXPECT_FALSE(task(104)->IsGot);
    EXPECT_EQ(player->Gold, gold + 100);
}

}  // namespace
