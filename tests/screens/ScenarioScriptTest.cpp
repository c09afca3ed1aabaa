// The input-script reader and player of the headless game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/scenario/ScenarioError.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

using scenario::ScenarioError;
using scenario::ScenarioPlayer;
using scenario::ScenarioScript;

TEST(ScenarioScriptTest, ReadsEveryCommandSkippingCommentsAndBlankLines)
{
    const auto script = ScenarioScript::Read(
        "# comment\n"
        "\n"
        "stop-on IUIMain\r\n"
        "  click PanelContainer/Panel<UIAgreement>/Anchor/btnAgree\n"
        "type Canvas/input \"two words \\\"quoted\\\" \\\\\"\n"
        "wait 0.5\n"
        "frames 3\n"
        "panel IUIMain\n"
        "panel IUIMain 2.5");
    std::vector<std::pair<int, std::string>> got;
    for (const auto& s : script.steps) got.emplace_back(s->line, s->command);
    const std::vector<std::pair<int, std::string>> want = {{3, "stop-on"}, {4, "click"}, {5, "type"}, {6, "wait"},
                                                           {7, "frames"},  {8, "panel"}, {9, "panel"}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(ScenarioScript::SplitWords("type a \"x \\\"y\\\" \\\\\"", 1),
              (std::vector<std::string>{"type", "a", "x \"y\" \\"}));
}

TEST(ScenarioScriptTest, RejectsBadLinesWithTheirNumberAndReason)
{
    struct Case {
        std::string text;
        int line;
        std::string reason;  // a part of the message
    };
    // The number rows go past plain syntax: nan and 1e999 are forms a floating-point parser may
    // take as not-a-number or infinity, and the long frames count does not fit in 64 bits. The row
    // with an embedded zero byte passes its length, 9, because building the string from the bare
    // literal would stop at that byte and leave the valid "click a".
    const Case cases[] = {
        {"click a\njump b", 2, "unknown command \"jump\""},
        {"click", 1, "expected click PATH"},
        {"click a b", 1, "expected click PATH"},
        {"type a", 1, "expected type PATH TEXT"},
        {"wait -1", 1, "not a number of seconds"},
        {"wait 1s", 1, "not a number of seconds"},
        {"wait nan", 1, "not a number of seconds"},
        {"wait 1e999", 1, "not a number of seconds"},
        {"frames 0", 1, "whole number from 1"},
        {"frames 2.5", 1, "whole number from 1"},
        {"frames 99999999999999999999", 1, "whole number from 1"},
        {"panel", 1, "expected panel NAME [SECONDS]"},
        {"panel A 1 2", 1, "expected panel NAME [SECONDS]"},
        {"\n\ntype a \"open", 3, "not closed"},
        {"type a \"x\\n\"", 1, "backslash"},
        {"type a \"x\"y", 1, "followed by a space"},
        {"type a b\"c", 1, "quote inside a word"},
        {"click a\nclick\tb\x01", 2, "control character"},
        {std::string("click a\0b", 9), 1, "control character"},
        {"click " + std::string(5000, 'x'), 1, "longer than"},
    };
    for (const auto& c : cases) {
        try {
            ScenarioScript::Read(c.text);
            // Reached only when Read returned without throwing. The failure is non-fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScenarioError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line) + ":"), std::string::npos) << e.what();
        }
    }
    // One byte over the size limit is refused, and an unreadable path is reported with the same
    // exception type rather than as an empty script.
    EXPECT_THROW(ScenarioScript::Read(std::string(ScenarioScript::MaxBytes + 1, '#')), ScenarioError);
    EXPECT_THROW(ScenarioScript::ReadFile("/nonexistent/carspot-script.txt"), ScenarioError);
}

// A canvas with one button and one input field, driven by the player frame by frame.
class ScenarioPlayerTest : public ::testing::Test {
protected:
    // The button and the field are 200 wide and 800 apart, which leaves a gap of 600, so a click
    // meant for one can't land on the other. The image on each is what the pointer hits. The
    // closing step gives the new objects a frame before a script looks for them.
    ScenarioPlayerTest()
    {
        engine::Screen::SetResolution(2208, 1242);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* rootRect = canvas->AddComponent<engine::RectTransform>();
        rootRect->SetSizeDelta({2208, 1242});
        auto make = [&](const char* name, engine::Vector2 at) {
            auto* go = engine::GameObject::Create(name, canvas->GetTransform());
            auto* rect = go->AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({200, 100});
            rect->SetAnchoredPosition(at);
            go->AddComponent<engine::Image>()->raycastTarget = true;
            return go;
        };
        button = make("button", {-400, 0})->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        auto* fieldObject = make("field", {400, 0});
        auto* label = engine::GameObject::Create("Text", fieldObject->GetTransform());
        label->AddComponent<engine::RectTransform>();
        field = fieldObject->AddComponent<engine::InputField>();
        field->textComponent = label->AddComponent<engine::Text>();
        driver.Step();
    }

    // Runs a script for at most the given number of frames, stepping the engine before each Tick.
    // The result may be a state that is not an end state if the frames run out first. The panel
    // test reads openPanel when it is called, so set openPanel before Run.
    ScenarioPlayer::State Run(const std::string& text, int frames)
    {
        player = std::make_unique<ScenarioPlayer>(ScenarioScript::Read(text),
                                                  [this](const std::string& name) { return name == openPanel; });
        player->log = [](const std::string&) {};
        for (int i = 0; i < frames && !player->Ended(); ++i) {
            driver.Step();
            player->Tick();
        }
        return player->GetState();
    }

    engine::TestDriver driver;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    int clicks = 0;
    std::string openPanel;
    // Kept after Run so that a test can read Failure() or StoppedOn(); the next Run replaces it.
    // Declared after openPanel, it is destroyed first, while the string its callback reads still
    // exists.
    std::unique_ptr<ScenarioPlayer> player;
};

// The button is reached once by its full path and once by its bare name, which makes two clicks.
TEST_F(ScenarioPlayerTest, ClicksTypesAndWaitsFrameByFrame)
{
    EXPECT_EQ(Run("click Canvas/button\ntype Canvas/field \"Li Lei\"\nframes 2\nclick button", 100),
              ScenarioPlayer::State::Finished);
    // Run ends on a Tick with no engine step after it, so this step gives the last click a frame
    // to be handled in before the count is read.
    driver.Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(field->text(), "Li Lei");
}

TEST_F(ScenarioPlayerTest, WaitsForAPanelAndStopsWhenTheStopPanelOpens)
{
    // The wait lasts its seconds of frame time (60 frames a second).
    EXPECT_EQ(Run("wait 0.5", 1000), ScenarioPlayer::State::Finished);
    openPanel = "IUIMain";
    // Waiting 100 seconds would take 6000 frames and only 10 are allowed, so Stopped can come only
    // from the stop-on panel.
    EXPECT_EQ(Run("stop-on IUIMain\npanel Never 100", 10), ScenarioPlayer::State::Stopped);
    EXPECT_EQ(player->StoppedOn(), "IUIMain");
    // With IUIMain still open the next script would finish at once. Closed, its 0.2 seconds run
    // out after about 12 frames, well inside the 100 allowed.
    openPanel.clear();
    EXPECT_EQ(Run("panel IUIMain 0.2", 100), ScenarioPlayer::State::Failed);
    EXPECT_NE(player->Failure().find("line 1: panel IUIMain did not open"), std::string::npos) << player->Failure();
}

TEST_F(ScenarioPlayerTest, AClickFailsWhenItsTargetNeverBecomesReachable)
{
    button->GetGameObject()->SetActive(false);
    EXPECT_EQ(Run("click Canvas/button", 2000), ScenarioPlayer::State::Failed);
    EXPECT_NE(player->Failure().find("inactive"), std::string::npos) << player->Failure();
    EXPECT_EQ(Run("\nclick Canvas/missing", 2000), ScenarioPlayer::State::Failed);
    EXPECT_NE(player->Failure().find("line 2: click Canvas/missing: no such object"), std::string::npos)
        << player->Failure();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
