// The screens of the game as shipped, against the table of panel names: every name the
// table gives a screen has one registered, with its template in the content pack and the
// full-scene and backdrop values the table gives; the names without a screen have none.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "main/GameComposition.h"
#include "tests/support/SourceTree.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"

namespace {

// Checks the registered screens against a fixed table, in both directions. The test walks the
// rows, looks up each name in GUIManager, and for a name with a screen attaches the controller to
// a throwaway object and compares what it reports with the row. While walking it collects the
// names in a set, which is then held against UIName::All and against GUIManager's own list.
// Registration has to run first, because the lookups read what it filled in.
struct Row {
    const char* name;
    // False means the name is known but FindScreen must return null for it. The test leaves such a
    // row early, so its fullScene and mask values are never compared.
    bool screen;
    // Compared with the controller's FullScene().
    bool fullScene;
    // Compared with the controller's ShowMask(). It must match exactly, so ShowMask and
    // ShowMask170 are different results here.
    MaskType mask;
};

// A name added to UIName::All needs a row here, and so does a newly registered screen, or the
// checks after the loop fail. Row order has no effect, since the names end up in a set.
const Row kTable[] = {
    {"UIRealName", true, false, MaskType::NoMask},
    {"UIAgreement", true, false, MaskType::NoMask},
    {"UIAgeTips", true, false, MaskType::NoMask},
    {"UILoading", false, false, MaskType::NoMask},
    {"UILoadReconnection", true, true, MaskType::NoMask},
    {"UIWait", true, false, MaskType::ShowMask},
    {"UILogin", true, false, MaskType::ShowMaskAndClick},
    {"UIGetMoneyEx", true, false, MaskType::NoMask},
    {"UIConfirm", true, false, MaskType::ShowMask},
    {"UIMask", true, false, MaskType::NoMask},
    {"UITips", true, false, MaskType::NoMask},
    {"UIGameTips", true, false, MaskType::NoMask},
    {"UIGM", true, false, MaskType::ShowMask},
    {"UIReconnect", true, false, MaskType::ShowMask},
    {"UISeting", true, false, MaskType::ShowMask},
    {"RacePanel", true, true, MaskType::NoMask},
    {"UIGamePause", true, false, MaskType::ShowMask170},
    {"UIResult", true, false, MaskType::NoMask},
    {"RacePanelBackPlay", true, true, MaskType::NoMask},
    {"IUIMapBackPlay", true, false, MaskType::ShowMask},
    {"IUIMain", true, true, MaskType::NoMask},
    {"IUIRank", true, true, MaskType::NoMask},
    {"IUIRankStage", true, false, MaskType::ShowMask},
    {"IUICarAtlas", true, true, MaskType::NoMask},
    {"IUICarInfo", true, false, MaskType::ShowMask},
    {"IUICarBuyPower", true, false, MaskType::ShowMask},
    {"IUICarShop", true, true, MaskType::NoMask},
    {"IUIShowCar", true, false, MaskType::ShowMask},
    {"IUIMap", true, true, MaskType::NoMask},
    {"IUIMapCarTrialShow", true, false, MaskType::ShowMask},
    {"IUIMapCarTrialBuy", true, false, MaskType::ShowMask},
    {"IUIMapReward", true, false, MaskType::ShowMask},
    {"IUIMapFuHuo", true, false, MaskType::ShowMask},
    {"IUIGuide", true, false, MaskType::NoMask},
    {"IUIEditStageSearch", true, false, MaskType::ShowMask},
    {"IUIEditStageRacePanel", true, true, MaskType::NoMask},
    {"IUIEditStageResult", true, false, MaskType::NoMask},
    {"IUIEditStageFuHuo", false, false, MaskType::NoMask},
    {"IUIEffectCloud", false, false, MaskType::NoMask},
    {"IUICustomMap", true, true, MaskType::NoMask},
    {"IUICustomMapConfirm", true, false, MaskType::ShowMask},
    {"UIMain", true, true, MaskType::NoMask},
    {"UIShop", true, true, MaskType::NoMask},
    {"UILog", true, true, MaskType::NoMask},
    {"UIParkingMap", true, true, MaskType::NoMask},
    {"UIGuide", true, false, MaskType::NoMask},
    {"UICarMenu", true, false, MaskType::NoMask},
    {"UICarInformation", true, false, MaskType::ShowMask},
    {"UICarLevelUp", true, false, MaskType::ShowMask},
    {"UICarSell", true, false, MaskType::ShowMask},
    {"UICarShop", true, true, MaskType::NoMask},
    {"UICarShopGetNewCar", true, false, MaskType::ShowMask},
    {"UICarShopLevelUp", true, false, MaskType::ShowMask},
    {"UITask", true, true, MaskType::NoMask},
    {"UITaskComplete", true, false, MaskType::ShowMaskAndClick},
    {"UIAchievement", true, true, MaskType::NoMask},
    {"UIAchievementComplete", true, false, MaskType::ShowMaskAndClick},
    {"UIStart", true, true, MaskType::NoMask},
    {"SelectStagePanel", false, false, MaskType::NoMask},
    {"UIChallenge", true, true, MaskType::NoMask},
    {"UIChallengeRaceWin", true, false, MaskType::ShowMask},
    {"UIChallengeRaceLose", true, false, MaskType::ShowMaskAndClick},
    {"UIBuildMenu", true, false, MaskType::NoMask},
    {"UIBuildMenuCreate", true, false, MaskType::NoMask},
    {"UIBuildLevelUp", true, false, MaskType::ShowMaskAndClick},
    {"UIBuildDetail", true, false, MaskType::ShowMaskAndClick},
    {"UIBuildRemove", true, false, MaskType::ShowMaskAndClick},
    {"UIBuildInfo", true, false, MaskType::ShowMask},
    {"UIBuildList", true, false, MaskType::ShowMask},
    {"UIGamePauseBianJi", true, false, MaskType::ShowMask170},
    {"UIChallengePause", false, false, MaskType::NoMask},
    {"UIBianJi", true, true, MaskType::NoMask},
    {"UIBianJiLose", true, false, MaskType::ShowMaskAndClick},
    {"UIChallengeRace", true, true, MaskType::NoMask},
    {"UIBianJiTiaoZhanWin", true, false, MaskType::NoMask},
    {"UIBianJiRaceLose", true, false, MaskType::ShowMaskAndClick},
    {"UIBianJiRace", true, true, MaskType::NoMask},
};

}  // namespace

TEST(ShippedScreensTest, EveryNameHasTheScreenTheTableGivesIt)
{
    // Declared before anything that creates game objects, and as the first local it is also
    // destroyed last.
    engine::TestDriver driver;
    GameComposition::Register();
    // A set, so a name listed twice counts once. A duplicate row therefore cannot make up for a
    // missing one in the size comparison below.
    std::set<std::string> named;
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.name);
        named.insert(row.name);
        const GUIManager::Screen* screen = GUIManager::FindScreen(row.name);
        // Compares two booleans, so it fails both when a promised screen is missing and when a
        // name meant to have none has one. It is an ASSERT because the lines below dereference the
        // pointer.
        ASSERT_EQ(screen != nullptr, row.screen);
        if (!screen) {
            // Reached only when the row also says false. There is no controller to examine, but
            // the name is already in the set.
            continue;
        }
        // The template's file name is the panel name itself: the row "UITips" needs
        // Panels/UITips.json in the content pack.
        EXPECT_TRUE(std::filesystem::is_regular_file(ContentPack() / "Panels" / (std::string(row.name) + ".json")))
            << "no template";
        // An inactive object: the controller is made but not woken, so nothing binds or shows.
        engine::GameObject* go = engine::GameObject::Create(std::string("Probe<") + row.name + ">");
        // Must come before attach, since attaching to an active object would wake the controller,
        // and the probe has none of the template's children to bind.
        go->SetActive(false);
        IPanel* panel = screen->attach(*go);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->UIname(), row.name);
        EXPECT_EQ(panel->FullScene(), row.fullScene);
        EXPECT_EQ(panel->ShowMask(), row.mask);
        // Removes the probe together with its controller before the next row makes its own.
        engine::DestroyImmediate(go);
    }
    // Equal sizes plus the loop below, which finds each UIName::All entry in the table, mean the
    // two lists hold the same names. The loop alone would accept a table row that UIName::All
    // lacks.
    EXPECT_EQ(named.size(), UIName::All.size());
    for (const auto& name : UIName::All) {
        EXPECT_TRUE(named.count(std::string(name))) << name << " is not in the table";
    }
    // Nothing is registered beyond the table.
    for (const auto& [name, screen] : GUIManager::Screens()) {
        // The controller's name goes into the message because a name missing from the table gives
        // no row to look at.
        EXPECT_TRUE(named.count(name)) << name << " is registered as " << screen.controllerName;
    }
}
