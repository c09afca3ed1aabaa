// Coming back after the server was away, with the real reconnect dialog over the whole game:
// how long the server is away against when the button is pressed, a dialog covered by a
// full-screen panel, and a server that comes up only after the client started.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/PlayerPrefsManager.h"
#include "data/entities/GDPlayer.h"
#include "engine/platform/StoredSettings.h"
#include "main/HeadlessPlayer.h"
#include "net/NetworkException.h"
#include "net/OrvanManager.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"
#include "ui/screens/IUIMainController.h"
#include "ui/screens/UIReconnectController.h"

namespace {

using namespace screens_test;
using Clock = std::chrono::steady_clock;

class ReconnectRecoveryTest : public ScreensFixture {
protected:
    ReconnectRecoveryTest() { RememberVerifiedPlayer(); }

    // The server goes away: every connection is closed and new ones are refused.
    void ServerAway()
    {
        server.Faults([](emulator::EmulatorFaults& f) { f.refuseConnections = true; });
        server.CloseNow();
    }
    void ServerBack()
    {
        server.Faults([](emulator::EmulatorFaults& f) { f.refuseConnections = false; });
    }

    UIReconnectController* Dialog() const { return dynamic_cast<UIReconnectController*>(gui->GetPanel("UIReconnect")); }
    std::string Token() const { return engine::StoredSettings::Default().GetString(GameData::AccessTokenKey); }
    static double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

    // A request made just before the loss, and how it settled.
    struct Pending {
        int resolved = 0;
        int lostWithTheSession = 0;
        int otherwise = 0;
        int Settled() const { return resolved + lostWithTheSession + otherwise; }
    };
    std::shared_ptr<Pending> RequestBeforeTheLoss()
    {
        auto pending = std::make_shared<Pending>();
        game->gameData->Player()->RequestGetMapHint(1, 1).Then(
            [pending](const auto&) { ++pending->resolved; },
            [pending](std::exception_ptr e) {
                try {
                    std::rethrow_exception(e);
                } catch (const Orvan::NoTransportError&) {
                    ++pending->lostWithTheSession;
                } catch (...) {
                    ++pending->otherwise;
                }
            });
        return pending;
    }
};

// The server is away for a while after the login; the button is pressed at the given times
// (seconds after the loss; a press that finds the button not usable waits until it is).
// Whatever the timing: the dialog opens at most once and closes only once a press after
// the server's return has logged in again, with the same token and account; a press while
// the server is away leaves the dialog open and usable again; the request made before the
// loss is settled exactly once, answered or rejected as lost with the session.
TEST_F(ReconnectRecoveryTest, OutageLengthAgainstPressTime)
{
    struct Case {
        const char* name;
        double outage;
        std::vector<double> presses;
        bool dialog;
        int failedAtLeast;  // presses made while the server was away
    };
    const Case cases[] = {
        {"shorter than the transport's retries", 0.4, {}, false, 0},
        {"longer than the retries, pressed after the return", 3.0, {3.4}, true, 0},
        {"pressed during the outage, then after the return", 3.0, {1.5, 3.4}, true, 1},
        {"longer than several presses", 6.0, {1.5, 2.5, 3.5, 4.5, 6.4}, true, 3},
    };
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Open("IUIMain"); }));
    const std::string token = Token();
    ASSERT_FALSE(token.empty());
    const size_t accounts = logic->AccountCount();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game->LoggedIn());
        const int retriesBefore = game->retryTimes;
        auto pending = RequestBeforeTheLoss();
        const auto lost = Clock::now();
        ServerAway();

        bool back = false;
        bool opened = false;
        bool closedWhileAway = false;
        bool loggedInWhileOpen = false;
        int dialogsAtOnce = 0;
        size_t next = 0;
        int clicked = 0;
        int failedPresses = 0;
        int usableAgain = 0;
        bool pressRunning = false;
        const auto done = [&] {
            if (!back && Since(lost) >= c.outage) {
                ServerBack();
                back = true;
            }
            dialogsAtOnce = std::max(dialogsAtOnce, static_cast<int>(gui->GetAllPanel<UIReconnectController>().size()));
            UIReconnectController* dialog = Dialog();
            if (dialog) {
                opened = true;
                loggedInWhileOpen = loggedInWhileOpen || game->LoggedIn();
                EXPECT_TRUE(dialog->gameObject()->ActiveInHierarchy());
                if (pressRunning && dialog->isCanClick) {
                    // The press is over and the dialog still stands: it failed.
                    pressRunning = false;
                    ++failedPresses;
                    usableAgain += !back;
                }
                if (next < c.presses.size() && Since(lost) >= c.presses[next] && dialog->isCanClick) {
                    EXPECT_TRUE(ui.Click(PanelPath("UIReconnect", "Anchor/btnReconnect"))) << ui.LastError();
                    pressRunning = true;
                    ++clicked;
                    ++next;
                }
            } else if (opened && !back) {
                closedWhileAway = true;
            }
            return back && !Dialog() && !gui->GetPanel("UILoadReconnection") && Open("IUIMain") && game->LoggedIn() &&
                   pending->Settled() > 0;
        };
        ASSERT_TRUE(StepUntil(done, c.outage + 30.0));
        // Let anything late show itself.
        const auto settle = Clock::now();
        ASSERT_TRUE(StepUntil([&] { return Since(settle) > 0.3; }));

        EXPECT_EQ(opened, c.dialog);
        EXPECT_LE(dialogsAtOnce, 1);
        EXPECT_FALSE(closedWhileAway);
        EXPECT_FALSE(loggedInWhileOpen);
        EXPECT_EQ(game->retryTimes - retriesBefore, clicked);
        EXPECT_EQ(clicked > 0, c.dialog);
        // Each press but the last failed and left the button usable again; those made while
        // the server was away did so before it came back.
        EXPECT_EQ(failedPresses, std::max(clicked - 1, 0));
        EXPECT_GE(usableAgain, c.failedAtLeast);
        EXPECT_EQ(Token(), token);
        EXPECT_EQ(logic->AccountCount(), accounts);
        EXPECT_TRUE(game->LoggedIn());
        EXPECT_EQ(gui->GetAllPanel<IUIMainController>().size(), 1u);
        EXPECT_EQ(pending->Settled(), 1);
        EXPECT_EQ(pending->otherwise, 0);
    }
}

// The dialog opens while the game is still on its way to the main menu, and the full-screen
// main menu opens after it: the dialog stays shown above it, a script presses it, and the
// game reconnects.
TEST_F(ReconnectRecoveryTest, ADialogCoveredByAFullScreenPanelIsStillPressedByAScript)
{
    Launch();
    const std::string token = Token();
    ServerAway();
    ASSERT_TRUE(StepUntil([this] { return Dialog() != nullptr; }));
    if (!Open("IUIMain")) {
        ASSERT_TRUE(StepUntil([this] { return gui->GetPanel("IUIMain") != nullptr; }));
    } else {
        gui->PushPanel<IUIMainController>("IUIMain");
    }
    ASSERT_TRUE(gui->GetPanel("IUIMain")->FullScene());
    EXPECT_TRUE(Dialog()->gameObject()->ActiveInHierarchy());
    // The panels below the full-screen one are hidden; the dialog is not.
    gui->rebuildPanelStack();
    EXPECT_TRUE(Dialog()->gameObject()->ActiveInHierarchy());
    ServerBack();

    scenario::ScenarioPlayer script(scenario::ScenarioScript::Read("click PanelContainer/Panel<UIReconnect>/Anchor/btnReconnect\n"
                                                                   "panel UILoadReconnection 20\n"),
                                    [this](const std::string& name) { return Open(name); });
    script.log = [](const std::string&) {};
    ASSERT_TRUE(StepUntil([&] {
        script.Tick();
        return script.Ended() || script.GetState() == scenario::ScenarioPlayer::State::Finished;
    }, 40.0));
    EXPECT_EQ(script.GetState(), scenario::ScenarioPlayer::State::Finished) << script.Failure();
    ASSERT_TRUE(StepUntil([this] { return !Dialog() && game->LoggedIn(); }));
    EXPECT_EQ(Token(), token);
    EXPECT_EQ(game->retryTimes, 1);
    // The new player is still inside the stage tutorial: the game goes straight back into its
    // stage, with the player's selected car.
    ASSERT_TRUE(StepUntil([this] { return gui->GetPanel("RacePanel") != nullptr; }));
    const auto race = game->gameData->Root->currentRace;
    ASSERT_TRUE(race && race->RaceCar && race->RaceCar->BaseCar) << "the tutorial stage has no car to drive";
    EXPECT_EQ(race->RaceCar->BaseCar->Id, 1001);
}

// The server comes up only after the client started: the headless player presses the
// dialog again after each failed attempt until the game is logged in.
TEST_F(ReconnectRecoveryTest, AServerThatComesUpLateIsReachedByTheHeadlessPlayerPressingAgain)
{
    server.Faults([](emulator::EmulatorFaults& f) { f.refuseConnections = true; });
    LoadGame();
    ASSERT_FALSE(HasFatalFailure());
    auto* player = engine::GameObject::Create("HeadlessPlayer")->AddComponent<HeadlessPlayer>();
    player->answerDelaySeconds = 0.3;
    player->Attach(*game);
    const auto started = Clock::now();

    ASSERT_TRUE(StepUntil([&] { return player->Presses() >= 2; }));
    EXPECT_TRUE(Dialog());
    EXPECT_FALSE(game->Started());
    EXPECT_FALSE(game->LoggedIn());
    ASSERT_TRUE(StepUntil([&] { return Since(started) >= 3.0; }));
    ServerBack();
    ASSERT_TRUE(StepUntil([&] { return game->Started() && game->LoggedIn() && Open("IUIMain"); }, 40.0));
    EXPECT_EQ(player->Reconnects(), 1);
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(logic->AccountCount(), 1u);
}

}  // namespace
