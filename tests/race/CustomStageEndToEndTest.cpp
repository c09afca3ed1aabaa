// A custom stage played end to end against the emulator, as a player does it from a script:
// the main menu's button, the unlock advert, the list, a row, the stage driven into each
// slot in order, the result's like, and back on the list.

#include <gtest/gtest.h>

#include "app/PlayerPrefsManager.h"
#include "net/messages/ReportTraceLog.h"
#include "tests/race/CustomStageSupport.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"
#include "ui/screens/IUIMainController.h"

namespace {

// Adds the emulator's view of the traces. The base fixture records what the client reports; here
// the message bodies that arrived are decoded, which also covers the sending.
class CustomStageEndToEndTest : public race_test::CustomStageFixture {
protected:
    // The event names and the "state" texts of the trace reports the emulator got.
    std::vector<std::pair<std::string, std::string>> ServerTraces() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& t : logic->Traces()) {
            if (t.route.find(".TraceLog") == std::string::npos) {
                continue;
            }
            ReportTraceLog report;
            report.Unmarshal(t.body, 0, static_cast<int32_t>(t.body.size()));
            // A report without string properties, or without this key, gives an empty text. That
            // is why a map_like is matched below as a pair with an empty second part.
            const std::string* state = report.StringProps ? report.StringProps->Find("state") : nullptr;
            out.emplace_back(report.EventName, state ? *state : std::string());
        }
        return out;
    }
};

TEST_F(CustomStageEndToEndTest, FromTheMainMenuToALikedStageAndBack)
{
    // Clears the stored unlock, so that the IsCustomMapOpen check at the end reflects the advert
    // watched in this run.
    PlayerPrefsManager::GetInstance().OnSaveCustomMapState(0);
    ASSERT_TRUE(gui->PushPanel<IUIMainController>("IUIMain", std::make_shared<IUIMainData>()));
    const std::string race = "PanelContainer/Panel<IUIEditStageRacePanel>";
    // Each slot straight ahead: from rest, 6.05 s of throttle, the brake, then P.
    const std::string drive = "key 4\nkey-down W\nwait 6.05\nkey-up W\nkey-down Q\nwait 2\nkey 1\nkey-up Q\nwait 1\n";
    // The driving part appears twice unchanged because the stage's slots lie at z 12 and 24: from
    // a standstill in the first slot, the second is as far ahead as the first was from the start.
    const std::string text = "panel IUIMain 10\n"
                             "click PanelContainer/Panel<IUIMain>/Anchor/btnBianJi\n"
                             "panel IUICustomMapConfirm 5\n"
                             "click PanelContainer/Panel<IUICustomMapConfirm>/Anchor/btnAD\n"
                             "panel IUICustomMap 5\n"
                             "click PanelContainer/Panel<IUICustomMap>/Anchor/scroll/viewport/content/0/btn\n"
                             "panel IUIEditStageRacePanel 10\n"
                             "active " + race + "/Anchor/Operation/right/top 10\n" +
                             drive + drive +
                             "panel IUIEditStageResult 10\n"
                             "click PanelContainer/Panel<IUIEditStageResult>/Anchor/btnSuccContinue\n"
                             "click PanelContainer/Panel<IUIEditStageResult>/Anchor/btnClosed\n"
                             "panel IUICustomMap 5\n"
                             "frames 2\n";
    // Tells the player whether a panel is up. Being known to the GUI manager is not enough; its
    // object must also be active in the hierarchy.
    scenario::ScenarioPlayer player(scenario::ScenarioScript::Read(text), [this](const std::string& name) {
        IPanel* p = gui->GetPanel(name);
        return p && p->gameObject()->ActiveInHierarchy();
    });
    StepUntil(
        [&] {
            player.Tick();
            // Waiting for either condition lets a script that stops early reach the assert below,
            // which prints its failure text, instead of using up the 60 seconds.
            return player.Ended() || player.GetState() == scenario::ScenarioPlayer::State::Finished;
        },
        60.0);
    ASSERT_EQ(player.GetState(), scenario::ScenarioPlayer::State::Finished) << player.Failure();

    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsCustomMapOpen());
    EXPECT_TRUE(gui->GetPanel("IUICustomMap"));
    EXPECT_FALSE(gui->GetPanel("IUIEditStageResult"));
    EXPECT_FALSE(gui->GetPanel("IUIEditStageRacePanel"));
    EXPECT_FALSE(Root().currentRace);
    // This counts the client's side. The emulator receives the report some frames later, so its
    // side is polled for up to 5 seconds below.
    EXPECT_EQ(Traced("map_like").size(), 1u);
    EXPECT_EQ(GameDataManager::GetInstance().searchMaCode, "42");
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto traces = ServerTraces();
            // Exactly one is wanted, so a like that was sent twice fails the test as well as one
            // that was lost.
            return std::count(traces.begin(), traces.end(), std::make_pair(std::string("map_like"), std::string())) == 1;
        },
        5.0));
    const auto traces = ServerTraces();
    EXPECT_NE(std::find(traces.begin(), traces.end(), std::make_pair(std::string("join_customize"), std::string())),
              traces.end());
    EXPECT_NE(std::find(traces.begin(), traces.end(), std::make_pair(std::string("end_customize"), std::string("success"))),
              traces.end());
}

}  // namespace
