// The challenge result with its roulette and the challenge log, through the UI against the
// in-process emulator: the dial's split, the spin to the server's outcome, the buttons and
// the closing countdown of each outcome, going home, the one re-spin for an advert, and
// the log's rows.

#include <gtest/gtest.h>

#include <random>

#include "ui/framework/GUIManager.h"
#include "main/GameComposition.h"
#include "app/ClientTools.h"
#include "app/RootModel.h"
#include "app/TimerManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeLog.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/RuleSupport.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiDriver.h"
#include "net/OrvanManager.h"
#include "net/messages/RespEndChallenge.h"
#include "park/RegisterParkTypes.h"
#include "park/UILogController.h"
#include "park/UILogItem.h"
#include "race/RaceResultData.h"
#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"
#include "race/StageAdverts.h"
#include "race/UIChallengeRaceWinController.h"
#include "race/UIStartController.h"
#include "race/UIPointer.h"
#include "race/UIZhuanPan.h"
#include "tests/support/BoundPaths.h"
#include "tests/race/RaceGameFixture.h"
#include "ui/framework/AwardManager.h"
#include "ui/screens/UIGetMoneyExController.h"
#include "ui/widgets/PlayerIcon.h"

namespace {

// Full path from the panel container, as the UI driver's clicks need it. The fixture's At helper
// starts at the panel object instead, so its paths begin below Anchor and leave this prefix out.
constexpr const char* Win = "PanelContainer/Panel<UIChallengeRaceWin>/Anchor/";

// Each sink installed in SetUp writes into a member here: tips, adverts, starts and homes. The
// tests drive the screen, step the game until something happens, and then compare these records.
class ChallengeResultTest : public race_test::RaceGameFixture {
protected:

    void SetUp() override
    {
        RaceGameFixture::SetUp();
        // This sink and the advert hook below capture the fixture and sit in static or shared
        // objects that outlive one test, so TearDown has to clear both.
        ClientTools::ShowTipsSink = [this](const std::string& t) { tips.push_back(t); };
        // Stands in for the advert player. It reads advertResult at the moment of the call, so a
        // test picks the outcome by setting that member before it clicks.
        StageAdverts::Instance().playAdVideo = [this](GameApplication*, const std::string& placement) {
            adverts.push_back(placement);
            return Orvan::Promise<AdVideoPlayResult>::Resolve(advertResult);
        };
        // The start screen the win screen opens as it goes, with the kind it was opened as.
        opens = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) {
            // The pointer form of any_cast gives null for a payload of another type, so events
            // that carry no string are passed over without an exception.
            const auto* name = std::any_cast<std::string>(&payload);
            if (kind == IEventType::PanelOpen && name && *name == "UIStart") {
                auto* start = dynamic_cast<UIStartController*>(gui->GetPanel("UIStart"));
                // A start screen that can't be found is still recorded, as unkown. A comparison
                // with a list holding one Pvp then fails visibly instead of showing an empty list.
                starts.push_back(start ? start->curUIType : UIStartType::unkown);
            }
        });
        // The config row belongs to a singleton, and the countdown test changes this value.
        // TearDown writes the saved one back so that later tests see the configured wait.
        savedWait = ConstValueDataProvider::GetInstance().BaseConfig()->ChallengeWaitClosedWinPanelTime;
    }
    void TearDown() override
    {
        ConstValueDataProvider::GetInstance().BaseConfig()->ChallengeWaitClosedWinPanelTime = savedWait;
        // The callback captures the fixture and reads gui, so it must be unregistered before the
        // fixture is destroyed.
        EventManager::GetInstance().RemoveChangeFunc(opens);
        StageAdverts::Instance().playAdVideo = nullptr;
        ClientTools::ShowTipsSink = nullptr;
    }

    std::string PlayerId() const { return Player()->Id; }

    // Turns a promise into a plain bool by stepping the game until it settles. While the optional
    // is empty the answer is pending. keep runs only on success, and both a refusal and a timeout
    // return false, the timeout also failing the test.
    template <typename P, typename K>
    bool AnswerWith(P promise, K keep)
    {
        std::optional<bool> ok;
        promise.Then(
            [&](const auto& answer) {
                keep(answer);
                ok = true;
            },
            [&](std::exception_ptr) { ok = false; });
        EXPECT_TRUE(StepUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }

    // Whether the first draw of a seed is lost with this loss share, as the emulator draws.
    static bool LostWith(uint32_t seed, float share)
    {
        std::mt19937 g(seed);
        return g() % 10000u < static_cast<uint32_t>(std::lround(share * 10000.0f));
    }

    // A won challenge race after `failed` lost rounds, its roulette drawn lost or won.
    struct Ended {
        std::shared_ptr<GDChallenge> challenge;
        std::shared_ptr<RespEndChallenge> result;
    };
    // Runs a whole challenge through the client's own requests: search, start, the lost rounds,
    // then the end reported as a win. The seed chosen before the start decides the roulette, and
    // the answer to the end request carries the outcome.
    Ended EndWith(int failed, bool lost)
    {
        Ended out;
        EXPECT_TRUE(logic->EditPlayer(PlayerId(), [](emulator::PlayerRecord& p) { p.gold = 100000; }));
        std::string address;
        EXPECT_TRUE(AnswerWith(Player()->RequestSearchChallengeTarget(),
                               [&](const auto& found) { address = found->ChallengeAddress; }));
        out.challenge = RuleSupport::FindEntity<GDChallenge>(address);
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // recorded and the half-filled struct goes back with a null result.
        if (!out.challenge) {
            ADD_FAILURE() << "no challenge mirrored";
            return out;
        }
        // Every lost round adds five points to a base of five: 0 failed gives 0.05, and 18 give
        // 0.95. A nineteenth would reach 1.0 and is held at 0.95, so a win always stays possible.
        const float share = std::clamp(0.05f * static_cast<float>(failed) + 0.05f, 0.05f, 0.95f);
        uint32_t seed = 1;
        // Tries seeds from 1 upwards until the first draw has the wanted outcome. The clamp leaves
        // both outcomes possible, so one is soon found. The choice holds only while nothing
        // between SetSeed and the end request draws from the same generator.
        while (LostWith(seed, share) != lost) {
            ++seed;
        }
        logic->Challenges().SetSeed(seed);
        // The cooldown is ended for the same id that the start request names on the next line, so
        // the two strings must stay equal.
        logic->Challenges().EndCooldown(PlayerId() + "-1");
        EXPECT_TRUE(AnswerWith(out.challenge->RequestStartChallenge(PlayerId() + "-1"), [](const auto&) {}));
        for (int i = 0; i < failed; ++i) {
            EXPECT_TRUE(AnswerWith(out.challenge->RequestNextRound(), [](const auto&) {}));
        }
        EXPECT_TRUE(AnswerWith(out.challenge->RequestEndChallenge(EMChallengeResult::Win),
                               [&](const auto& r) { out.result = r; }));
        // The rounds' statuses arrive before the answer; the loss share reads them.
        EXPECT_TRUE(StepUntil([&] { return std::fabs(out.challenge->GetLosePre(game) - share) < 1e-6f; }));
        return out;
    }

    // The challenge and result are shared with the screen, not copied. A test can therefore change
    // ended.result, close the panel and open it again to see the change.
    UIChallengeRaceWinController* Open(const Ended& e)
    {
        auto data = std::make_shared<UIChallengeRaceWinData>();
        data->curChallenge = e.challenge;
        data->result = e.result;
        data->homeFunc = [this] { ++homes; };
        // As the race screen opens it.
        EXPECT_TRUE(GUIManager::PushPanelOn(game, "UIChallengeRaceWin", data));
        return Screen();
    }
    // Null once the panel has closed, which is how the tests detect that the screen has gone.
    UIChallengeRaceWinController* Screen() const
    {
        return dynamic_cast<UIChallengeRaceWinController*>(gui->GetPanel("UIChallengeRaceWin"));
    }
    engine::GameObject* At(const std::string& path) const
    {
        IPanel* panel = gui->GetPanel("UIChallengeRaceWin");
        engine::Transform* t = panel ? panel->gameObject()->GetTransform()->Find("Anchor/" + path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    // Takes the parents into account: a button counts as hidden when its group is inactive. A
    // missing object also reads as not shown.
    bool Shown(const std::string& path) const
    {
        engine::GameObject* go = At(path);
        return go && go->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) const
    {
        auto* t = At(path) ? At(path)->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<missing>";
    }
    // Counts rows by their own active flag. Hidden rows stay in the list for reuse, so its size
    // can be larger than the number of entries on display.
    int ActiveRows(const std::vector<engine::Ref<engine::GameObject>>& rows) const
    {
        int n = 0;
        for (const auto& r : rows) {
            n += r.Get() && r->ActiveSelf();
        }
        return n;
    }
    // Waits for the opening clip to end and the pointer to stop.
    UIPointer* SpinToTheEnd(UIChallengeRaceWinController* screen)
    {
        UIPointer* pointer = screen->zhuanPan->Pointer();
        EXPECT_TRUE(StepUntil([&] { return pointer->IsSpinning(); }));
        EXPECT_TRUE(StepUntil([&] { return !pointer->IsSpinning(); }));
        return pointer;
    }
    static float PointerZ(UIPointer* p) { return p->GetTransform()->LocalEulerAngles().z; }
    // fmod keeps the sign of its argument, hence the added turn and the second fmod. For example
    // -171 becomes 189, and 378 becomes 18.
    static float Normal(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
    // Looks through all tips gathered so far, not just the latest. A test that wants to prove a
    // tip did not come again has to clear the list first.
    bool Tipped(const char* key) const { return std::find(tips.begin(), tips.end(), key) != tips.end(); }

    std::vector<std::string> tips, adverts;
    std::vector<UIStartType> starts;
    EventManager::Token opens{};
    AdVideoPlayResult advertResult = AdVideoPlayResult::Finished;
    int homes = 0;
    int32_t savedWait = 0;
};

TEST_F(ChallengeResultTest, TheTemplatesCarryEveryBoundChildAndTheClipsRaiseTheirEndEvents)
{
    auto check = [](engine::GameObject* root, std::span<const PanelPath> paths, const char* what) {
        ExpectBoundPaths(root, paths, what);
    };
    auto ended = EndWith(0, false);
    auto* win = Open(ended);
    check(win ? win->gameObject() : nullptr, UIChallengeRaceWinController::Paths(), "UIChallengeRaceWin");
    ASSERT_TRUE(win->animation && win->zhuanPan && win->zhuanPan->Pointer() && win->zhuanPan->loseImg &&
                win->zhuanPan->winRewardLab && win->zhuanPan->loseRewardLab && win->zhuanPan->winTrans &&
                win->zhuanPan->loserans);
    // The screen moves on through these events, so each must be the last in its clip and lie
    // exactly at its length. The spin tests wait for victory_04 after a won spin and victory_02
    // after a lost one.
    const std::pair<const char*, const char*> clips[] = {
        {"victory_01", "PlayAnim1End"}, {"victory_02", "PlayAnim2End"}, {"victory_04", "PlayAnim4End"}};
    for (const auto& [clip, event] : clips) {
        SCOPED_TRACE(clip);
        const auto* c = win->animation->FindClip(clip);
        ASSERT_TRUE(c);
        ASSERT_FALSE(c->events.empty());
        EXPECT_EQ(c->events.back().name, event);
        EXPECT_FLOAT_EQ(c->events.back().time, c->length);
    }
    gui->ClosePanel("UIChallengeRaceWin");

    auto* log = gui->PushPanel<UILogController>("UILog");
    check(log ? log->gameObject() : nullptr, UILogController::Paths(), "UILog");
    check(log->item.Get(), UILogItem::Paths(), "UILog row");
    EXPECT_TRUE(log->scriptUITopBar);
}

TEST_F(ChallengeResultTest, TheLossShareSizesTheLoseSectorAndTurnsTheLabelsToTheirSectors)
{
    struct Case {
        int failed;
        float share;
        float loseAngle;
    };
    // The two ends of the clamp. The lose sector takes its share of the full circle: 0.05 of 360
    // is 18 degrees, and 0.95 is 342.
    for (const Case& k : {Case{0, 0.05f, 18.0f}, Case{18, 0.95f, 342.0f}}) {
        SCOPED_TRACE(k.failed);
        auto* screen = Open(EndWith(k.failed, false));
        ASSERT_TRUE(screen);
        UIZhuanPan* pan = screen->zhuanPan.Get();
        EXPECT_NEAR(pan->loseAngle, k.loseAngle, 1e-3f);
        EXPECT_NEAR(pan->loseImg->fillAmount(), k.share, 1e-6f);
        EXPECT_EQ(pan->winRewardLab->text(), std::to_string(screen->respEndChallenge->MaxAwardGold));
        // Half the win sector, so the label sits in its middle. At a share of 0.05 the win sector
        // spans 342 degrees and its middle is 171; half a turn further, 351 is the middle of the
        // lose sector from 342 to 360. The parent of each label is turned by the opposite angle.
        const float winAngle = 180.0f * (1.0f - k.share);
        EXPECT_NEAR(pan->winTrans->LocalEulerAngles().z, Normal(winAngle), 1e-2f);
        EXPECT_NEAR(Normal(pan->winRewardLab->GetTransform()->Parent()->LocalEulerAngles().z), Normal(-winAngle), 1e-2f);
        EXPECT_NEAR(pan->loserans->LocalEulerAngles().z, Normal(winAngle + 180.0f), 1e-2f);
        EXPECT_NEAR(Normal(pan->loseRewardLab->GetTransform()->Parent()->LocalEulerAngles().z),
                    Normal(-winAngle - 180.0f), 1e-2f);
        gui->ClosePanel("UIChallengeRaceWin");
    }
}

TEST_F(ChallengeResultTest, AWonSpinLandsInTheWinSectorShowsHomeAndItsCountdownGoesHomeWithTenGold)
{
    // Shortens the countdown to three seconds. It has to be set before the screen opens.
    ConstValueDataProvider::GetInstance().BaseConfig()->ChallengeWaitClosedWinPanelTime = 3;
    auto ended = EndWith(0, false);
    ASSERT_TRUE(ended.result && ended.result->clientIsWin());
    auto* screen = Open(ended);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Shown("btns1"));
    EXPECT_FALSE(Shown("btns2"));
    EXPECT_TRUE(Shown("time"));
    EXPECT_TRUE(TimerManager::GetInstance()->GetTimerCounter(screen->TimerKey()));

    UIPointer* pointer = SpinToTheEnd(screen);
    // What remains of the final angle after targetAngle and two full turns. With no lost rounds
    // the lose sector is 18 degrees wide, so a win has to stop between 18 and 360 and a loss
    // between 0 and 18.
    const float past = pointer->finalAngle - pointer->targetAngle - 720.0f;
    EXPECT_GE(past, 18.0f);
    EXPECT_LE(past, 360.0f);
    EXPECT_NEAR(pointer->tmpAngle, pointer->finalAngle, UIPointer::EndTolerance);
    // The pointer turns the negative way: its z rotation is minus the travelled angle, brought
    // into 0..360 for the comparison.
    EXPECT_NEAR(PointerZ(pointer), Normal(-pointer->tmpAngle), 1e-2f);
    // A second later the win clip plays.
    ASSERT_TRUE(StepUntil([&] { return screen->animation->IsPlaying("victory_04"); }));

    // The countdown shows its seconds, then acts as the lost spin's home button.
    auto shows = [&](int seconds) {
        return TextAt("time") == TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("Txt_UIChallengeWin_ClosedDesc"),
                                                    ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(seconds * 1000)));
    };
    // Any of the three texts will do, since stepping by frames doesn't fix which second is on
    // display when the test looks.
    ASSERT_TRUE(StepUntil([&] { return shows(1) || shows(2) || shows(3); }));
    // Read now, because the button goes away with the screen. Afterwards the coins are compared
    // with this position.
    const engine::Vector3 from = At("btns2/btnHome2")->GetTransform()->Position();
    ASSERT_TRUE(StepUntil([&] { return Screen() == nullptr; }, 15.0));
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(starts, std::vector<UIStartType>{UIStartType::Pvp});
    EXPECT_FALSE(Root().currentRace);
    IPanel* shower = gui->GetPanel("UIGetMoneyEx");
    ASSERT_TRUE(shower);
    bool fromButton = false;
    // Inactive coins are included in the search. One coin within 0.01 of the saved position is
    // enough to show that they start from btnHome2, although the won screen shows btns1.
    for (auto* coin : shower->gameObject()->GetComponentsInChildren<UIGetMoneyAnimItem>(true)) {
        fromButton = fromButton || glm::distance(coin->GetTransform()->Position(), from) < 0.01f;
    }
    EXPECT_TRUE(fromButton);
}

TEST_F(ChallengeResultTest, ALostSpinOffersOneRespinForAnAdvertAndNoCountdown)
{
    auto ended = EndWith(0, true);
    ASSERT_TRUE(ended.result && !ended.result->clientIsWin());
    auto* screen = Open(ended);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Shown("btns1"));
    EXPECT_TRUE(Shown("btns2"));
    EXPECT_FALSE(Shown("time"));
    EXPECT_FALSE(TimerManager::GetInstance()->GetTimerCounter(screen->TimerKey()));
    UIPointer* pointer = SpinToTheEnd(screen);
    const float past = pointer->finalAngle - pointer->targetAngle - 720.0f;
    EXPECT_GE(past, 0.0f);
    EXPECT_LE(past, 18.0f);
    ASSERT_TRUE(StepUntil([&] { return screen->animation->IsPlaying("victory_02"); }));
    // The lose clip's end opens the challenge tutorial's last step, once per showing.
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIGuide") != nullptr; }));
    // Closed here so that the check after the re-spin can tell whether the guide was opened a
    // second time.
    gui->ClosePanel("UIGuide");

    // A cancelled advert only tells so.
    advertResult = AdVideoPlayResult::Cancalled;
    ASSERT_TRUE(ui.Click(std::string(Win) + "btns2/btnAgain")) << ui.LastError();
    ASSERT_TRUE(StepUntil([&] { return Tipped("Txt_Tips_ad_1"); }));
    EXPECT_FALSE(screen->isWaitMes);

    advertResult = AdVideoPlayResult::Finished;
    ASSERT_TRUE(ui.Click(std::string(Win) + "btns2/btnAgain")) << ui.LastError();
    // The cancelled advert is recorded too, so two entries mean that each click played one.
    EXPECT_EQ(adverts, (std::vector<std::string>{"video_challengeRace", "video_challengeRace"}));
    ASSERT_TRUE(StepUntil([&] { return Shown("btns1"); }));
    EXPECT_FALSE(Shown("btns2"));
    // The flag stays set after a successful re-spin, and this is what blocks another one. The
    // cancelled advert above left it unset, which is why the second click was accepted.
    EXPECT_TRUE(screen->isWaitMes);
    EXPECT_FALSE(Shown("time"));
    // The buttons are now those of a win, but unlike a screen opened on a won result this one
    // starts no countdown.
    EXPECT_FALSE(TimerManager::GetInstance()->GetTimerCounter(screen->TimerKey()));
    // The re-spin plays the opening clip again; its end spins to the new outcome and the
    // win clip follows whatever that is.
    SpinToTheEnd(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->animation->IsPlaying("victory_04"); }));
    // The guide opened at the end of the lose clip, so this clip must finish and a little time
    // pass before its absence means anything.
    ASSERT_TRUE(StepUntil([&] { return !screen->animation->IsPlaying(); }));
    Settle(0.1);
    EXPECT_FALSE(gui->GetPanel("UIGuide"));

    // One re-spin per showing.
    screen->OnAgainClick();
    EXPECT_TRUE(Tipped("Txt_Tips_WaitServerMes"));
    EXPECT_EQ(adverts.size(), 2u);
    Settle();
    EXPECT_FALSE(Tipped("Txt_Tips_PleaseTryAgain"));

    ASSERT_TRUE(ui.Click(std::string(Win) + "btns1/btnHome")) << ui.LastError();
    EXPECT_FALSE(Screen());
    EXPECT_FALSE(gui->GetPanel("UIChallengeRace"));
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(starts, std::vector<UIStartType>{UIStartType::Pvp});
}

TEST_F(ChallengeResultTest, ARefusedRespinTellsToTryAgainAndAllowsAnother)
{
    // The server rerolls only a lost draw: after a won one it refuses.
    auto* screen = Open(EndWith(0, false));
    ASSERT_TRUE(screen);
    // Called directly, as a won screen doesn't show this button. The advert plays before the
    // server is asked, so the refusal comes after a finished advert.
    screen->OnAgainClick();
    ASSERT_TRUE(StepUntil([&] { return Tipped("Txt_Tips_PleaseTryAgain"); }));
    EXPECT_FALSE(screen->isWaitMes);
    // The won screen opened with its countdown running. Asking for a re-spin has stopped it, and
    // the refusal doesn't start it again.
    EXPECT_FALSE(TimerManager::GetInstance()->GetTimerCounter(screen->TimerKey()));
    EXPECT_FALSE(Shown("time"));
    // Emptied so that the next check sees only tips from the second call. That call gets past the
    // cleared flag and plays a second advert, which the count of two confirms.
    tips.clear();
    screen->OnAgainClick();
    EXPECT_FALSE(Tipped("Txt_Tips_WaitServerMes"));
    EXPECT_EQ(adverts.size(), 2u);
}

TEST_F(ChallengeResultTest, TheRewardPanelListsEachBuffAwardAndTheirSum)
{
    auto ended = EndWith(0, false);
    auto* screen = Open(ended);
    ASSERT_TRUE(screen);
    // The base award has its own label and is not part of the buff sum. With a single buff of 5,
    // the row reads +5 and the sum reads 5 without a sign.
    EXPECT_EQ(TextAt("reward/labReward"), std::to_string(ended.result->BaseAward));
    ASSERT_EQ(ActiveRows(screen->items), 1);  // the first car's buff
    EXPECT_EQ(screen->items[0]->GetTransform()->Find("text")->GetGameObject()->GetComponent<engine::Text>()->text(), "+5");
    EXPECT_EQ(TextAt("reward/labAddReward"), "5");
    gui->ClosePanel("UIChallengeRaceWin");

    // Null stands for no buff awards at all. The reopened screen must show no row, keep the
    // template row hidden and write 0 as the sum.
    ended.result->BuffAwards = nullptr;
    screen = Open(ended);
    ASSERT_TRUE(screen);
    EXPECT_EQ(ActiveRows(screen->items), 0);
    EXPECT_FALSE(Shown("reward/grid/item"));
    EXPECT_EQ(TextAt("reward/labAddReward"), "0");
}

// Adds entries on the emulator's side and reads the rows the log builds from the player's mirrored
// map. It inherits the fixture only; the tests of the base class are not run again under this one.
class ChallengeLogTest : public ChallengeResultTest {
protected:
    void AddLog(const std::string& id, int64_t gold, const std::string& name = "Rival")
    {
        emulator::ChallengeLogEntry entry;
        entry.challengeId = id;
        entry.challengerId = "rival-" + id;
        entry.challengerName = name;
        entry.challengerImg = "head_" + id;
        entry.gotGold = gold;
        ASSERT_TRUE(logic->Challenges().AddChallengeLog(PlayerId(), entry));
    }
    // Treats an absent map as zero entries, so the tests can poll it while the entries are still
    // on their way from the emulator.
    size_t Logs() const { return Player()->ChallangeLogs ? Player()->ChallangeLogs->size() : 0u; }
    UILogController* Log() const { return dynamic_cast<UILogController*>(gui->GetPanel("UILog")); }
    static std::string Amount(UILogController* log, size_t row)
    {
        return log->items[row]->GetComponent<UILogItem>()->rewardNum->text();
    }
};

TEST_F(ChallengeLogTest, NoEntriesShowOnlyTheEmptyNotice)
{
    gui->PushPanel("UILog", std::make_shared<UILogData>());
    UILogController* log = Log();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->rectNull->ActiveSelf());
    EXPECT_EQ(ActiveRows(log->items), 0);
    // The row template itself must stay inactive, or an empty log would show one blank row.
    EXPECT_FALSE(log->item->ActiveSelf());
}

TEST_F(ChallengeLogTest, RowsShowTheGoldWonOrLostInItsColourWithTheChallengersName)
{
    AddLog("a", 250);
    AddLog("b", -250);
    AddLog("c", 0);
    // Entries are added on the server's side and reach the client only as the game steps, so the
    // log is opened after all three have arrived.
    ASSERT_TRUE(StepUntil([&] { return Logs() == 3; }));
    gui->PushPanel("UILog", std::make_shared<UILogData>());
    UILogController* log = Log();
    ASSERT_TRUE(log);
    EXPECT_FALSE(log->rectNull->ActiveSelf());
    ASSERT_EQ(ActiveRows(log->items), 3);
    // Rows follow the order in which the entries were added. A gain carries a plus sign and its
    // colour, a loss the minus of the number itself and another colour, and zero has neither sign
    // nor colour.
    EXPECT_EQ(Amount(log, 0), "<color=#90EF37>+250</color>");
    EXPECT_EQ(Amount(log, 1), "<color=#FF6205>-250</color>");
    EXPECT_EQ(Amount(log, 2), "0");
    auto* row = log->items[0]->GetComponent<UILogItem>();
    EXPECT_EQ(row->labPlayerName->text(), "Rival");
    EXPECT_EQ(row->playerIcon->addrIcon, "head_a");
    EXPECT_EQ(row->labDesc->text(), TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("Txt_UILog_ItemDesc"),
                                                       row->info->Times, row->info->LostGold));
    gui->ClosePanel("UILog");

    // A challenger whose profile never arrived: no name, the default avatar.
    auto stranger = std::make_shared<GDChallengeLog>();
    stranger->ChallengerUserInfo = "GDUserInfo#nobody@GameSpace#1";
    stranger->GotGold = 7;
    // Put straight into the client's map, past the emulator, with a reference to a user that was
    // never sent. It comes after the three earlier entries and so becomes row 3.
    Player()->ChallangeLogs->Put("stranger", stranger);
    gui->PushPanel("UILog", std::make_shared<UILogData>());
    log = Log();
    ASSERT_TRUE(log);
    ASSERT_EQ(ActiveRows(log->items), 4);
    row = log->items[3]->GetComponent<UILogItem>();
    EXPECT_EQ(row->labPlayerName->text(), "");
    EXPECT_EQ(row->playerIcon->addrIcon, "");
    EXPECT_EQ(Amount(log, 3), "<color=#90EF37>+7</color>");
}

TEST_F(ChallengeLogTest, ReopenedWithFewerEntriesReusesItsRowsAndItsOwnTabDoesNothing)
{
    for (int i = 0; i < 10; ++i) {
        AddLog("e" + std::to_string(i), 10 * (i + 1));
    }
    ASSERT_TRUE(StepUntil([&] { return Logs() == 10; }));
    gui->PushPanel("UILog", std::make_shared<UILogData>());
    UILogController* log = Log();
    ASSERT_TRUE(log);
    ASSERT_EQ(ActiveRows(log->items), 10);

    // The log tab of the log's own bar neither reopens nor stacks it.
    ui.Click("PanelContainer/Panel<UILog>/Anchor/UITopBar/top_right/btn_log");
    Settle(0.1);
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(gui->GetAllPanel<UILogController>().size(), 1u);

    // Five entries left: the same five rows show again, the other five stay hidden.
    auto fewer = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDChallengeLog>>>();
    int n = 0;
    for (const auto& [key, entry] : *Player()->ChallangeLogs) {
        // Keeps the first five in map order, e0 to e4. The entries themselves are shared with the
        // old map; only the map is replaced.
        if (n++ < 5) fewer->Put(key, entry);
    }
    Player()->ChallangeLogs = fewer;
    std::vector<engine::GameObject*> before;
    // Remembers the row objects by address, so that the checks below can tell reuse from rows that
    // were destroyed and built anew.
    for (const auto& r : log->items) before.push_back(r.Get());
    // Shows the same open panel again instead of pushing a new one, so the ten rows already built
    // are still in its list.
    log->OnShow(game, std::make_shared<UILogData>());
    ASSERT_EQ(log->items.size(), 10u);
    EXPECT_EQ(ActiveRows(log->items), 5);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(log->items[i].Get(), before[i]);
        EXPECT_EQ(log->items[i]->ActiveSelf(), i < 5);
    }
    // Row 4 is entry e4, whose gold is 10 * (4 + 1) = 50, so the last reused row shows the right
    // entry.
    EXPECT_EQ(Amount(log, 4), "<color=#90EF37>+50</color>");
}

}  // namespace
