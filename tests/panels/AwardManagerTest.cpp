/*
 * Checks when and in which order awards reach a screen that shows money. The fixture opens a
 * recording screen on the main menu's template; each test hands awards to the manager, steps
 * frames where a flight is expected, and compares the recorded item ids and the number of active
 * coin showers. An award is recorded when it is applied, so an id not yet in the record is still
 * in flight or waiting its turn. The tests cover the queue, the ways past it and the cases where
 * no coins can fly.
 */
#include "engine/Time.h"
#include "tests/panels/PanelManagerFixture.h"
#include "ui/screens/UIGetMoneyExController.h"

namespace {

// A screen with a gold and a diamond counter; it records the awards that reach it.
class MoneyPanel : public FullPanel, public IPanelMoneyTarget {
public:
    // The two counters differ in x, so the end point of a flight tells which one was asked for:
    // 10002 gives 200, 50. Any other id, such as 30001, returns false and zeroes the position.
    bool GetPosition(int itemId, engine::Vector3& position) override
    {
        if (itemId == 10001) {
            position = {100, 50, 0};
            return true;
        }
        if (itemId == 10002) {
            position = {200, 50, 0};
            return true;
        }
        position = {0, 0, 0};
        return false;
    }
    void ApplyAward(const GDAward& award) override { applied.push_back(award.ItemId); }
    // Item ids in the order they were applied. Counts are not kept, so an award of zero leaves the
    // same entry as one of a hundred.
    std::vector<int> applied;
};

std::shared_ptr<GDAward> Award(int id, int count)
{
    auto a = std::make_shared<GDAward>();
    a->ItemId = id;
    a->ItemCount = count;
    return a;
}

}  // namespace

class AwardManagerTest : public PanelManagerFixture {
protected:
    AwardManagerTest()
    {
        awards = std::make_unique<AwardManager>(game.get());
        // A money target of the test's own on the main menu's template.
        if (auto menu = LoadTemplate("IUIMain")) {
            // Register before the push: PushTest puts a blank template under a name that has none
            // yet.
            gui->RegisterTemplate("TestMoneyTarget", menu);
            target = PushTest<MoneyPanel>("TestMoneyTarget");
        }
    }
    // The time scale outlives the test. Restoring it here also covers a test that a failed ASSERT
    // ends early.
    ~AwardManagerTest() override { engine::Time::SetTimeScale(1.0f); }
    // A missing template fails the test by name instead of ending the test program.
    void SetUp() override
    {
        for (const char* name : {"IUIMain", "UIGetMoneyEx"}) {
            ASSERT_TRUE(gui->panelTemplates.count(name)) << "no template " << name << " in the content pack";
        }
        ASSERT_NE(target, nullptr) << "the money target did not open";
    }

    // Counts controllers whose own object is active, each bool adding 0 or 1. One that is in the
    // tree but switched off is not counted.
    int Showers() const
    {
        int n = 0;
        for (auto* t : container->GetGameObject()->GetComponentsInChildren<UIGetMoneyExController>()) {
            n += t->GetGameObject()->ActiveSelf();
        }
        return n;
    }

    MoneyPanel* target = nullptr;
};

TEST_F(AwardManagerTest, ShowersPlayOneAfterAnotherAndMoneyChangedGoesAtOnce)
{
    int moneyChanged = 0;
    auto token = EventManager::GetInstance().AddChangeFunc(
        [&](IEventType kind, const std::any&) { moneyChanged += kind == IEventType::MoneyChanged; });
    awards->ShowAwards({Award(10001, 100), Award(10002, 5)});
    // The callback holds a reference to a local, so it has to be gone before the test returns.
    EventManager::GetInstance().RemoveChangeFunc(token);
    // One event for the whole batch of two awards, raised inside the call before any frame runs.
    EXPECT_EQ(moneyChanged, 1);
    EXPECT_EQ(Showers(), 1);
    EXPECT_TRUE(target->applied.empty());
    // Each coin lands 1.0 to 1.2 s after its launch; 15 launches take at most about 0.4 s.
    ui.StepSeconds(0.9f);
    EXPECT_TRUE(target->applied.empty());
    ASSERT_TRUE(driver.StepUntil([&] { return !target->applied.empty(); }, 120));
    EXPECT_EQ(target->applied, std::vector<int>{10001});
    ASSERT_TRUE(driver.StepUntil([&] { return target->applied.size() == 2; }, 240));
    EXPECT_EQ(target->applied, (std::vector<int>{10001, 10002}));
    // The second award is recorded while its shower may still be up; one more frame lets it go.
    driver.Step();
    EXPECT_EQ(Showers(), 0);
}

TEST_F(AwardManagerTest, CarAwardAppliesAtOnceAndTheNextStarts)
{
    // No frame is stepped in this test, so whatever is recorded was applied inside the call
    // itself.
    awards->ShowAward(Award(30001, 1));
    EXPECT_EQ(target->applied, std::vector<int>{30001});
    awards->ShowAward(Award(10001, 0));  // nothing to fly
    EXPECT_EQ(target->applied, (std::vector<int>{30001, 10001}));
    awards->ShowAward(Award(10001, 10));
    // This shower can start only because the two awards before it have already left the queue.
    EXPECT_EQ(Showers(), 1);
}

TEST_F(AwardManagerTest, MissingCoinPanelDoesNotStallTheChain)
{
    // The coin panel can no longer open. Each award has to be applied all the same, or the ones
    // behind it would wait forever.
    gui->panelTemplates.erase("UIGetMoneyEx");
    awards->ShowAward(Award(10001, 100));
    awards->ShowAward(Award(10002, 5));
    awards->ShowAward(Award(30001, 1));
    EXPECT_EQ(target->applied, (std::vector<int>{10001, 10002, 30001}));
}

TEST_F(AwardManagerTest, ShowRewardNoPromiseRunsEverythingAtOnce)
{
    awards->ShowRewardNoPromise({Award(30001, 1), Award(10001, 50), Award(10002, 5)});
    EXPECT_EQ(target->applied, std::vector<int>{30001});
    // Unlike the queue, both money awards fly side by side; the car award was applied without a
    // flight.
    EXPECT_EQ(Showers(), 2);
    ASSERT_TRUE(driver.StepUntil([&] { return target->applied.size() == 3; }, 200));
}

TEST_F(AwardManagerTest, SetCostNeverFlies)
{
    awards->setCost({Award(10001, 100), Award(10002, 5)});
    EXPECT_EQ(target->applied, (std::vector<int>{10001, 10002}));
    EXPECT_EQ(Showers(), 0);
}

TEST_F(AwardManagerTest, ChainGoesOnAtTimeScaleZero)
{
    // Scaled time stands still from here, so the flights and the step to the next award must not
    // depend on it.
    engine::Time::SetTimeScale(0.0f);
    awards->ShowAwards({Award(10001, 100), Award(10002, 5)});
    ASSERT_TRUE(driver.StepUntil([&] { return target->applied.size() == 2; }, 400));
    EXPECT_EQ(target->applied, (std::vector<int>{10001, 10002}));
}

TEST_F(AwardManagerTest, CoinsFlyToTheCounterOrTheOriginWhenItIsHidden)
{
    // A blank full-scene screen (the race screen's template needs the race types) hides the
    // money target.
    ASSERT_TRUE(PushTest<FullPanel>("TestFullScreen"));
    awards->ShowAward(Award(10001, 100), {10, 10, 0});
    auto* shower = container->GetGameObject()->GetComponentInChildren<UIGetMoneyAnimItems>();
    ASSERT_NE(shower, nullptr);
    ASSERT_FALSE(shower->items.empty());
    // The counter for 10001 is at 100, 50, but its screen is hidden, so the coins head for the
    // origin.
    EXPECT_EQ(shower->items[0]->_move2, engine::Vector3(0, 0, 0));
    // The first award must land before the next can start its own shower. It is applied even
    // though its target is hidden.
    ASSERT_TRUE(driver.StepUntil([&] { return !target->applied.empty(); }, 200));
    gui->PopPanel();
    awards->ShowAward(Award(10002, 5));
    shower = container->GetGameObject()->GetComponentInChildren<UIGetMoneyAnimItems>();
    ASSERT_NE(shower, nullptr);
    EXPECT_EQ(shower->items[0]->_move2, engine::Vector3(200, 50, 0));
}
