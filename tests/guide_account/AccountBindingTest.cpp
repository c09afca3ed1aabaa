// Account binding against the emulator, with sign-in answers from the scripted host's
// own thread.

#include <gtest/gtest.h>

#include "app/AsyncScheduler.h"
#include "app/GameDataManager.h"
#include "engine/ScopedLogCapture.h"
#include "engine/ui/Button.h"
#include "tests/guide_account/GameFixture.h"
#include "tests/panels/PanelFixture.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UILoginController.h"

using namespace guide_account_test;

namespace {

// Prefix for the paths of the dialog's buttons; the name of the button is appended to it.
constexpr const char* kDialog = "PanelContainer/Panel<UILogin>/Anchor/";

class AccountBindingTest : public GameFixture {
protected:
    AccountBindingTest()
    {
        // The game is already running when a test body begins. Tests that need a second device
        // stop it and start it again themselves.
        StartGame();
    }
    UILoginController* OpenDialog() { return gui->PushPanel<UILoginController>("UILogin"); }
    bool DialogOpen() const { return gui->GetPanel("UILogin") != nullptr; }
    // Binds through the WeChat button with the host answering (code, result) at once.
    void SignIn(const std::string& code, int result)
    {
        host->SetAuthAnswer(std::make_pair(code, result));
        Frame();  // a dialog closed before is gone
        OpenDialog();
        // A failed ASSERT leaves only this helper, and the calling test goes on, so callers wait
        // for the outcome themselves.
        ASSERT_TRUE(Click(std::string(kDialog) + "btn_wx")) << ui.LastError();
    }
};

TEST_F(AccountBindingTest, TheDistributionChoosesTheSignInButton)
{
    for (const auto& [channel, global] : std::vector<std::pair<std::string, bool>>{
             {"google", true}, {"appstoreGlobal", true}, {"official", false}, {"huawei", false}}) {
        SCOPED_TRACE(channel);
        NativeUtilsSDK::Api::Reset();
        host->SetChannel(channel);
        auto* dialog = OpenDialog();
        // Exactly one of the two buttons may be active: the first for a global channel, the second
        // otherwise.
        EXPECT_EQ(dialog->btnGoolg->GetGameObject()->ActiveSelf(), global);
        EXPECT_EQ(dialog->btnWx->GetGameObject()->ActiveSelf(), !global);
        gui->ClosePanel(dialog);
        // The closed dialog needs a frame to go away, so that the next channel opens a new one.
        Frame();
    }
}

TEST_F(AccountBindingTest, AFreeCodeBindsThisAccountWithoutALoginAndKeepsTheCodeOutOfTheLog)
{
    // Taken before signing in, to show afterwards that neither the token nor the player address
    // was replaced.
    const std::string token = Token();
    const std::string address = game->gameData->PlayerAddress;
    auto player = Player();
    engine::ScopedLogCapture log;
    SignIn("wx-secret-code-1", 0);
    ASSERT_TRUE(Until([&] { return player->AuthorizedPlatform == EMPlatform::Wechat; }));
    EXPECT_TRUE(player->Authorized);
    EXPECT_TRUE(Until([&] { return !DialogOpen(); }));
    // Gives a second tip the time to appear before the count of exactly one is checked.
    Settle(0.2);
    EXPECT_EQ(TipCount("Txt_Tips_ShowQuanSucc"), 1);
    // No login: same token, same player entity.
    EXPECT_EQ(Token(), token);
    EXPECT_EQ(game->gameData->PlayerAddress, address);
    // Compares the objects themselves, so a new entity with equal data would fail.
    EXPECT_EQ(Player(), player);
    EXPECT_EQ(ServerPlayer().authorizedPlatform, 1);

    // The code travels to the server and must not be readable on the way: neither in a captured
    // log line nor in a recorded trace body.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("wx-secret-code-1"), std::string::npos) << line.text;
    }
    for (const auto& trace : logic->Traces()) {
        const std::string body(trace.body.begin(), trace.body.end());
        EXPECT_EQ(body.find("wx-secret-code-1"), std::string::npos);
    }
}

TEST_F(AccountBindingTest, TheHostsAnswerIsActedOnOnlyOnTheMainThread)
{
    // With no answer set, the host holds the request until AnswerAuth is called, which lets the
    // test look at the state in between.
    host->SetAuthAnswer(std::nullopt);
    OpenDialog();
    ASSERT_TRUE(Click(std::string(kDialog) + "btn_wx")) << ui.LastError();
    ASSERT_TRUE(Until([&] { return host->HeldAuthCount() == 1; }));
    // Other work may already be queued, so the check below is for one more entry and not for a
    // total.
    const size_t before = game->asyncScheduler->PendingCount();
    host->AnswerAuth("wx-code-2", 0);
    // Waits until the host's thread is done. No frame runs on the main thread in between, so the
    // queued answer cannot have been handled yet.
    host->WaitIdle();
    // Answered on the host's thread: queued, nothing done yet.
    EXPECT_EQ(game->asyncScheduler->PendingCount(), before + 1);
    EXPECT_EQ(Player()->AuthorizedPlatform, EMPlatform::None);
    EXPECT_TRUE(DialogOpen());
    ASSERT_TRUE(Until([&] { return Player()->AuthorizedPlatform == EMPlatform::Wechat; }));
}

TEST_F(AccountBindingTest, ASecondPressWhileASignInRunsAsksNothingMore)
{
    host->SetAuthAnswer(std::nullopt);
    OpenDialog();
    ASSERT_TRUE(Click(std::string(kDialog) + "btn_wx")) << ui.LastError();
    ASSERT_TRUE(Until([&] { return host->HeldAuthCount() == 1; }));
    // The first request is still held, so this press must be turned away with a tip and must not
    // reach the host again.
    ASSERT_TRUE(Click(std::string(kDialog) + "btn_wx")) << ui.LastError();
    Settle(0.2);
    EXPECT_EQ(host->HeldAuthCount(), 1u);
    EXPECT_EQ(TipCount("Txt_Tips_WaitServerMes"), 1);
    // The refused press has not disturbed the first sign-in, which still completes.
    host->AnswerAuth("wx-code-3", 0);
    ASSERT_TRUE(Until([&] { return Player()->AuthorizedPlatform == EMPlatform::Wechat; }));
}

TEST_F(AccountBindingTest, FailuresShowTheirTipAndCloseTheDialogOrKeepIt)
{
    // Refused or cancelled sign-in.
    SignIn("", -2);
    ASSERT_TRUE(Until([&] { return !DialogOpen(); }));
    EXPECT_EQ(TipCount("Txt_Tips_ShowQuanLose"), 1);
    // The server rejects the binding (an empty code).
    SignIn("", 0);
    ASSERT_TRUE(Until([&] { return !DialogOpen(); }));
    EXPECT_EQ(TipCount("Txt_Tips_ShowQuanLose1"), 1);
    EXPECT_EQ(Player()->AuthorizedPlatform, EMPlatform::None);
}

TEST_F(AccountBindingTest, AConfirmedSwitchStoresTheOnlineTokenFirstAndOpensOnlyANewMenu)
{
    // The first device binds the platform account.
    SignIn("wx-shared", 0);
    ASSERT_TRUE(Until([&] { return Player()->AuthorizedPlatform == EMPlatform::Wechat; }));
    const std::string onlineToken = Token();
    const std::string onlineAddress = game->gameData->PlayerAddress;
    StopGame();

    // A second device: a new account, then the same platform account.
    TempDataFolder secondDevice;
    StartGame();
    const std::string deviceToken = Token();
    ASSERT_NE(deviceToken, onlineToken);
    // Kept only to compare pointers later; it is not dereferenced after the switch.
    IPanel* oldMenu = gui->GetPanel("IUIMain");
    // Puts a second panel on the stack, so the final size of 1 proves that the switch cleared more
    // than the dialogs.
    gui->PushPanel("UIShop");
    SignIn("wx-shared", 0);
    ASSERT_TRUE(Until([&] { return gui->GetPanel("UIConfirm") != nullptr; }));
    EXPECT_TRUE(DialogOpen());

    // Cancel: nothing stored, the dialog stays.
    ASSERT_TRUE(Click("PanelContainer/Panel<UIConfirm>/Anchor/btn_cancel")) << ui.LastError();
    Settle(0.2);
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(Token(), deviceToken);

    // Again, and confirm.
    ASSERT_TRUE(Click(std::string(kDialog) + "btn_wx")) << ui.LastError();
    ASSERT_TRUE(Until([&] { return gui->GetPanel("UIConfirm") != nullptr; }));
    ASSERT_TRUE(Click("PanelContainer/Panel<UIConfirm>/Anchor/btn_confirm")) << ui.LastError();
    // The token is awaited first, then the player address and the closed dialog, then the new
    // menu, following the order in which the switch proceeds.
    ASSERT_TRUE(Until([&] { return Token() == onlineToken; }));
    ASSERT_TRUE(Until([&] { return game->gameData->PlayerAddress == onlineAddress && !DialogOpen(); }));
    // A menu that is merely still open does not count; it has to be a different object from the
    // one before the switch.
    ASSERT_TRUE(Until([&] { return gui->GetPanel("IUIMain") && gui->GetPanel("IUIMain") != oldMenu; }));
    Frame();
    ASSERT_EQ(gui->panelStack.size(), 1u);
    EXPECT_EQ(gui->panelStack[0]->UIname(), "IUIMain");
    EXPECT_EQ(TipCount("Txt_Tips_ShowQuanSucc"), 1);

    // A restart enters the online account.
    StopGame();
    StartGame();
    // The restart has only the stored token to go by, so this shows that the switch was saved and
    // not just applied in memory.
    EXPECT_EQ(game->gameData->PlayerAddress, onlineAddress);
}

TEST_F(AccountBindingTest, AFailedSwitchShowsTheNetworkTipAndKeepsTheDialog)
{
    SignIn("wx-other", 0);
    ASSERT_TRUE(Until([&] { return Player()->AuthorizedPlatform == EMPlatform::Wechat; }));
    StopGame();
    TempDataFolder secondDevice;
    StartGame();
    const std::string deviceToken = Token();
    // Replaced only after the game has started, so login works as usual and just this operation
    // fails. Sign-in still gets as far as the confirm dialog, because the operation is needed only
    // after confirming.
    server.Routes([](emulator::RouteTable& r) {
        r.SetOperation("BindAccountVerify",
                       [](emulator::RequestContext&) { return emulator::RouteReply::Error(500, "busy"); });
    });
    SignIn("wx-other", 0);
    ASSERT_TRUE(Until([&] { return gui->GetPanel("UIConfirm") != nullptr; }));
    ASSERT_TRUE(Click("PanelContainer/Panel<UIConfirm>/Anchor/btn_confirm")) << ui.LastError();
    // A fixed wait, because the expected outcome is that the dialog and token stay as they are,
    // and there is no change to wait for.
    Settle(0.5);
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(Token(), deviceToken);
    // Guards the call to back() below, which needs at least one tip.
    ASSERT_FALSE(Tips().empty());
    // The server's own message has to appear in the latest tip.
    EXPECT_NE(Tips().back().find("busy"), std::string::npos) << Tips().back();
}

}  // namespace
