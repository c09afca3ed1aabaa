// The GM screen against the emulator, in test mode and outside it.

#include <gtest/gtest.h>

#include "app/GameDataManager.h"
#include "app/PlayerPrefsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/guide_account/GameFixture.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UIGMController.h"

using namespace guide_account_test;

namespace {

// Ends in a slash, so a field or button path is appended as it is: "map/btn" gives the full path
// of the stage button.
constexpr const char* kGm = "PanelContainer/Panel<UIGM>/Anchor/";

class GmToolsTest : public GameFixture {
protected:
    // The game is started here, so a test body begins at the main menu with a logged-in player.
    // GameFixture's constructor has already installed the scripted host by then.
    explicit GmToolsTest(bool testMode = true) : GameFixture(testMode) { StartGame(); }
    UIGMController* Open()
    {
        Frame();
        return gui->PushPanel<UIGMController>("UIGM", std::make_shared<MoneyNumData>());
    }
    // Types into the field and presses the button through GameFixture's Click, which reads the
    // toast queue before and after, so a toast raised by the click itself is logged at once. The
    // ASSERT leaves this helper only; the calling test goes on after a missed click.
    void Command(const std::string& field, const std::string& text, const std::string& button)
    {
        auto* input = ui.Find(std::string(kGm) + field)->GetComponent<engine::InputField>();
        input->setText(text);
        ASSERT_TRUE(Click(std::string(kGm) + button)) << ui.LastError();
    }
};

// The same screen with the server's test mode off, so what changes in the outcome comes from the
// server's answer.
class GmToolsOutsideTestModeTest : public GmToolsTest {
protected:
    GmToolsOutsideTestModeTest() : GmToolsTest(false) {}
};

// 2147483647 is the largest value that fits and 2147483648 is one past it, so overflow must give
// an empty result, not a wrapped number. A leading space, a fraction or trailing letters reject
// the whole text.
TEST_F(GmToolsTest, NumbersAreWholeThirtyTwoBitDecimals)
{
    EXPECT_EQ(UIGMController::ReadNumber("-1"), -1);
    EXPECT_EQ(UIGMController::ReadNumber("2147483647"), 2147483647);
    for (const char* bad : {"", "1.5", "12a", " 3", "2147483648", "abc"}) {
        EXPECT_FALSE(UIGMController::ReadNumber(bad).has_value()) << bad;
    }
}

TEST_F(GmToolsTest, TheStageCommandSendsMinusOneAndKnownStagesOnly)
{
    auto* gm = Open();
    EXPECT_EQ(gm->inputMap->text(), std::to_string(Player()->MaxCompletedMapId));
    Command("map/InputField", "-1", "map/btn");
    ASSERT_TRUE(Until([&] { return Player()->MaxCompletedMapId == -1; }));
    Command("map/InputField", "999", "map/btn");  // no such stage row
    Command("map/InputField", "x", "map/btn");
    // A refused command gives no event to wait for, so time is allowed for a wrong change to
    // arrive before the server's value is read. It must still be the -1 sent first.
    Settle();
    EXPECT_EQ(ServerPlayer().maxCompletedMapId, -1);
    Command("map/InputField", "3", "map/btn");
    ASSERT_TRUE(Until([&] { return Player()->MaxCompletedMapId == 3; }));
}

TEST_F(GmToolsTest, RobotIdsMustBeWholeAndNotNegative)
{
    Open();
    Command("robot/InputField", "-5", "robot/btnSave");
    Command("robot/InputField", "r2", "robot/btnLoad");
    Settle();
    // One toast for "-5" and one for "r2". The server lists below stay empty, so neither id was
    // recorded as saved or loaded.
    EXPECT_EQ(std::count(Tips().begin(), Tips().end(), "RobotID 无效"), 2);
    EXPECT_TRUE(ServerPlayer().savedRobots.empty());
    EXPECT_TRUE(ServerPlayer().loadedRobots.empty());

    // Zero is the lowest id accepted, the border case beside the refused -5.
    Command("robot/InputField", "0", "robot/btnSave");
    ASSERT_TRUE(Until([&] { return !ServerPlayer().savedRobots.empty(); }));
    EXPECT_EQ(ServerPlayer().savedRobots, std::vector<int64_t>{0});
    ASSERT_TRUE(Until([&] { return std::count(Tips().begin(), Tips().end(), "保存成功") == 1; }));

    Command("robot/InputField", "7", "robot/btnLoad");
    ASSERT_TRUE(Until([&] { return gui->GetPanel("UIConfirm") != nullptr; }));
    EXPECT_EQ(ServerPlayer().loadedRobots, std::vector<int64_t>{7});
    auto* confirm = dynamic_cast<UIConfirmController*>(gui->GetPanel("UIConfirm"));
    EXPECT_EQ(confirm->_gameData->content, "加载机器人成功，但需要重启");
    EXPECT_TRUE(confirm->_gameData->hideClose);
    ASSERT_TRUE(Click("PanelContainer/Panel<UIConfirm>/Anchor/btn_cancel")) << ui.LastError();
    // Click has logged the toasts queued by the cancel button, so the last entry is the one this
    // press produced.
    EXPECT_EQ(Tips().back(), "稍后请自行重启");
}

TEST_F(GmToolsTest, GoldIsAddedWithACoinFlightAndTheDiamondsToo)
{
    auto* gm = Open();
    // The balance is read before the command, so the test holds for whatever gold the player
    // starts with.
    const int64_t gold = Player()->Gold;
    Command("gold/InputField", "500", "gold/btn");
    ASSERT_TRUE(Until([&] { return Player()->Gold == gold + 500; }));
    ASSERT_TRUE(Until([&] { return gui->GetPanel("UIGetMoneyEx") != nullptr; }, 2.0));
    const int64_t diamond = Player()->Diamond;
    Command("Diamond/InputField", "30", "Diamond/btn");
    ASSERT_TRUE(Until([&] { return Player()->Diamond == diamond + 30; }));
    Command("gold/InputField", "lots", "gold/btn");
    Settle();
    // "lots" is not a number, so the server still holds the first 500 and nothing more.
    EXPECT_EQ(ServerPlayer().gold, gold + 500);
    (void)gm;
}

TEST_F(GmToolsOutsideTestModeTest, TheServerRefusesTheCommands)
{
    Open();
    const int64_t gold = Player()->Gold;
    Command("gold/InputField", "500", "gold/btn");
    Command("robot/InputField", "3", "robot/btnSave");
    Command("map/InputField", "-1", "map/btn");
    Settle(0.5);
    EXPECT_EQ(Player()->Gold, gold);
    EXPECT_EQ(ServerPlayer().gold, gold);
    EXPECT_TRUE(ServerPlayer().savedRobots.empty());
    // In test mode the same command does set -1, so any other value shows that it was refused.
    EXPECT_NE(ServerPlayer().maxCompletedMapId, -1);
}

TEST_F(GmToolsTest, TheGuideEndButtonIsOffOnceTheParkTutorialsAreDone)
{
    auto* gm = Open();
    EXPECT_TRUE(gm->btnGuideEnd->interactable());
    EXPECT_FALSE(gm->btnGuideEndDuiHao->ActiveSelf());
    ASSERT_TRUE(Click(std::string(kGm) + "guideEnd/btn")) << ui.LastError();
    ASSERT_TRUE(Until([&] { return gm->btnGuideEndDuiHao->ActiveSelf(); }));
    // The string is compared exactly, the repeated 2 included. It has no 3, the entry that the
    // car-shop step adds in GuideStepsTest, which is why CarShop is still unmarked on the next
    // line.
    EXPECT_EQ(ServerPlayer().clientSaves.at("guide"), "1|2|2|4|5");
    EXPECT_FALSE(Player()->IsGuideEd(GuideFuncType::CarShop));
    gui->ClosePanel(gm);

    // A newly opened screen must show the finished state from the start, without another press of
    // the button.
    gm = Open();
    EXPECT_FALSE(gm->btnGuideEnd->interactable());
    EXPECT_TRUE(gm->btnGuideEndDuiHao->ActiveSelf());
}

TEST_F(GmToolsTest, FlagsServerAndLanguageAreSwitchedAndClearForgetsTheStartUpFlags)
{
    // The flag lives in a singleton, so it is put to a known value first; otherwise the press
    // below might switch it the other way.
    GameDataManager::GetInstance().IsTest = false;
    auto* gm = Open();
    ASSERT_TRUE(Click(std::string(kGm) + "test/btn"));
    EXPECT_TRUE(GameDataManager::GetInstance().IsTest);
    EXPECT_TRUE(gm->btnTestDuiHao->ActiveSelf());
    ASSERT_TRUE(Click(std::string(kGm) + "backPlay/btn"));
    EXPECT_TRUE(GameDataManager::GetInstance().IsCanLuZhiGamePlay);
    EXPECT_TRUE(gm->rectServer1Red->ActiveSelf());
    ASSERT_TRUE(Click(std::string(kGm) + "server/btn3"));
    EXPECT_EQ(PlayerPrefsManager::GetInstance().GetServerId(), 3);
    EXPECT_TRUE(gm->rectServer3Red->ActiveSelf());
    EXPECT_FALSE(gm->rectServer1Red->ActiveSelf());
    ASSERT_TRUE(Click(std::string(kGm) + "language/btnEnglish"));
    EXPECT_EQ(PlayerPrefsManager::GetInstance().GetLanguage(), 1);
    EXPECT_TRUE(gm->rectEnglishRed->ActiveSelf());
    // Both flags outlive this test's screen, so they are switched off again for the tests that run
    // after it in the same process.
    GameDataManager::GetInstance().IsTest = false;
    GameDataManager::GetInstance().IsCanLuZhiGamePlay = false;

    PlayerPrefsManager& prefs = PlayerPrefsManager::GetInstance();
    // Both start-up flags are set first, so that finding them unset after the clear proves
    // something. The server id goes back from the 3 chosen above to 0 as well.
    prefs.OnSaveShowUIXiuYiSucc();
    prefs.OnSavePlayerNameIdCardSucc();
    ASSERT_TRUE(Click(std::string(kGm) + "clear/btn"));
    // The next start asks for the agreement and the real-name check again.
    EXPECT_FALSE(prefs.IsShowUIXiuYiSucc());
    EXPECT_FALSE(prefs.IsPlayerNameIdCardSucc());
    EXPECT_EQ(prefs.GetServerId(), 0);

    ASSERT_TRUE(Click(std::string(kGm) + "btnAuth"));
    EXPECT_TRUE(gui->GetPanel("UILogin"));
}

}  // namespace
