// The tutorial overlays on their own: steps shown over a screen with guide targets, the
// events that advance them, the race clock they hold and the hand choice.

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "app/GuideManager.h"
#include "app/PlayerPrefsManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/config/ConfigTestSupport.h"
#include "engine/assets/Template.h"
#include "tests/panels/PanelFixture.h"
#include "tests/panels/TestPanels.h"
#include "tests/support/TempDataFolder.h"
#include "ui/screens/IRaceClock.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/UIGuideController.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"

using namespace config_test;

namespace {

// A screen with guide targets: two named "btn_a" (the first under a hidden parent) and one
// "btn_b", at known places.
constexpr const char* kTargets = R"({
  "name": "GuideTargets", "active": true, "layer": 5,
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
  "components": [{"type": "UIGuideCloneNodePanel", "fields": {"guideList": [{"ref": "hidden/btn_a"}, {"ref": "shown/btn_a"}, {"ref": "shown/btn_b"}]}}],
  "children": [
    {"name": "hidden", "active": false, "layer": 5,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
     "components": [], "children": [
       {"name": "btn_a", "active": true, "layer": 5,
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [100, 50], "anchoredPosition": [-300, 0]},
        "components": [{"type": "UIGuideCloneNode", "fields": {"btn": "btn_a"}}], "children": []}]},
    {"name": "shown", "active": true, "layer": 5,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
     "components": [], "children": [
       {"name": "btn_a", "active": true, "layer": 5,
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [120, 60], "anchoredPosition": [200, 100]},
        "components": [{"type": "UIGuideCloneNode", "fields": {"btn": "btn_a"}}], "children": []},
       {"name": "btn_b", "active": true, "layer": 5,
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [80, 40], "anchoredPosition": [-100, -200]},
        "components": [{"type": "UIGuideCloneNode", "fields": {"btn": "btn_b"}}], "children": []}]}
  ]})";

// Serves both NewGuide and Guide, which share these fields. The defaults keep a step quiet:
// FullScreen 2 shows neither the tap area nor the frame, and a next id of 0 leads to no row, so
// Next ends the chain. Trigger names the screen whose markers the step points at; a test changes
// just the fields it is about.
template <typename Row>
std::shared_ptr<Row> StepRow(int id, int next = 0)
{
    auto row = std::make_shared<Row>();
    row->Id = id;
    row->NextId = next;
    row->FunType = 3;
    row->Content = "Txt_Guide_1";
    row->ContentPos = {0, 200, 0};
    row->BtnNextPos = {0, -200, 0};
    row->FullScreen = 2;
    row->Trigger = "GuideTargets";
    return row;
}

// Counts the calls instead of stopping a race. An overlay that opens during a race adds one to
// ends, and one that finishes its own chain adds one to starts.
class FakeClock : public IRaceClock {
public:
    void onGameEnd() override { ++ends; }
    void onGameStart() override { ++starts; }
    int ends = 0;
    int starts = 0;
};

// Opens overlays over step rows written by the test and records what they send out: gears, the
// kinds of guide events and the traced hand choice. The recordings start with the fixture, so a
// test that counts them clears them right before the action it looks at.
class GuideOverlayTest : public PanelFixture {
protected:
    GuideOverlayTest()
    {
        conf = LoadSampleIntoProviders();
        gui->RegisterTemplate("GuideTargets", engine::Template::Read("GuideTargets", kTargets, "GuideTargets"));
        gui->AddDefaultPanel();
        hub = GuideManager::GetInstance().AddChangeFunc([this](GuideType kind, const std::any& payload) {
            // The payload is unpacked for gear events alone, since any_cast throws when the type
            // inside is not int. Other kinds are recorded without looking at what they carry.
            if (kind == GuideType::Dang) {
                gears.push_back(std::any_cast<int>(payload));
            }
            guideKinds.push_back(kind);
        });
        game->traceReport = [this](const std::string& name, const GameApplication::TraceProperties& p) {
            if (name == "SetOperation") {
                hands.push_back(std::any_cast<std::string>(p.at("operation")));
            }
        };
        // The overlay reaches the race through this hook. It gives null unless a test sets racing,
        // so the other tests run as if no race were on.
        IRaceClock::Current = [this](GameApplication*) -> IRaceClock* { return racing ? &clock : nullptr; };
    }
    // The hook and the listener both capture this fixture, so they are taken out before its
    // members go. The flag is reset because a test may end with an overlay still open, and the
    // manager is shared with the next test.
    ~GuideOverlayTest() override
    {
        IRaceClock::Current = nullptr;
        GuideManager::GetInstance().RemoveChangeFunc(hub);
        GuideManager::GetInstance().IsGuidIng = false;
        ResetProviders();
    }

    // Fills the table in which the live overlay looks up a step's NextId. The first step is handed
    // to Open directly, but a following one is found only if its row is given here.
    void UseSteps(std::initializer_list<std::shared_ptr<NewGuide>> rows)
    {
        NewGuideDataProvider::GetInstance().InitJson(MapOf<NewGuide>(rows));
    }
    // The same for the older overlay, which has its own row type and its own provider.
    void UseOldSteps(std::initializer_list<std::shared_ptr<Guide>> rows)
    {
        GuideDataProvider::GetInstance().InitJson(MapOf<Guide>(rows));
    }
    IUIGuideController* Open(std::shared_ptr<NewGuide> first)
    {
        return gui->PushPanel<IUIGuideController>("IUIGuide", std::move(first));
    }
    // A screen of the test's own holding the markers the steps point at.
    IPanel* Targets()
    {
        GUIManager::RegisterScreen<PlainPanel>("GuideTargets");
        return gui->PushPanel<PlainPanel>("GuideTargets");
    }
    // Takes the path from the screen's root, because the name btn_a alone would fit two nodes. The
    // targets screen must be open, as the panel is used without a check.
    engine::GameObject* Target(const char* path)
    {
        return gui->GetPanel("GuideTargets")->gameObject()->GetTransform()->Find(path)->GetGameObject();
    }
    // Gives -1 when the overlay has no step, a value no row in these tests uses as its id.
    int CurrentId(IUIGuideController* o) { return o->currentGuideData ? o->currentGuideData->Id : -1; }

    std::unique_ptr<StaticConfig> conf;
    GuideManager::Token hub{};
    std::vector<int> gears;
    std::vector<GuideType> guideKinds;
    std::vector<std::string> hands;
    FakeClock clock;
    bool racing = false;
};

TEST_F(GuideOverlayTest, GearHintArrowHandFrameAndExtrasFollowTheStepRow)
{
    // The targets are opened before the overlay, because a step places its arrow and frame on
    // markers of a screen that is already open.
    Targets();
    struct Case {
        const char* name;
        int showDang;
        const char* arrowNode;
        int fullScreen;
        const char* addShow;
        std::vector<int> gears;
        bool arrow, hand, tapArea, frame, shou, huan, jiXu;
    };
    // ShowDang is one above the gear it announces, so 4 sends 3, and 0 sends nothing. ArrowNode is
    // a kind and a target name: 1 shows the arrow, 2 the hand, and a kind that is no number shows
    // neither. An unknown target hides the arrow. FullScreen 1 shows the frame, 0 the tap area and
    // 2 neither. Addshow names the one extra to show.
    const std::vector<Case> cases = {
        {"gear D", 4, "", 2, "", {3}, false, false, false, false, false, false, false},
        {"no gear", 0, "", 2, "", {}, false, false, false, false, false, false, false},
        {"hand only", 0, "2;btn_a", 2, "guide_shou", {}, false, true, false, false, true, false, false},
        {"arrow", 0, "1;btn_a", 1, "guide_huan", {}, true, false, false, true, false, true, false},
        {"arrow without target", 0, "1;nothing", 0, "btn_JiXuBianJi", {}, false, false, true, false, false, false, true},
        {"kind not a number", 0, "x;btn_a", 2, "", {}, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = StepRow<NewGuide>(100);
        row->ShowDang = c.showDang;
        row->ArrowNode = c.arrowNode;
        row->FullScreen = c.fullScreen;
        row->CloneNode = "btn_b";
        row->Addshow = c.addShow;
        UseSteps({row});
        // Opening the overlay is what announces the gear, so the list is emptied just before it
        // and holds this case's gears alone.
        gears.clear();
        auto* o = Open(row);
        ASSERT_TRUE(o);
        EXPECT_EQ(gears, c.gears);
        EXPECT_EQ(o->imgArrow->GetGameObject()->ActiveSelf(), c.arrow);
        EXPECT_EQ(o->effctHand->ActiveSelf(), c.hand);
        EXPECT_EQ(o->rectFullScreenMask->GetGameObject()->ActiveSelf(), c.tapArea);
        EXPECT_EQ(o->imgMask->GetGameObject()->ActiveSelf(), c.frame);
        EXPECT_EQ(o->rectShou->ActiveSelf(), c.shou);
        EXPECT_EQ(o->rectHuan->ActiveSelf(), c.huan);
        EXPECT_EQ(o->btnJiXuBianJi->GetGameObject()->ActiveSelf(), c.jiXu);
        EXPECT_EQ(o->labContent->text(), "<color=#FFB932>" + row->GetDesc() + "</color>");
        // Each case gets an overlay of its own. The old one is closed and a frame is run before
        // the next is pushed under the same name.
        gui->ClosePanel(o);
        driver.Step();
    }
}

TEST_F(GuideOverlayTest, ArrowAndFrameSitOnTheirTargetsTenUnitsLarger)
{
    Targets();
    auto row = StepRow<NewGuide>(100);
    row->ArrowNode = "1;btn_a";
    row->FullScreen = 1;
    row->CloneNode = "btn_b";
    UseSteps({row});
    auto* o = Open(row);
    // The first btn_a sits under a hidden parent; the arrow goes to the shown one.
    engine::GameObject* a = Target("shown/btn_a");
    // The shown btn_a is 120 by 60, so ten more each way gives 130 by 70. The hidden one is 100 by
    // 50 and would give 110 by 60, so the size also tells which of the two was picked.
    EXPECT_EQ(UITools::getWidth(o->imgArrow.Get()), 130);
    EXPECT_EQ(UITools::getHeight(o->imgArrow.Get()), 70);
    // World positions are compared, because the arrow and its target hang under different parents
    // and their local positions would not match.
    EXPECT_NEAR(o->imgArrow->GetTransform()->Position().x, a->GetTransform()->Position().x, 0.01);
    EXPECT_NEAR(o->imgArrow->GetTransform()->Position().y, a->GetTransform()->Position().y, 0.01);
    EXPECT_FLOAT_EQ(o->imgArrow->GetTransform()->LocalPosition().z, 0.0f);
    engine::GameObject* b = Target("shown/btn_b");
    // btn_b is 80 by 40, so its frame is 90 by 50.
    EXPECT_EQ(UITools::getWidth(o->imgMask.Get()), 90);
    EXPECT_EQ(UITools::getHeight(o->imgMask.Get()), 50);
    EXPECT_NEAR(o->imgMask->GetTransform()->Position().x, b->GetTransform()->Position().x, 0.01);
    EXPECT_NEAR(o->imgMask->GetTransform()->Position().y, b->GetTransform()->Position().y, 0.01);
}

TEST_F(GuideOverlayTest, AClosedTriggerPanelLeavesTheFrameWhereItWas)
{
    IPanel* targets = Targets();
    auto first = StepRow<NewGuide>(100, 101);
    first->FullScreen = 1;
    first->CloneNode = "btn_b";
    auto second = StepRow<NewGuide>(101);
    second->FullScreen = 1;
    second->CloneNode = "btn_a";
    second->ArrowNode = "1;btn_a";
    UseSteps({first, second});
    auto* o = Open(first);
    // Taken while the first step's frame sits on btn_b. The second step asks for btn_a, so a frame
    // that moved would differ from this.
    const engine::Vector3 placed = o->imgMask->GetTransform()->LocalPosition();
    // The targets go before the step changes, so the second step has no open screen on which to
    // find btn_a.
    gui->ClosePanel(targets);
    o->Next();
    ASSERT_EQ(CurrentId(o), 101);
    EXPECT_TRUE(o->imgMask->GetGameObject()->ActiveSelf());
    EXPECT_EQ(o->imgMask->GetTransform()->LocalPosition(), placed);
    // Still btn_b's 80 plus ten. Had the frame followed btn_a, it would be 130 wide.
    EXPECT_EQ(UITools::getWidth(o->imgMask.Get()), 90);
    // Nor does an arrow show for a screen that is not open.
    EXPECT_FALSE(o->imgArrow->GetGameObject()->ActiveSelf());
}

TEST_F(GuideOverlayTest, StepsAdvanceOnlyOnTheEventTheyName)
{
    struct Case {
        const char* name;
        const char* eventType;
        const char* eventName;
        IEventType kind;
        std::any payload;
        bool advances;
    };
    // A gear step names the gear one higher than the event carries, as ShowDang does: "4" is met
    // by 3 and not by 2, and "D" is no number, so it never matches. A panel step also compares the
    // panel's name. The last two rows are events that the older overlay listens for and this one
    // ignores.
    const std::vector<Case> cases = {
        {"other panel", "PanelOpen", "IUICarShop", IEventType::PanelOpen, std::string("IUIMap"), false},
        {"named panel", "PanelOpen", "IUICarShop", IEventType::PanelOpen, std::string("IUICarShop"), true},
        {"gear D for 4", "Dang", "4", IEventType::Dang, 3, true},
        {"gear N for 4", "Dang", "4", IEventType::Dang, 2, false},
        {"gear for a bad name", "Dang", "D", IEventType::Dang, 3, false},
        {"steering", "SheeringWheel", "", IEventType::SheeringWheel, std::string(), true},
        {"brake", "Brake", "", IEventType::Brake, std::string(), true},
        {"steering for a brake step", "Brake", "", IEventType::SheeringWheel, std::string(), false},
        {"live car bought", "BuyCarSucc", "", IEventType::New_BuyCarSucc, 1002, true},
        {"older car bought", "BuyCarSucc", "", IEventType::CarBuySucc, std::string("c1"), false},
        {"park car selected", "SelectBianJiCar", "", IEventType::ClickCarInBianJi, std::string(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = StepRow<NewGuide>(100, 101);
        first->EventType = c.eventType;
        first->EventName = c.eventName;
        auto second = StepRow<NewGuide>(101);
        UseSteps({first, second});
        auto* o = Open(first);
        // The step is read straight after the send with no frame between, so the overlay has to
        // react within SendEvent itself.
        EventManager::GetInstance().SendEvent(c.kind, c.payload);
        EXPECT_EQ(CurrentId(o), c.advances ? 101 : 100);
        gui->ClosePanel(o);
        driver.Step();
    }
}

TEST_F(GuideOverlayTest, TheOlderOverlayHearsTheOlderCarEventAndTheParkEditor)
{
    struct Case {
        const char* eventType;
        IEventType kind;
        bool advances;
    };
    // The same event name stands for different events in the two overlays. BuyCarSucc here waits
    // for CarBuySucc and ignores New_BuyCarSucc, the reverse of the live overlay, and selecting a
    // park car advances this one.
    const std::vector<Case> cases = {
        {"BuyCarSucc", IEventType::CarBuySucc, true},
        {"BuyCarSucc", IEventType::New_BuyCarSucc, false},
        {"SelectBianJiCar", IEventType::ClickCarInBianJi, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventType);
        auto first = StepRow<Guide>(1, 2);
        first->EventType = c.eventType;
        auto second = StepRow<Guide>(2);
        UseOldSteps({first, second});
        auto* o = gui->PushPanel<UIGuideController>("UIGuide", first);
        ASSERT_TRUE(o);
        EventManager::GetInstance().SendEvent(c.kind, std::string("c1"));
        EXPECT_EQ(o->currentGuideData->Id, c.advances ? 2 : 1);
        gui->ClosePanel(o);
        driver.Step();
    }
}

TEST_F(GuideOverlayTest, EndGuideAndTheButtonsAdvanceAndTheChainEndsAtAMissingRow)
{
    auto first = StepRow<NewGuide>(100, 101);
    first->ShowNextBtn = 1;
    // FullScreen 0 turns the tap area on for both steps, which the second click below needs.
    first->FullScreen = 0;
    auto second = StepRow<NewGuide>(101, 999);  // 999 has no row
    second->FullScreen = 0;
    UseSteps({first, second});
    auto* o = Open(first);
    EXPECT_TRUE(GuideManager::GetInstance().IsGuidIng);
    EXPECT_TRUE(o->btnNext->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIGuide>/Anchor/btnNext")) << ui.LastError();
    EXPECT_EQ(CurrentId(o), 101);
    // The second row leaves ShowNextBtn unset, so the button shown for the first step has to be
    // hidden again.
    EXPECT_FALSE(o->btnNext->GetGameObject()->ActiveSelf());
    // Emptied here so that the comparison below sees just what the end of the chain announces: one
    // ClosedUIGuide and nothing else.
    guideKinds.clear();
    // The tap area covers the screen and is Next as well.
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIGuide>/rectFullScreenMask")) << ui.LastError();
    EXPECT_FALSE(gui->GetPanel("IUIGuide"));
    EXPECT_FALSE(GuideManager::GetInstance().IsGuidIng);
    EXPECT_EQ(guideKinds, std::vector<GuideType>{GuideType::ClosedUIGuide});

    // The chain has ended, so it is opened afresh at step 100. The EndGuide event must then do
    // what the button did and lead to 101.
    auto again = Open(first);
    GuideManager::GetInstance().SendEvent(GuideType::EndGuide, {});
    EXPECT_EQ(CurrentId(again), 101);
}

TEST_F(GuideOverlayTest, TheLiveOverlayHoldsTheRaceClockAndOnlyItsOwnEndRestartsIt)
{
    // Set before the overlay opens, because the clock is stopped on opening.
    racing = true;
    auto only = StepRow<NewGuide>(100, 0);
    UseSteps({only});
    auto* o = Open(only);
    EXPECT_EQ(clock.ends, 1);
    // The next id 0 has no row, so this ends the chain from inside. It is the one way out in this
    // test that restarts the clock.
    o->Next();
    EXPECT_EQ(clock.starts, 1);
    driver.Step();

    Open(only);
    EXPECT_EQ(clock.ends, 2);
    gui->ClosePanel("IUIGuide");  // closed from outside
    // The second opening raised ends to 2, but a close from outside leaves starts at 1.
    // CloseAllPanel below does the same after the third opening, though it still clears the
    // tutorial flag.
    EXPECT_EQ(clock.starts, 1);
    driver.Step();
    Open(only);
    gui->CloseAllPanel();
    EXPECT_EQ(clock.starts, 1);
    EXPECT_FALSE(GuideManager::GetInstance().IsGuidIng);

    // The older overlay leaves the race clock alone.
    auto old = StepRow<Guide>(1, 0);
    UseOldSteps({old});
    auto* older = gui->PushPanel<UIGuideController>("UIGuide", old);
    older->Next();
    // The three openings of the live overlay account for all 3 ends. Opening the older one and
    // running it to its end adds to neither count.
    EXPECT_EQ(clock.ends, 3);
    EXPECT_EQ(clock.starts, 1);
}

// A null first step is allowed: the panel opens, but it sets no tutorial flag and traces no hand.
// An event that arrives then must be harmless, as there is no current step to compare it with.
TEST_F(GuideOverlayTest, WithoutAStepTheOverlayStaysEmpty)
{
    auto* o = gui->PushPanel<IUIGuideController>("IUIGuide", nullptr);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->currentGuideData);
    EXPECT_FALSE(GuideManager::GetInstance().IsGuidIng);
    EXPECT_TRUE(hands.empty());
    EventManager::GetInstance().SendEvent(IEventType::Brake, std::string());  // nothing to advance
}

TEST_F(GuideOverlayTest, TheStoredHandIsSelectedAgainAndAChoiceIsStoredTracedAndAnnounced)
{
    // False stands for the left hand. It is stored before the overlay opens, since the overlay
    // reads the stored choice on opening.
    PlayerPrefsManager::GetInstance().OnSaveGameOperationState(false);
    hands.clear();
    auto row = StepRow<NewGuide>(100);
    UseSteps({row});
    guideKinds.clear();
    auto* o = Open(row);
    EXPECT_FALSE(o->isRight);
    // Selecting the stored hand on opening goes the same way as a player's choice: it is traced
    // once and announced once, although nothing was pressed.
    EXPECT_EQ(hands, std::vector<std::string>{"Left"});
    EXPECT_EQ(std::count(guideKinds.begin(), guideKinds.end(), GuideType::HandChanged), 1);
    EXPECT_TRUE(o->btnLeftHand->pressedObj->ActiveSelf());

    Settle(0.3);  // the toggle's click guard counts the machine's time
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIGuide>/Anchor/hand/btnRightHand")) << ui.LastError();
    EXPECT_TRUE(o->isRight);
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsOperationRight());
    EXPECT_EQ(hands, (std::vector<std::string>{"Left", "Right"}));
    // One from opening and one from the click. The list was not cleared in between, so 2 means the
    // click announced the change exactly once.
    EXPECT_EQ(std::count(guideKinds.begin(), guideKinds.end(), GuideType::HandChanged), 2);
}

}  // namespace
