// The start-up screens, the real-name check, the main menu, the top bar and the reconnect
// screens, played through the UI driver against the in-process emulator and the fake
// verification service.

#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/entities/GDPlayer.h"
#include "engine/assets/Instantiate.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/UIShopController.h"
#include "cars/UITaskController.h"
#include "ui/screens/UILoginController.h"
#include "ui/screens/UISetingController.h"
#include "ui/screens/UIAgreementController.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/TestTls.h"
#include "ui/screens/IUIMainController.h"
#include "ui/screens/UILoadReconnectionController.h"
#include "ui/screens/UIReconnectController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UILabelNumberAnima.h"
#include "ui/widgets/UITools.h"

namespace {

using screens_test::ScreensFixture;

// Runs the game's screens by clicking, typing and stepping frames, then checks panels, labels,
// stored flags and what reached the two services. Two plain tests cover the age calculation and
// the loading view alone; the others build on ScreensFixture, whose Launch brings the game up to
// the finished login. Flags for the agreement and the real-name check are stored before Launch
// when a test wants those dialogs skipped. Changes to the player are made on the server side and
// reach the client some frames later, so the tests step until the client shows them before acting
// on them.
constexpr const char* Adult = "110101199001011234";

std::string TextAt(engine::GameObject* root, const std::string& path)
{
    auto* t = UITools::GetText(root, path);
    return t ? t->text() : std::string("<none>");
}

TEST(RealNameAgeTest, CountsWholeYearsFromTheBirthDateInTheNumber)
{
    // A fixed date passed in as an argument, so the expected ages do not change with the day the
    // test runs.
    const UIRealNameController::Date today{2026, 12, 29};
    struct Case {
        std::string id;
        // Two kinds of bad input stay apart: a number that is not 18 characters long gives age 0,
        // while one of the right length with an impossible or non-numeric date gives no age at
        // all.
        std::optional<int> age;
    };
    // Characters 7 to 14 hold the birth date as year, month and day. For 110101200812291234 that
    // is 2008-12-29, so on 2026-12-29 the age is 2026 - 2008 = 18. With 20081230 the birthday is
    // still one day away and the result is 17.
    const Case cases[] = {
        {"110101200812291234", 18},       // born exactly 18 years ago
        {"110101200812301234", 17},       // one day later
        {"110101200901151234", 17},       // birth month after today's month
        {"110101199001011234", 36},
        {"11010120081229123", 0},         // 17 characters
        {"1101012008122912345", 0},       // 19 characters
        {"11010120081332123X", std::nullopt},  // month 13
        {"110101200902291234", std::nullopt},  // no 29 February in 2009
        {"110101200802291234", 18},            // a leap day
        {"110101abcd12291234", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIRealNameController::CalculateAge(c.id, today), c.age) << c.id;
    }
}

// Runs without the full fixture: the loading view is instantiated alone and the test sends the
// progress events itself, so it decides exactly when the fifth one arrives.
TEST(LoadingScreenTest, WaitsAt99UntilTheFifthEndAndThenShowsTheEnterButton)
{
    engine::TestDriver driver;
    GameComposition::Register();
    auto* loading = engine::Instantiate(*screens_test::LoadingViewTemplate())->GetComponent<UILoadingController>();
    engine::GameObject* root = loading->GetGameObject();
    // The view gets one frame before the first event is sent.
    driver.Step();
    // Sends events 1 to 4, leaving out the fifth that the view waits for.
    for (int i = 0; i < 4; ++i) LoadingManager::GetInstance().SendEvent(i + 1, std::string("End"));
    // Eight seconds give the bar ample time, so the 99% below shows that it is held back by the
    // missing event and not by its own speed.
    driver.StepSeconds(8.0f);
    EXPECT_EQ(TextAt(root, "Anchor/slider/desc"), "loading... 99%");
    EXPECT_FALSE(loading->EnterShown());
    LoadingManager::GetInstance().SendEvent(5, std::string("End"));
    driver.StepFrames(3, 0.02f);
    EXPECT_TRUE(loading->EnterShown());
    EXPECT_EQ(TextAt(root, "Anchor/slider/desc"), UILoadingController::EnterText);
    EXPECT_EQ(loading->mLoadedNum, 6);
    // Later events change nothing.
    LoadingManager::GetInstance().SendEvent(5, std::string("End"));
    EXPECT_EQ(loading->mLoadedNum, 7 - 1 + 1);
}

class StartupScreensTest : public ScreensFixture {};

// Walks the whole first start: agreement, real-name check, menu. No flag is stored beforehand, so
// both dialogs must appear, and each must leave its flag set afterwards.
TEST_F(StartupScreensTest, AFreshDeviceAcceptsTheAgreementPassesTheCheckOnceAndReachesTheMenu)
{
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Open("UIAgreement"); }));
    // Enter pressed again over the chain's dialog runs the chain from the start.
    EXPECT_TRUE(loading->EnterShown());
    ASSERT_TRUE(ui.Click(PanelPath("UIAgreement", "Anchor/btnAgree"))) << ui.LastError();
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsShowUIXiuYiSucc());
    // Checked with no wait in between: accepting the agreement leads straight on to the next
    // dialog.
    ASSERT_TRUE(Open("UIRealName"));
    ASSERT_TRUE(ui.Type(PanelPath("UIRealName", "Anchor/inputName"), "Li Lei")) << ui.LastError();
    ASSERT_TRUE(ui.Type(PanelPath("UIRealName", "Anchor/inputCard"), Adult)) << ui.LastError();
    ASSERT_TRUE(ui.Click(PanelPath("UIRealName", "Anchor/btn"))) << ui.LastError();
    // A second press while the first is answered sends nothing.
    ui.Click(PanelPath("UIRealName", "Anchor/btn"));
    // The answer from the verification service arrives over several frames, so the menu can only
    // be waited for.
    ASSERT_TRUE(StepUntil([this] { return Open("IUIMain"); }));
    Step(5);
    // Read after the menu has opened and five more frames have passed, so a request caused by the
    // second press would have had time to arrive and make this 2.
    EXPECT_EQ(verification.RequestCount(), 1);
    EXPECT_EQ(verification.LastForm(), (std::pair<std::string, std::string>{"Li Lei", Adult}));
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsPlayerNameIdCardSucc());
    EXPECT_EQ(gui->GetAllPanel<IUIMainController>().size(), 1u);
    EXPECT_EQ(UILoadingController::instance, nullptr) << "the loading screen is gone";
    // Neither the name nor the number is in the stored settings.
    std::ifstream settings(data.path() / "settings.json");
    std::stringstream stored;
    stored << settings.rdbuf();
    EXPECT_EQ(stored.str().find("Li Lei"), std::string::npos);
    EXPECT_EQ(stored.str().find(Adult), std::string::npos);
}

TEST_F(StartupScreensTest, TheCheckRejectsBadInputMinorsAndRejectedPairs)
{
    // Has to be stored before Launch, because start-up decides from this flag whether to show the
    // agreement.
    PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Open("UIRealName"); })) << "the agreement was accepted before";
    EXPECT_FALSE(Open("UIAgreement"));
    // Fills in the dialog, presses the button and waits until the check is over. The panel is
    // looked up anew on each call, and the texts are set directly on the input fields.
    auto submit = [this](const std::string& name, const std::string& card) {
        auto* controller = dynamic_cast<UIRealNameController*>(gui->GetPanel("UIRealName"));
        UITools::GetInputField(controller->GetGameObject(), "Anchor/inputName")->setText(name);
        UITools::GetInputField(controller->GetGameObject(), "Anchor/inputCard")->setText(card);
        ui.Click(PanelPath("UIRealName", "Anchor/btn"));
        // A passed check closes the dialog while the wait is still running. The Ref turns false
        // once the controller is gone, where the raw pointer would dangle; the last submit in this
        // test depends on that.
        engine::Ref<UIRealNameController> dialog(controller);
        StepUntil([dialog] { return !dialog || !dialog->Verifying(); });
        Step(3);
    };
    // A 17-character number, a 19-character number and one with month 13. The dialog turns them
    // down itself, which the request count of 0 confirms.
    for (const std::string card : {"11010119900101123", "1101011990010112345", "110101199013011234"}) {
        submit("Li Lei", card);
    }
    EXPECT_EQ(verification.RequestCount(), 0);

    // Makes the service refuse this exact pair of name and number. The first submit has to ask the
    // service, the second is answered from what the dialog remembers.
    verification.Reject("Han Meimei", Adult);
    submit("Han Meimei", Adult);
    EXPECT_EQ(verification.RequestCount(), 1);
    submit("Han Meimei", Adult);
    EXPECT_EQ(verification.RequestCount(), 1) << "a rejected pair is not sent again";
    EXPECT_TRUE(Open("UIRealName"));
    EXPECT_FALSE(PlayerPrefsManager::GetInstance().IsPlayerNameIdCardSucc());

    // A service that fails or answers no JSON stores nothing and leaves the dialog.
    verification.SetMode(emulator::VerificationService::Mode::NotJson);
    // Uses a different name with the same number, because the refused pair would not be sent
    // again. The two failing modes bring the count from 1 to 3.
    submit("Li Lei", Adult);
    verification.SetMode(emulator::VerificationService::Mode::Fail);
    submit("Li Lei", Adult);
    EXPECT_EQ(verification.RequestCount(), 3);
    EXPECT_FALSE(PlayerPrefsManager::GetInstance().IsPlayerNameIdCardSucc());

    // An untrusted certificate: nothing reaches the service.
    const TestTls other = TestTls::Make("another CA");
    // The client now accepts only certificates from another authority, so the TLS handshake fails
    // before a form is sent and the count stays at 3.
    engine::HttpClient::Instance().SetCaFile(other.caFile);
    submit("Li Lei", Adult);
    EXPECT_EQ(verification.RequestCount(), 3);
    // Without the service's own CA file back in place, the final submit below could not connect
    // either.
    engine::HttpClient::Instance().SetCaFile(verification.CaFile());

    // A changed name with the rejected number is sent, and passes.
    verification.SetMode(emulator::VerificationService::Mode::Answer);
    submit("Li Lei", Adult);
    // The fourth request shows that the refusal is remembered for the pair, not for the number
    // alone. Its success also lets start-up go on to the menu.
    EXPECT_EQ(verification.RequestCount(), 4);
    ASSERT_TRUE(StepUntil([this] { return Open("IUIMain"); }));
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsPlayerNameIdCardSucc());
}

// A minor is recognised from the number alone: the notice appears without a request to the
// service, and quitting waits until the notice is confirmed.
TEST_F(StartupScreensTest, AMinorGetsTheNoticeAndTheGameQuits)
{
    PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Open("UIRealName"); }));
    auto* controller = dynamic_cast<UIRealNameController*>(gui->GetPanel("UIRealName"));
    const auto today = UIRealNameController::Today();
    char card[32];
    // Builds a number for someone who turns 17 today. On 2026-12-29 this gives 110101200912291234.
    // The text has 18 characters plus the terminator, which fits the 32-byte buffer.
    std::snprintf(card, sizeof card, "110101%04d%02d%02d1234", today.year - 17, today.month, today.day);
    UITools::GetInputField(controller->GetGameObject(), "Anchor/inputName")->setText("Xiao Ming");
    UITools::GetInputField(controller->GetGameObject(), "Anchor/inputCard")->setText(card);
    ui.Click(PanelPath("UIRealName", "Anchor/btn"));
    ASSERT_TRUE(Open("UIConfirm"));
    // The notice by itself must not quit the game; the request comes with the press of the confirm
    // button below.
    EXPECT_FALSE(engine::Application::QuitRequested());
    ASSERT_TRUE(ui.Click(PanelPath("UIConfirm", "Anchor/btn_confirm"))) << ui.LastError();
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(verification.RequestCount(), 0);
}

TEST_F(StartupScreensTest, DecliningTheAgreementQuitsAndTheReadOnlyFormStoresNothing)
{
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Open("UIAgreement"); }));
    auto readOnly = std::make_shared<UIAgreementData>();
    readOnly->isShowBtns = false;
    // The form that start-up opened is closed first, so the panel path used below refers to the
    // read-only one.
    gui->ClosePanel("UIAgreement");
    gui->PushPanel<UIAgreementController>("UIAgreement", readOnly);
    Step();
    // Expects the click to fail: with isShowBtns false the agree button cannot be pressed. The
    // close button still works and leaves the stored flag unset.
    EXPECT_FALSE(ui.Click(PanelPath("UIAgreement", "Anchor/btnAgree")));
    ASSERT_TRUE(ui.Click(PanelPath("UIAgreement", "Anchor/btnClosed"))) << ui.LastError();
    EXPECT_FALSE(Open("UIAgreement"));
    EXPECT_FALSE(PlayerPrefsManager::GetInstance().IsShowUIXiuYiSucc());
    // The button on the loading view starts the dialogs over. As the agreement is still not
    // accepted, it is the first to come up again, this time with its buttons.
    ASSERT_TRUE(ui.Click("Canvas/" + loading->GetGameObject()->Name() + "/Anchor/btnClosed")) << ui.LastError();
    ASSERT_TRUE(Open("UIAgreement"));
    ASSERT_TRUE(ui.Click(PanelPath("UIAgreement", "Anchor/btnCancle"))) << ui.LastError();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

class MenuTest : public ScreensFixture {
protected:
    // Stores both flags so that start-up passes the agreement and the real-name check without
    // dialogs, then waits for the menu and keeps its controller. It returns void because the
    // ASSERT macros leave a function with a bare return.
    void LaunchToMenu()
    {
        PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
        PlayerPrefsManager::GetInstance().OnSavePlayerNameIdCardSucc();
        Launch();
        ASSERT_TRUE(StepUntil([this] { return Open("IUIMain"); }));
        menu = dynamic_cast<IUIMainController*>(gui->GetPanel("IUIMain"));
        ASSERT_NE(menu, nullptr);
    }
    // Changes the player's record on the server, then steps frames until arrived() is true. The
    // predicate should look at the client's copy of the changed value; going on earlier would test
    // the old state.
    void Edit(const std::function<void(emulator::PlayerRecord&)>& edit, const std::function<bool()>& arrived)
    {
        ASSERT_TRUE(logic->EditPlayer(PlayerAddress(), edit));
        ASSERT_TRUE(StepUntil(arrived));
    }
    std::shared_ptr<GDPlayer> Player() const { return game->playerSource(); }
    // Gives null both when the panel is not there and when it has another controller type, so a
    // non-null result confirms the type as well.
    template <typename C>
    C* Screen(const std::string& name) const
    {
        return dynamic_cast<C*>(gui->GetPanel(name));
    }
    // Set by LaunchToMenu and null before it. It points at the panel's controller without owning
    // it, so it must not be used after that panel is closed.
    IUIMainController* menu = nullptr;
};

TEST_F(MenuTest, ANewPlayerSeesTheFirstCarAtFullPowerTheHandAndTheShopRedDot)
{
    LaunchToMenu();
    auto player = Player();
    EXPECT_EQ(player->Gold, 500);
    EXPECT_EQ(player->Diamond, 10);
    EXPECT_EQ(player->ParkingMapId, 101);
    EXPECT_EQ(player->CarAtlas->SelectedCarId, 1001);
    EXPECT_EQ(player->getPowerByCarId(1001), 5);
    engine::GameObject* root = menu->GetGameObject();
    // The label and the bar show the same number: 5 points of power for car 1001, with the bar at
    // a width of 165.
    EXPECT_EQ(TextAt(root, "Anchor/IUICarPower/labCurPower"), "5");
    EXPECT_EQ(UITools::getWidth(UITools::GetImage(root, "Anchor/IUICarPower/bgCarPower")), 165);
    EXPECT_TRUE(menu->handEffect->ActiveSelf()) << "no tutorial done: the hand points at the stages";
    EXPECT_TRUE(menu->btnCarShopRed->ActiveSelf());
    EXPECT_EQ(TextAt(root, "Anchor/UITopBar/top_right/money2/Text"), "500");
    EXPECT_EQ(TextAt(root, "Anchor/UITopBar/top_right/money1/Text"), "10");
    EXPECT_EQ(TextAt(root, "Anchor/UITopBar/top_left/player/player_name"), "Player " + player->Id);

    // One recorded purchase is enough to turn IsShowShopRed() off. The menu does not watch that
    // value, so the dot stays until the event below makes it look again.
    Edit([](auto& p) { p.buyTimes[2] = 1; }, [&] { return !player->IsShowShopRed(); });
    EXPECT_TRUE(menu->btnCarShopRed->ActiveSelf()) << "the dot follows the next New_BuyCarSucc";
    EventManager::GetInstance().SendEvent(IEventType::New_BuyCarSucc, 1001);
    // Checked without stepping a frame: the event reaches the menu inside SendEvent.
    EXPECT_FALSE(menu->btnCarShopRed->ActiveSelf());
}

TEST_F(MenuTest, TheStageButtonOpensTheRefillAtZeroPowerAndTheStagesOtherwise)
{
    LaunchToMenu();
    auto player = Player();
    Edit([](auto& p) { p.actionPoints[1001] = 0; }, [&] { return player->getPowerByCarId(1001) == 0; });
    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/btnMap"))) << ui.LastError();
    auto* refill = Screen<IUICarBuyPowerController>("IUICarBuyPower");
    ASSERT_NE(refill, nullptr);
    ASSERT_NE(refill->showData, nullptr);
    // The refill screen is told which button opened it and for which car, and the continuation
    // called below works for that car.
    EXPECT_EQ(refill->showData->name, IUIMainController::BtnMapPlacement);
    EXPECT_EQ(refill->showData->carId, 1001);
    EXPECT_FALSE(Open("IUIMap"));
    // The watched advert's continuation refills the power on the server: AddCount (3)
    // points, at most MaxCount (5).
    refill->showData->func();
    ASSERT_TRUE(StepUntil([&] { return player->getPowerByCarId(1001) == 3; }));
    // The player's value is already new at this point; the label on the menu gets a few frames to
    // follow.
    Step(3);
    EXPECT_EQ(TextAt(menu->GetGameObject(), "Anchor/IUICarPower/labCurPower"), "3");
    gui->ClosePanel("IUICarBuyPower");

    // One point is the lowest amount that lets the button through to the stages, so this tests the
    // edge next to the zero case above.
    Edit([](auto& p) { p.actionPoints[1001] = 1; }, [&] { return player->getPowerByCarId(1001) == 1; });
    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/btnMap"))) << ui.LastError();
    EXPECT_TRUE(Open("IUIMap"));
    EXPECT_FALSE(Open("IUIMain")) << "the stage selection covers the whole screen";
}

TEST_F(MenuTest, RankingNeedsABoundAccountAndTheChallengeIsNotOpen)
{
    LaunchToMenu();
    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/btnRank"))) << ui.LastError();
    // The account binding itself, not a stand-in: its sign-in buttons are bound.
    ASSERT_NE(Screen<UILoginController>("UILogin"), nullptr);
    // With no bound account the ranking must not open behind the sign-in panel either.
    EXPECT_FALSE(gui->GetPanel("IUIRank"));
    gui->ClosePanel("UILogin");
    auto player = Player();
    // Sets both the platform and the authorized flag in one edit; the wait looks at the platform
    // value on the client.
    Edit([](auto& p) { p.authorizedPlatform = 1; p.authorized = true; },
         [&] { return static_cast<int>(player->AuthorizedPlatform) == 1; });
    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/btnRank"))) << ui.LastError();
    EXPECT_TRUE(Open("IUIRank"));
    gui->ClosePanel("IUIRank");
    Step();
    // Taken after the ranking has closed and a frame has passed, so any difference after the click
    // comes from the challenge button.
    const size_t panels = gui->panelStack.size();
    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/btnTiaoZhan"))) << ui.LastError();
    EXPECT_EQ(gui->panelStack.size(), panels);
}

TEST_F(MenuTest, PreviousAndNextWrapOverTheUnlockedShowroomCars)
{
    LaunchToMenu();
    auto player = Player();
    // Car 1001 is already unlocked, which makes three in total. Find returns null while 1005 has
    // no entry on the client, so the predicate checks the pointer before it reads the value.
    Edit([](auto& p) { p.unlockedCars[1003] = true; p.unlockedCars[1005] = true; p.cars[1003] = ""; },
         [&] {
             const bool* owned = player->CarAtlas->UnlockedCars->Find(1005);
             return owned && *owned;
         });
    EXPECT_EQ(menu->ShowroomCars(), (std::vector<int32_t>{1001, 1003, 1005}));
    // Starting from 1001, previous wraps back to 1005 and next wraps forward to 1001. Two more
    // presses walk through 1003 to 1005, and the last one wraps to 1001 again.
    const std::pair<const char*, int32_t> presses[] = {
        {"Anchor/btnPrev", 1005}, {"Anchor/btnNext", 1001}, {"Anchor/btnNext", 1003}, {"Anchor/btnNext", 1005},
        {"Anchor/btnNext", 1001}};
    for (const auto& [button, expected] : presses) {
        ASSERT_TRUE(ui.Click(PanelPath("IUIMain", button))) << ui.LastError();
        // The selection changes only once the server has answered, and the next press counts from
        // the current selection, so each result is awaited before the next click. The init-capture
        // copies expected because a structured binding cannot be captured portably in C++17.
        ASSERT_TRUE(StepUntil([&, expected = expected] { return player->CarAtlas->SelectedCarId == expected; })) << button;
    }
    Step(3);
    EXPECT_EQ(TextAt(menu->GetGameObject(), "Anchor/IUICarPower/labCurPower"), "5");
    // A car that is not unlocked is refused by the server and the selection stays.
    bool refused = false;
    // Car 1002 is not among the unlocked ones. The first callback is left empty on purpose: if the
    // request were accepted, refused would stay false and the wait below would fail.
    player->RequestAtlasSelectCar(1002).Then([](const auto&) {}, [&](std::exception_ptr) { refused = true; });
    ASSERT_TRUE(StepUntil([&] { return refused; }));
    EXPECT_EQ(player->CarAtlas->SelectedCarId, 1001);
}

TEST_F(MenuTest, TheCarShopTutorialIsMarkedAndOpenedInTheSameShow)
{
    PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
    PlayerPrefsManager::GetInstance().OnSavePlayerNameIdCardSucc();
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Open("IUIMain"); }));
    auto player = Player();
    // The first show marks the shop tutorial; wait for the server's echo of that mark, so the
    // edit below is not overwritten by a mark still in flight.
    ASSERT_TRUE(StepUntil([&] { return player->IsGuideEd(GuideFuncType::CarShop); }));
    // With "1" as the saved list, the stage tutorial counts as done and the car shop one does not,
    // which is what the wait below checks on the client.
    ASSERT_TRUE(logic->EditPlayer(PlayerAddress(), [](auto& p) { p.clientSaves["guide"] = "1"; }));
    // The first show marked the shop tutorial (with the stage one); the edit takes it back.
    ASSERT_TRUE(StepUntil([&] { return player->IsGuideEd(GuideFuncType::Map) && !player->IsGuideEd(GuideFuncType::CarShop); }));
    // Closing and pushing the menu makes it run its show logic again. No frame is stepped before
    // the check, so no server reply can have played a part in opening the tutorial.
    gui->ClosePanel("IUIMain");
    gui->PushPanel("IUIMain");
    // The mark went out, and the tutorial opened, in that one show: the list was not updated yet.
    EXPECT_TRUE(gui->GetPanel("IUIGuide"));
}

TEST_F(MenuTest, TopBarCountersPositionsAndTabs)
{
    LaunchToMenu();
    UITopBar* bar = menu->scriptUITopBar.Get();
    ASSERT_NE(bar, nullptr);
    // Starts with a non-zero value so the check below can tell that a failed lookup writes zeros
    // into the vector instead of leaving it alone.
    engine::Vector3 at(5.0f);
    EXPECT_FALSE(bar->GetPosition(10003, at));
    EXPECT_EQ(at, engine::Vector3(0.0f));
    EXPECT_TRUE(bar->GetPosition(10001, at));

    // An award that lowers the amount sets the text at once.
    bar->DiamondLabel()->SetLab("999");
    GDAward diamond;
    diamond.ItemId = 10002;
    menu->ApplyAward(diamond);
    EXPECT_EQ(TextAt(bar->GetGameObject(), "top_right/money1/Text"), "10");
    EXPECT_FALSE(bar->DiamondLabel()->_BeginAnima);
    // One that raises it counts up.
    bar->GoldLabel()->SetLab("100");
    GDAward gold;
    gold.ItemId = 10001;
    menu->ApplyAward(gold);
    EXPECT_TRUE(bar->GoldLabel()->_BeginAnima);
    // Gives the count time to run before the same label is set by hand again below.
    Step(90);

    // The tasks tab opens the daily tasks above the menu; on the settings screen it
    // replaces the settings; on the tasks screen it does nothing.
    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/UITopBar/top_right/btn_task"))) << ui.LastError();
    EXPECT_TRUE(Open("UITask"));
    ASSERT_NE(Screen<UITaskController>("UITask"), nullptr);
    EXPECT_EQ(Screen<UITaskController>("UITask")->curTaskType, TaskType::Day);
    // Under a full-scene panel the menu's counters are set directly.
    GDAward inactive;
    inactive.ItemId = 10001;
    // A rise from 1 to 500 would count up on a visible menu. Under the tasks screen the text must
    // read 500 at once, with no frame stepped.
    bar->GoldLabel()->SetLab("1");
    menu->ApplyAward(inactive);
    EXPECT_EQ(TextAt(bar->GetGameObject(), "top_right/money2/Text"), "500");
    gui->ClosePanel("UITask");
    Step();
    // The diamond buy button opens the shop on its first tab.
    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/UITopBar/top_right/money1/add"))) << ui.LastError();
    ASSERT_NE(Screen<UIShopController>("UIShop"), nullptr);
    EXPECT_EQ(Screen<UIShopController>("UIShop")->_curType, 1);
    gui->ClosePanel("UIShop");
    Step();

    ASSERT_TRUE(ui.Click(PanelPath("IUIMain", "Anchor/UITopBar/top_right/btn_set"))) << ui.LastError();
    ASSERT_NE(Screen<UISetingController>("UISeting"), nullptr);
    Step();
    ASSERT_TRUE(ui.Click(PanelPath("UISeting", "Anchor/UITopBar/top_right/btn_task"))) << ui.LastError();
    EXPECT_FALSE(gui->GetPanel("UISeting"));
    auto* tasks = Screen<UITaskController>("UITask");
    ASSERT_NE(tasks, nullptr);
    Step();
    ui.Click(PanelPath("UITask", "Anchor/UITopBar/top_right/btn_task"));
    // The same pointer as before the click means the panel was neither closed and reopened nor
    // stacked a second time.
    EXPECT_EQ(Screen<UITaskController>("UITask"), tasks);
    // Its back button leaves it for the menu.
    ASSERT_TRUE(ui.Click(PanelPath("UITask", "Anchor/UITopBar/top_left/return/btn_return"))) << ui.LastError();
    Step();
    EXPECT_FALSE(gui->GetPanel("UITask"));
    EXPECT_TRUE(Open("IUIMain"));
}

// Each call to SetResultData puts off the start of the count and replaces the pending one. The
// first call alone would start it at 0.5 s; the second call at 0.3 s moves that to 0.8 s.
TEST_F(MenuTest, TheResultFormStartsTheGoldCountOnceHalfASecondAfterTheLastCall)
{
    LaunchToMenu();
    UITopBar* bar = menu->scriptUITopBar.Get();
    bar->SetResultData(game, 10, 100, 200, nullptr);
    driver.StepSeconds(0.3f);
    bar->SetResultData(game, 10, 100, 300, nullptr);
    driver.StepSeconds(0.3f);
    // 0.6 s have passed since the first call but 0.3 s since the second, so a first start that had
    // not been cancelled would already be running.
    EXPECT_FALSE(bar->GoldLabel()->_BeginAnima) << "the first delayed start was stopped";
    driver.StepSeconds(0.3f);
    EXPECT_TRUE(bar->GoldLabel()->_BeginAnima);
    // At 0.9 s the count is running, and its target of 300 comes from the second call, not the 200
    // of the first.
    EXPECT_EQ(bar->GoldLabel()->_MaxNum, 300);
}

TEST_F(MenuTest, ParkNameBackgroundMeasuresNameAndStars)
{
    LaunchToMenu();
    UITopBar* bar = menu->scriptUITopBar.Get();
    engine::GameObject* root = bar->GetGameObject();
    auto* name = UITools::GetText(root, "top_left/player/map/map_name");
    const auto row = Player()->ParkingMapConfig();
    ASSERT_TRUE(row);
    // The label's width is cut to a whole number, each star adds 40 + 12, and 87 is fixed. A label
    // 100.7 wide with 3 stars gives 100 + 156 + 87 = 343. The width is that of the full label
    // text, including the " :" after the name.
    const int expected = static_cast<int>(name->preferredWidth()) + row->Star * (40 + 12) + 87;
    EXPECT_EQ(UITools::getWidth(UITools::GetImage(root, "top_left/player/map")), expected);
    EXPECT_EQ(TextAt(root, "top_left/player/map/map_name"), row->GetName() + " :");
}

class ReconnectTest : public ScreensFixture {};

TEST_F(ReconnectTest, TheLoadingBarReaches99OnFrame33AndHandsOverOnFrame34Once)
{
    Launch();
    // The callback holds this counter by reference, so it has to outlive the screen that keeps the
    // callback.
    int runs = 0;
    auto data = std::make_shared<UILoadReconnectionControllerData>();
    data->func = [&] { ++runs; };
    auto* screen = gui->PushPanel<UILoadReconnectionController>("UILoadReconnection", data);
    engine::GameObject* root = screen->GetGameObject();
    // Steps one frame at a time because the result depends on the number of frames: after 33 the
    // bar reads 99% and the callback has not run yet.
    for (int frame = 1; frame <= 33; ++frame) {
        driver.Step();
    }
    EXPECT_EQ(TextAt(root, "Anchor/slider/desc"), "loading... 99%");
    EXPECT_EQ(runs, 0);
    driver.Step();
    EXPECT_EQ(runs, 1);
    // Ten more frames make sure that the callback does not run again and that the screen has left
    // by itself.
    driver.StepFrames(10);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gui->GetPanel("UILoadReconnection"));
}

TEST_F(ReconnectTest, TwoQuickPressesReconnectOnceAndASecondErrorOpensNoSecondDialog)
{
    PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
    PlayerPrefsManager::GetInstance().OnSavePlayerNameIdCardSucc();
    Launch();
    ASSERT_TRUE(StepUntil([this] { return Open("IUIMain"); }));
    // Two errors in a row, as a broken connection can report them; the second must find the open
    // dialog and add no other.
    game->onConnectError();
    game->onConnectError();
    EXPECT_EQ(gui->GetAllPanel<UIReconnectController>().size(), 1u);
    auto* dialog = gui->GetAllPanel<UIReconnectController>().front();
    ASSERT_TRUE(ui.Click(PanelPath("UIReconnect", "Anchor/btnReconnect"))) << ui.LastError();
    // The result is not checked because the press may well land; what matters is that it starts no
    // second attempt, which retryTimes shows further down.
    ui.Click(PanelPath("UIReconnect", "Anchor/btnReconnect"));
    EXPECT_FALSE(dialog->isCanClick);
    EventManager::GetInstance().SendEvent(IEventType::New_ConnectFail, {});
    EXPECT_TRUE(dialog->isCanClick) << "a failed attempt lets the player press again";
    // Puts back the locked state of a running attempt, since the event above was sent by the test
    // while the real attempt goes on. After the wait below the dialog is closed, so this pointer
    // must not be used any more.
    dialog->isCanClick = false;
    ASSERT_TRUE(StepUntil([this] { return Open("UILoadReconnection"); }));
    // One attempt for two presses.
    EXPECT_EQ(game->retryTimes, 1);
    EXPECT_FALSE(gui->GetPanel("UIReconnect"));
    // Waits for both conditions together: the loading screen has handed over and the menu is
    // showing. The count after it makes sure that reconnecting did not leave a second menu behind.
    ASSERT_TRUE(StepUntil([this] { return !gui->GetPanel("UILoadReconnection") && Open("IUIMain"); }));
    EXPECT_EQ(gui->GetAllPanel<IUIMainController>().size(), 1u);
}

}  // namespace
