// The task, achievement and shop screens as a player uses them, against the emulator's
// game logic over the real network stack.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/TimerManager.h"
#include "cars/UIAchievementCompleteController.h"
#include "cars/UIAchievementController.h"
#include "cars/UIAchievementItem.h"
#include "cars/UIShopController.h"
#include "cars/UIShopItem.h"
#include "cars/UITaskCompleteController.h"
#include "cars/UITaskController.h"
#include "cars/UITaskItem.h"
#include "data/config/ChengJiuDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TaskDataProvider.h"
#include "data/entities/GDAchievement.h"
#include "net/messages/EMRaceResult.h"
#include "net/messages/RespEndRaceAtlas.h"
#include "data/entities/GDDailyTask.h"
#include "data/entities/GDPlayer.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiDriver.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"
#include "tests/cars/CarGameFixture.h"
#include "tests/support/TempDataFolder.h"
#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/GameLogic.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"

namespace {

using cars_test::Shown;
using cars_test::Str;

// The atlas hands out copies of its sprites, named after the original.
std::string SpriteOf(const engine::Image* image)
{
    // A missing image or an image without a sprite gives an empty name, which fails a comparison
    // instead of crashing the test.
    std::string name = image && image->sprite ? image->sprite->Name() : "";
    const std::string clone = "(Clone)";
    // The suffix is cut only from the very end and never leaves an empty name:
    // "quest_pic_g(Clone)" has 18 characters, the last 7 match, and the first 11 remain.
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) {
        name.resize(name.size() - clone.size());
    }
    return name;
}

// The car fixture's game; these screens' templates load through the asset system.
class ProgressionScreensTest : public cars_test::CarGameFixture {
protected:
    // Keeps the game stepping for a stretch of real time, for checks that something does not
    // happen. The limit is 5 seconds longer than the wait, so the clock condition ends it and not
    // the timeout.
    void StepFor(double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        StepUntil([&] { return std::chrono::steady_clock::now() >= end; }, seconds + 5);
    }

    std::shared_ptr<GDDailyTask> Task(int32_t id) const { return game->gameData->GetGDDailyTaskById(id); }

    template <typename C>
    std::vector<C*> Rows(const std::vector<engine::Ref<engine::GameObject>>& items) const
    {
        // Inactive and empty entries are skipped, and the order of items is kept because the tests
        // compare it with the expected sorting.
        std::vector<C*> rows;
        for (const auto& r : items) {
            if (r && r->ActiveSelf()) {
                rows.push_back(r->GetComponent<C>());
            }
        }
        return rows;
    }

    std::string Title(IPanel* panel) const
    {
        // A template without this title gives an empty string, which then fails the comparison
        // with the expected text.
        auto* t = panel->gameObject()->GetTransform()->Find("Anchor/UITopBar/top_left/return/title");
        return t ? t->GetGameObject()->GetComponent<engine::Text>()->text() : "";
    }

    // Waits until the player's task mirror shows the progress.
    bool TaskProgress(int32_t id, int64_t progress, bool got = false)
    {
        // Both values must match exactly, so waiting for a claimed task needs got set to true;
        // with the default the wait would run out once the task is taken.
        return StepUntil([&] {
            auto t = Task(id);
            return t && t->Progress == progress && t->IsGot == got;
        });
    }
};

TEST_F(ProgressionScreensTest, ANewPlayerHasEveryTaskAchievementAndShopItemAtProgressZero)
{
    ASSERT_TRUE(started);
    auto player = Player();
    ASSERT_TRUE(player->DailyTasks && player->Achievements && player->ShopItems);
    // The 8 tasks are the five daily ones, 101 to 105, and three weekly ones; the tab test below
    // lists them separately.
    EXPECT_EQ(player->DailyTasks->size(), 8u);
    EXPECT_EQ(player->Achievements->size(), 5u);
    EXPECT_EQ(player->ShopItems->size(), 7u);
    for (const auto& [id, task] : *player->DailyTasks) {
        EXPECT_EQ(task->Progress, 0) << id;
        EXPECT_FALSE(task->IsGot) << id;
    }
    // Nothing is finished at progress 0, so there is nothing to claim and no red dot.
    EXPECT_FALSE(game->gameData->ShowTaskRedByType(1));
}

TEST_F(ProgressionScreensTest, TheTaskTabsListClaimableFirstAndTheWeeklyTabHasItsTitleAndLine)
{
    ASSERT_TRUE(started);
    // 101 claimed, 105 in progress, 104 and 102 claimable.
    logic->Tasks().SetTaskProgress(Address(), 101, 3);
    logic->Tasks().SetTaskGot(Address(), 101, true);
    logic->Tasks().SetTaskProgress(Address(), 105, 10);
    logic->Tasks().SetTaskProgress(Address(), 104, 1);
    logic->Tasks().SetTaskProgress(Address(), 102, 1);
    // 102 is the last edit sent, so its arrival is the sign that the earlier ones are in the
    // mirror too.
    ASSERT_TRUE(TaskProgress(102, 1));

    auto* screen = gui->PushPanel<UITaskController>("UITask");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curTaskType, TaskType::Day);
    EXPECT_EQ(Title(screen), Str("Txt_UITask_Btn1"));
    std::vector<int32_t> order;
    for (auto* row : Rows<UITaskItem>(screen->items)) {
        order.push_back(row->info->TemplateId);
    }
    // Claimable rows come first (102, 104), then those in progress (103 at 0, 105 at 10), then the
    // claimed 101; inside the first two groups the ids ascend.
    EXPECT_EQ(order, (std::vector<int32_t>{102, 104, 103, 105, 101}));
    auto rows = Rows<UITaskItem>(screen->items);
    // Rows 0, 3 and 4 stand for the three states, claimable 102, unfinished 105 and claimed 101,
    // and each state has its own button.
    EXPECT_TRUE(Shown(rows[0]->btnGetReawrd));
    EXPECT_FALSE(Shown(rows[0]->btnNoCanGet));
    EXPECT_TRUE(Shown(rows[3]->btnNoCanGet));
    EXPECT_TRUE(Shown(rows[4]->btnGetComplete));
    EXPECT_FALSE(Shown(rows[4]->btnGetReawrd));
    EXPECT_EQ(SpriteOf(rows[0]->imgLine), "quest_pic_g");
    EXPECT_TRUE(Shown(screen->btnDayRed));
    // No weekly task was given progress, so the weekly dot stays off while the daily one is lit.
    EXPECT_FALSE(Shown(screen->btnWeekRed));

    // The current tab is not rebuilt; the weekly one is, with its title and line.
    const int rebuilds = screen->rebuilds;
    screen->btnDay->Set(true);
    EXPECT_EQ(screen->rebuilds, rebuilds);
    screen->btnWeek->Set(true);
    EXPECT_EQ(screen->rebuilds, rebuilds + 1);
    EXPECT_EQ(Title(screen), Str("Txt_UITask_Btn2"));
    // The rows are collected again because the rebuild may have replaced or reused the ones
    // gathered for the daily tab.
    rows = Rows<UITaskItem>(screen->items);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(SpriteOf(rows[0]->imgLine), "quest_pic_y");
    gui->ClosePanel(screen);

    // Data passed with the panel chooses the opening tab; without it the screen opened on the
    // daily one above.
    auto week = std::make_shared<UITaskData>();
    week->type = TaskType::Week;
    screen = gui->PushPanel<UITaskController>("UITask", week);
    EXPECT_EQ(screen->curTaskType, TaskType::Week);
    EXPECT_EQ(Title(screen), Str("Txt_UITask_Btn2"));
}

TEST_F(ProgressionScreensTest, ATaskClaimPaysOncePlainTwiceDoubledAndARejectedOneStaysClaimable)
{
    ASSERT_TRUE(started);
    logic->Tasks().SetTaskProgress(Address(), 101, 3);  // 100 gold
    logic->Tasks().SetTaskProgress(Address(), 104, 1);  // 150 gold
    logic->Tasks().SetTaskProgress(Address(), 102, 1);  // 2 diamonds
    ASSERT_TRUE(TaskProgress(102, 1));
    auto* screen = gui->PushPanel<UITaskController>("UITask");
    std::vector<std::string> claimed;
    // Records the task id carried by each claim event, so the test can tell a successful claim
    // from a refused one. The handler refers to a local, so it has to be removed before the test
    // ends.
    auto token = EventManager::GetInstance().AddChangeFunc([&](IEventType kind, const std::any& payload) {
        if (kind == IEventType::TaskGetRewardSucc) {
            claimed.push_back(std::any_cast<std::string>(payload));
        }
    });
    // Looks the row up afresh on every call, since a claim changes the sorting and a row kept from
    // before might show another task. Returns null when the task has no active row.
    auto rowOf = [&](int32_t id) -> UITaskItem* {
        for (auto* row : Rows<UITaskItem>(screen->items)) {
            if (row->info->TemplateId == id) {
                return row;
            }
        }
        return nullptr;
    };
    const size_t before = server.Stats().requests;
    const int64_t gold = Player()->Gold;
    const int64_t diamond = Player()->Diamond;

    // Closing the question claims nothing.
    rowOf(101)->OnBtnGetRewardClick();
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIConfirm>/Anchor/btn_closed")) << ui.LastError();
    // No change is expected, so there is no condition to wait for; the short wait gives a stray
    // request time to reach the server's counter.
    StepFor(0.2);
    EXPECT_EQ(server.Stats().requests, before);
    EXPECT_FALSE(Task(101)->IsGot);

    // Plain: once.
    rowOf(101)->OnBtnGetRewardClick();
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIConfirm>/Anchor/btn_cancel")) << ui.LastError();
    // Waits for the mirror to show the task as taken, which the payment check after it relies on.
    ASSERT_TRUE(TaskProgress(101, 3, true));
    EXPECT_EQ(Player()->Gold, gold + 100);
    // The event is waited for separately, because the mirror's update and the event need not fall
    // in the same step.
    ASSERT_TRUE(StepUntil([&] { return claimed.size() == 1; }));
    EXPECT_TRUE(Shown(rowOf(101)->btnGetComplete));

    // Doubled after the advert: twice.
    rowOf(104)->OnBtnGetRewardClick();
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIConfirm>/Anchor/btn_confirm")) << ui.LastError();
    ASSERT_TRUE(TaskProgress(104, 1, true));
    // The plain claim paid 100 and the doubled one twice 150, so the total is 400 above the start.
    EXPECT_EQ(Player()->Gold, gold + 400);
    EXPECT_TRUE(Shown(screen->btnDayRed));  // 102 is still claimable

    // Rejected: the row stays claimable.
    server.FailRoute(Address() + ".GetTaskAward", 20001, "refused");
    rowOf(102)->OnBtnGetRewardClick();
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIConfirm>/Anchor/btn_cancel")) << ui.LastError();
    // A refusal leaves the mirror as it was, so a fixed wait stands in for a condition.
    StepFor(0.3);
    EXPECT_FALSE(Task(102)->IsGot);
    EXPECT_TRUE(Shown(rowOf(102)->btnGetReawrd));
    EXPECT_EQ(Player()->Diamond, diamond);
    // The two entries come from 101 and 104; the refused claim of 102 sent no event.
    EXPECT_EQ(claimed.size(), 2u);

    // The red dot follows a claim made elsewhere.
    logic->Tasks().SetTaskGot(Address(), 102, true);
    ASSERT_TRUE(TaskProgress(102, 1, true));
    // The claim was made on the server and not through this screen, so the test sends the event
    // itself to make the screen look at the dot again. With 101, 104 and 102 taken, nothing
    // claimable is left.
    EventManager::GetInstance().SendEvent(IEventType::TaskGetRewardSucc, std::any(std::string("102")));
    EXPECT_FALSE(Shown(screen->btnDayRed));
    EventManager::GetInstance().RemoveChangeFunc(token);
}

TEST_F(ProgressionScreensTest, TheServerRefusesAnUnfinishedOrTakenTaskAndNotifiesAFinishedOne)
{
    ASSERT_TRUE(started);
    int finished = 0;
    const int64_t gold = Player()->Gold;
    Player()->OnFinishTaskNotify.Add([&](const std::shared_ptr<NotifyFinishTask>&) { ++finished; });
    auto unfinished = Player()->RequestGetTaskAward("101", EMAdBonusType::None);
    // Waits for the promise to settle either way, so the check that follows tells a rejection from
    // a missing answer.
    ASSERT_TRUE(StepUntil([&] { return !unfinished.IsPending(); }));
    EXPECT_TRUE(unfinished.IsRejected());
    // Progress goes through 2, 3 and 4 with a target of 3. The step from 2 to 3 finishes the task
    // and sends the one notification; going on to 4 must not send another.
    logic->Tasks().SetTaskProgress(Address(), 101, 2);
    logic->Tasks().SetTaskProgress(Address(), 101, 3);
    logic->Tasks().SetTaskProgress(Address(), 101, 4);
    ASSERT_TRUE(TaskProgress(101, 4));
    EXPECT_EQ(finished, 1);
    auto first = Player()->RequestGetTaskAward("101", EMAdBonusType::None);
    ASSERT_TRUE(StepUntil([&] { return !first.IsPending(); }));
    EXPECT_TRUE(first.IsResolved());
    auto again = Player()->RequestGetTaskAward("101", EMAdBonusType::None);
    ASSERT_TRUE(StepUntil([&] { return !again.IsPending(); }));
    EXPECT_TRUE(again.IsRejected());
    // Three requests were made and one was accepted, so 100 gold is paid once.
    EXPECT_EQ(Player()->Gold, gold + 100);
}

TEST_F(ProgressionScreensTest, ThePopupsPlayComeThenStandAndCloseHalfASecondLaterOrOnABackdropTap)
{
    ASSERT_TRUE(started);
    int closed = 0;
    auto data = std::make_shared<UITaskCompleteData>();
    data->data = TaskDataProvider::GetInstance().GetDataById(201);
    // Counts the callbacks, so that a popup that reports its closing twice would be noticed as
    // well as one that never does.
    data->closedFunc = [&] { ++closed; };
    auto* popup = gui->PushPanel<UITaskCompleteController>("UITaskComplete", data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SpriteOf(popup->imageBg), "quest_bot_finish_02");
    auto* spine = popup->effect.Spine();
    ASSERT_NE(spine, nullptr);
    // The popup plays on track 1, so that is the track to read; the assertion also guards against
    // reading an entry that isn't there.
    ASSERT_TRUE(spine->AnimationState.GetCurrent(1));
    EXPECT_EQ(spine->AnimationState.GetCurrent(1)->AnimationName(), "come");
    ASSERT_TRUE(StepUntil([&] {
        auto e = spine->AnimationState.GetCurrent(1);
        return e && e->AnimationName() == "stand";
    }));
    // The popup must still be open when "stand" begins, since the delay before closing runs after
    // "come" has ended.
    EXPECT_NE(gui->GetPanel("UITaskComplete"), nullptr);
    // The closing may take up to 2 seconds here, so the test checks that it happens, not its exact
    // length.
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UITaskComplete") == nullptr; }, 2.0));
    StepFor(0.1);
    EXPECT_EQ(closed, 1);

    auto early = std::make_shared<UIAchievementCompleteData>();
    early->data = ChengJiuDataProvider::GetInstance().GetDataById(1);
    early->closedFunc = [&] { ++closed; };
    ASSERT_NE(gui->PushPanel<UIAchievementCompleteController>("UIAchievementComplete", early), nullptr);
    // The backdrop, beside the popup.
    ASSERT_EQ(ui.HitAt({40.0f, 40.0f}), ui.Find("Canvas/PanelContainer/Panel<UIMask>/Anchor/mask"));
    // The hit test before this makes sure the tap lands on the mask and not on the popup, so the
    // closing is the backdrop's doing.
    ui.ClickAt({40.0f, 40.0f});
    EXPECT_EQ(gui->GetPanel("UIAchievementComplete"), nullptr);
    // Leaves time for the popup's timed closing to fire as well. A count of 2, one for each popup,
    // shows that closing by tap does not call back again.
    StepFor(1.2);
    EXPECT_EQ(closed, 2);
}

TEST_F(ProgressionScreensTest, AchievementsListClaimableFirstAndCountOnlyClaimedOnesWithARow)
{
    ASSERT_TRUE(started);
    // 1 and 2 (stage type) claimed at 50 and 20; 4 claimable; 3 and 5 in progress; 6 to 12
    // without rows, 7 of them claimed.
    logic->Tasks().SetAchievementGot(Address(), 1, true, 50);
    logic->Tasks().SetAchievementGot(Address(), 2, true, 20);
    // Progress 10 meets this achievement's target of 10, which makes it claimable; its row later
    // reads "(10/10)".
    logic->Tasks().SetAchievementProgress(Address(), 4, 10);
    for (int32_t id = 6; id <= 12; ++id) {
        logic->Tasks().SetAchievementGot(Address(), id, id == 7, 10);
    }
    // The five achievements with rows and the seven added ids, 6 to 12, make 12. The screen is
    // opened only after they have arrived.
    ASSERT_TRUE(StepUntil([&] { return Player()->Achievements->size() == 12; }));
    const int64_t gold = Player()->Gold;
    auto* screen = gui->PushPanel<UIAchievementController>("UIAchievement");
    std::vector<int32_t> order;
    for (auto* row : Rows<UIAchievementItem>(screen->items)) {
        order.push_back(row->info->TemplateId);
    }
    // The claimable 4 leads, 3 and 5 are in progress, and the claimed pair closes the list with 2
    // (set with 20) ahead of 1 (set with 50).
    EXPECT_EQ(order, (std::vector<int32_t>{4, 3, 5, 2, 1}));
    // 1 and 2 count as claimed, while 7 does not because it has no row; the total of 12 does
    // include the ids without rows. The literal is split because a hex escape takes in every hex
    // digit after it, so "\x9A2" would be read as one escape.
    EXPECT_EQ(screen->labProgress->text(), Str("Txt_UIAchievement_CompletedProgress") + "\xEF\xBC\x9A" "2/12");
    auto rows = Rows<UIAchievementItem>(screen->items);
    // Stage progress: none completed shows 0; claimable shows the target.
    EXPECT_EQ(rows[1]->labProgressValue->text(), "(0/8)");
    EXPECT_EQ(rows[0]->labProgressValue->text(), "(10/10)");
    EXPECT_TRUE(Shown(rows[0]->effect));
    // Row 4 is achievement 1, already claimed, so its completed panel shows in place of a reward.
    EXPECT_TRUE(Shown(rows[4]->rectGetRewardCompletePanel));

    // A second tap while the claim waits for the server.
    rows[0]->OnBtnGetRewardClick();
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIConfirm>/Anchor/btn_cancel")) << ui.LastError();
    // The flag is set as soon as the question is answered, before the server replies; that is what
    // lets the next tap be turned away.
    EXPECT_TRUE(rows[0]->isWaitMes);
    rows[0]->OnBtnGetRewardClick();
    EXPECT_EQ(tips.back(), "Txt_Tips_WaitServerMes");
    // The flag falls again once the claim is answered, so the payment can be checked from here.
    ASSERT_TRUE(StepUntil([&] { return !rows[0]->isWaitMes; }));
    // Gold rises by a single 500, which shows that the second tap did not claim again.
    EXPECT_EQ(Player()->Gold, gold + 500);
    EXPECT_EQ(screen->labProgress->text(), Str("Txt_UIAchievement_CompletedProgress") + "\xEF\xBC\x9A" "3/12");
    EXPECT_TRUE(Shown(rows[0]->rectGetRewardCompletePanel));

    // The stage achievements follow the highest completed stage.
    int reached = 0;
    // One notification can carry several ids, so the ids are counted and not the messages; a
    // missing list counts as none.
    Player()->OnReachAchievementNotify.Add([&](const std::shared_ptr<NotifyReachAchievement>& n) {
        reached += static_cast<int>(n->TemplateIDs ? n->TemplateIDs->size() : 0);
    });
    logic->Tasks().SetMaxCompletedMapId(Address(), 8);
    ASSERT_TRUE(StepUntil([&] { return Player()->MaxCompletedMapId == 8; }));
    // The stage achievement's progress is the highest completed stage itself. Its target is 8, as
    // "(0/8)" showed, so stage 8 completes it.
    EXPECT_EQ(game->gameData->GetAchievementById(3)->Progress, 8);
    StepFor(0.1);
    EXPECT_EQ(reached, 1);  // 3; 1 and 2 are claimed
}

TEST_F(ProgressionScreensTest, TheShopShowsCapsCooldownsAndTagsAndSendsNothingWhenShort)
{
    ASSERT_TRUE(started);
    // Takes the shop as a parameter because the test closes and reopens it, and skips inactive
    // entries so that an item left from another tab is not returned.
    auto itemOf = [](UIShopController* shop, int32_t id) -> UIShopItem* {
        for (const auto& r : shop->_items) {
            auto* item = r ? r->GetComponent<UIShopItem>() : nullptr;
            if (item && r->ActiveSelf() && item->item->TemplateId == id) {
                return item;
            }
        }
        return nullptr;
    };
    // The shortcut opens the second tab for gold.
    gui->ShowUIShop(10001);
    // The shortcut returns nothing the test uses, so the panel is looked up by name; a missing or
    // different panel gives null and stops the test at the next check.
    auto* shop = dynamic_cast<UIShopController*>(gui->GetPanel("UIShop"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->_curType, 2);
    EXPECT_EQ(Title(shop), Str("Txt_UIShop_AdShop"));
    ASSERT_NE(itemOf(shop, 4), nullptr);
    EXPECT_EQ(itemOf(shop, 4)->labTab->text(), UITools::GetColorStr(Str("Txt_UIShop_Double"), "FFFF36"));
    EXPECT_EQ(SpriteOf(itemOf(shop, 4)->imgTabBg), "store_bot_free_03");
    EXPECT_FALSE(Shown(itemOf(shop, 5)->imgTabBg));

    // A 600 s cooldown 100 s after a purchase.
    const int64_t now = TimerManager::CurrentServerTimeMS();
    // The purchase is stamped 99.5 s back, not 100, leaving half a second for the update and the
    // tab switch before the text is read.
    logic->Shop().SetShopItem(Address(), 5, 1, now - 100000 + 500);
    ASSERT_TRUE(StepUntil([&] { return (*Player()->ShopItems->Find(5))->BuyTimes == 1; }));
    // Going to the first tab and back builds the second one again with the new purchase data.
    shop->btn1->Set(true);
    shop->btn2->Set(true);
    // The item is looked up again after the tab switch, as the earlier pointer may no longer stand
    // for item 5.
    auto* cooling = itemOf(shop, 5);
    EXPECT_TRUE(Shown(cooling->btnCD));
    EXPECT_FALSE(Shown(cooling->btnADBuy));
    // 600 - 100 = 500 seconds, which is 8 minutes and 20 seconds.
    EXPECT_EQ(cooling->labBtnCD->text(), "00:08:20");

    // One second left: the countdown reaches 0 and the advert button returns.
    logic->Shop().SetShopItem(Address(), 5, 1, TimerManager::CurrentServerTimeMS() - 598500);
    // BuyTimes is 1 before and after this edit, so it can't show the arrival. The age can: the new
    // stamp is about 598.5 s old, the former one only a little over 100 s.
    ASSERT_TRUE(StepUntil([&] {
        return TimerManager::CurrentServerTimeMS() - (*Player()->ShopItems->Find(5))->LastBuyTime > 598000;
    }));
    shop->btn1->Set(true);
    shop->btn2->Set(true);
    cooling = itemOf(shop, 5);
    EXPECT_TRUE(Shown(cooling->btnCD));
    // About a second and a half is left when the stamp is made, so the limit of 5 seconds covers
    // the countdown with room to spare.
    ASSERT_TRUE(StepUntil([&] { return Shown(cooling->btnADBuy); }, 5.0));
    EXPECT_FALSE(Shown(cooling->btnCD));

    // An advert purchase starts the cooldown at once.
    const int64_t goldBeforeAdvert = Player()->Gold;
    // The handler is called directly, without a tap; the 300 gold that follows shows that the
    // purchase went through to the server.
    cooling->OnBtnADBuy();
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == goldBeforeAdvert + 300; }));
    StepFor(0.1);
    EXPECT_TRUE(Shown(cooling->btnCD));
    // The server stamped the purchase on its own clock, a moment from the client's view of it.
    const std::string left = cooling->labBtnCD->text();
    // Both sides of the ten-minute mark are accepted, 00:10:00 to 00:10:09 and 00:09:50 to
    // 00:09:59, because the two clocks and the waiting shift the text slightly.
    EXPECT_TRUE(left.rfind("00:10:0", 0) == 0 || left.rfind("00:09:5", 0) == 0) << left;
    // The last fraction of a second is waited out.
    logic->Shop().SetShopItem(Address(), 5, 3, TimerManager::CurrentServerTimeMS() - 599700);
    ASSERT_TRUE(StepUntil([&] { return (*Player()->ShopItems->Find(5))->BuyTimes == 3; }));
    // Hands the new record straight to the item instead of switching tabs, so that the roughly 300
    // ms left are not used up before the next check.
    cooling->SetData(game, *Player()->ShopItems->Find(5));
    EXPECT_TRUE(Shown(cooling->btnCD));
    ASSERT_TRUE(StepUntil([&] { return Shown(cooling->btnADBuy); }, 3.0));
    gui->ClosePanel(shop);

    // Tab 1: caps, the discount tag, short money.
    shop = gui->PushPanel<UIShopController>("UIShop");
    // Opened without the shortcut, the shop starts on its first tab.
    EXPECT_EQ(shop->_curType, 1);
    EXPECT_EQ(Title(shop), Str("Txt_UIShop_GoldShop"));
    EXPECT_EQ(itemOf(shop, 2)->labTab->text(),
              UITools::GetColorStr("25%" + Str("Txt_UIShop_YouHui"), "C92802"));
    // 1999 gold is one short of the 2000 that item 2 costs, the closest case that must be refused.
    logic->Shop().SetMoney(Address(), 1999, 0);
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == 1999; }));
    const size_t before = server.Stats().requests;
    itemOf(shop, 2)->OnBuy();  // 2000 gold
    StepFor(0.2);
    // An unchanged request count shows that the client stopped the purchase itself, without asking
    // the server.
    EXPECT_EQ(server.Stats().requests, before);

    // A free item with a cap of one: sold out as soon as the purchase is answered.
    auto* free = itemOf(shop, 3);
    EXPECT_TRUE(Shown(free->btnFree));
    free->OnBtnFreeBuy();
    // Diamonds were set to 0 together with the gold, so a balance of 2 is exactly what the free
    // item gave.
    ASSERT_TRUE(StepUntil([&] { return Player()->Diamond == 2; }));
    StepFor(0.1);
    EXPECT_TRUE(Shown(free->btnNoTime));
    EXPECT_FALSE(Shown(free->btnFree));

    // Unlimited after 50 purchases, sold out at the cap.
    logic->Shop().SetMoney(Address(), 5000, 0);
    logic->Shop().SetShopItem(Address(), 2, 50, 0);
    logic->Shop().SetShopItem(Address(), 1, 3, 0);
    // Item 1 is edited last, so its arrival is the sign that the money and item 2 are in as well.
    ASSERT_TRUE(StepUntil([&] { return (*Player()->ShopItems->Find(1))->BuyTimes == 3; }));
    // The shop is closed and opened again so that its items are built from the edited purchase
    // counts.
    gui->ClosePanel(shop);
    shop = gui->PushPanel<UIShopController>("UIShop");
    // Item 2 can still be bought after 50 purchases because it has no cap, while item 1 is sold
    // out at 3.
    EXPECT_TRUE(Shown(itemOf(shop, 2)->btnBuy));
    EXPECT_TRUE(Shown(itemOf(shop, 1)->btnNoTime));
    itemOf(shop, 2)->OnBuy();
    // 5000 - 2000 = 3000 gold, which also marks the moment when the purchase has been answered.
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == 3000; }));
    EXPECT_EQ(Player()->Diamond, 25);  // 20 and its bonus of 5
}

// Each screen's hide takes its top bar off the global event hub while both still exist,
// so a bar destroyed later with its panel leaves no handler behind.
TEST_F(ProgressionScreensTest, HidingATaskAchievementOrShopScreenTakesItsTopBarOffTheEventHub)
{
    ASSERT_TRUE(started);
    auto& hub = EventManager::GetInstance();
    // Runs the same steps for one screen and its bar. A failed assertion leaves only this lambda,
    // so the remaining screens are still checked, and the trace names the screen that failed.
    auto check = [&](IPanel* screen, UITopBar* bar, const char* name) {
        SCOPED_TRACE(name);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(bar, nullptr) << "the template carries no top bar";
        EXPECT_EQ(bar->iPanel, screen);
        // The hub is global and has listeners of its own, so the test compares counts before and
        // after and not with a fixed number.
        const size_t shown = hub.ListenerCount();
        screen->OnHide();
        EXPECT_LT(hub.ListenerCount(), shown);
        const size_t hidden = hub.ListenerCount();
        // The bar's own handler is gone: destroying the bar removes nothing more.
        engine::DestroyImmediate(bar);
        EXPECT_EQ(hub.ListenerCount(), hidden);
        // These events would call into the destroyed bar if its handler were still registered, so
        // sending them tests the removal in practice.
        hub.SendEvent(IEventType::NewTask, std::any());
        hub.SendEvent(IEventType::NewChengJiu, std::any());
        gui->ClosePanel(screen);
        StepFor(0.1);
    };
    auto* task = gui->PushPanel<UITaskController>("UITask");
    // The bar is read only when the screen opened; otherwise null is passed on and the check
    // reports the failure instead of crashing here.
    check(task, task ? task->scriptUITopBar.Get() : nullptr, "UITask");
    auto* achievement = gui->PushPanel<UIAchievementController>("UIAchievement");
    check(achievement, achievement ? achievement->scriptUITopBar.Get() : nullptr, "UIAchievement");
    auto* shop = gui->PushPanel<UIShopController>("UIShop");
    check(shop, shop ? shop->scriptUITopbar.Get() : nullptr, "UIShop");
}

// A completed drive that raises the highest stage moves the stage achievements with it
// and announces the ones it reaches; a lower stage or a collision moves nothing.
TEST_F(ProgressionScreensTest, StageAchievementsFollowARaceThatRaisesTheHighestStage)
{
    ASSERT_TRUE(started);
    std::vector<int32_t> reached;
    // Collects the ids in the order they are announced, so the test can see both a repeat and one
    // that comes too early.
    Player()->OnReachAchievementNotify.Add([&](const std::shared_ptr<NotifyReachAchievement>& n) {
        if (n->TemplateIDs) {
            for (const auto& [key, id] : *n->TemplateIDs) {
                reached.push_back(id);
            }
        }
    });
    // Reports a race result and waits for the answer. Acceptance and refusal both count as
    // answered, so the callers judge the outcome by progress and notifications, not by the return
    // value.
    auto finish = [&](int32_t mapId, EMRaceResult result) {
        bool answered = false;
        Player()->RequestEndRaceAtlas(mapId, 10.0f, result, 1001, 1.0f, 1000)
            .Then([&](const std::shared_ptr<RespEndRaceAtlas>&) { answered = true; },
                  [&](std::exception_ptr) { answered = true; });
        return StepUntil([&] { return answered; });
    };
    auto progress = [&](int32_t id) { return game->gameData->GetAchievementById(id)->Progress; };
    // Only a stage the player has reached can be finished.
    auto reach = [&](int32_t maxCompleted) {
        ASSERT_TRUE(logic->EditPlayer(Address(), [&](emulator::PlayerRecord& p) { p.maxCompletedMapId = maxCompleted; }));
        ASSERT_TRUE(StepUntil([&] { return Player()->MaxCompletedMapId == maxCompleted; }));
    };

    // Puts the player at stage 2, so that completing stage 3 raises the highest stage by one.
    reach(2);
    ASSERT_TRUE(finish(3, EMRaceResult::Completed));
    ASSERT_TRUE(StepUntil([&] { return progress(1) == 3; }));
    EXPECT_EQ(Player()->MaxCompletedMapId, 3);
    // The stage achievements share one value, so 2 and 3 move to 3 as well although neither is
    // reached yet.
    EXPECT_EQ(progress(2), 3);
    EXPECT_EQ(progress(3), 3);
    StepFor(0.1);
    EXPECT_EQ(reached, std::vector<int32_t>{1});  // target 3

    reach(4);
    ASSERT_TRUE(finish(5, EMRaceResult::Completed));
    ASSERT_TRUE(StepUntil([&] { return progress(2) == 5; }));
    StepFor(0.1);
    // Stage 5 adds achievement 2 to the list, and 1 is not announced a second time.
    EXPECT_EQ(reached, (std::vector<int32_t>{1, 2}));

    // Neither an easier stage nor a collision on a higher one changes the progress.
    ASSERT_TRUE(finish(4, EMRaceResult::Completed));
    // Stage 8 would meet the target of achievement 3, so a collision wrongly taken as a completion
    // would show in its progress and in the announced ids.
    ASSERT_TRUE(finish(8, EMRaceResult::Collided));
    // Nothing should change, so the test waits a moment for late updates before comparing with the
    // state after stage 5.
    StepFor(0.1);
    EXPECT_EQ(Player()->MaxCompletedMapId, 5);
    EXPECT_EQ(progress(3), 5);
    EXPECT_EQ(reached, (std::vector<int32_t>{1, 2}));
}

}  // namespace
