/*
 * Checks the player's rules for money, client saves, guides, stages, car shop, power, park
 * expansion and advert pacing. The fixture sets fields on one GDPlayer as if the server had sent
 * them, and tables.Install hands the configuration rows to the providers, so rows have to be added
 * before it. What the rules ask for outside is kept by the recorders: dialogs, tips and shop pages
 * in gui, requests in network. A save stays pending until the test runs resolve or reject on its
 * request, and several tests turn on what is read in between.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/entities/GDAdControl.h"
#include "data/entities/GDPlayer.h"
#include "engine/TestDriver.h"
#include "net/messages/ReqUpdateClientSave.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using rules_test::RecordingGUIManager;
using rules_test::RecordingNetwork;
using rules_test::Tables;

const std::string PlayerAddress = "GDPlayer#p1@PlayerSpace#p1";

class PlayerRules : public testing::Test {
protected:
    void SetUp() override
    {
        tables.Text("Txt_Tips_GoldINoEnoughToBuy", "gold short, buy?");
        tables.Text("Txt_Tips_DiamondNoEnoughToBuy", "diamonds short, buy?");
        tables.Text("Txt_Tips_GoldNoEnough", "gold short");
        tables.Text("Txt_Tips_DiamondNoEnough", "diamonds short");
        network.entities[PlayerAddress] = player;
    }
    void TearDown() override { Tables::Reset(); }

    // Writes the server's mirror directly, as an echo would, and sends nothing. Before the first
    // call ClientSaves is null, which stands for a player without saves.
    void SetSave(const std::string& name, const std::string& text)
    {
        if (!player->ClientSaves) {
            player->ClientSaves = std::make_shared<Orvan::OrderedMap<std::string, std::string>>();
        }
        player->ClientSaves->Put(name, text);
    }

    // The one entry of the client save a request carried.
    static std::pair<std::string, std::string> SavedEntry(const RecordingNetwork::Sent& sent)
    {
        // The body is decoded again from its bytes, so the check covers what would go over the
        // wire. A request carries just the changed entry, not the whole set.
        ReqUpdateClientSave request;
        request.Unmarshal(sent.body, 0, static_cast<int32_t>(sent.body.size()));
        EXPECT_TRUE(request.Items);
        EXPECT_EQ(request.Items->size(), 1u);
        const auto& entry = *request.Items->begin();
        return {entry.first, entry.second};
    }

    engine::TestDriver driver;
    Tables tables;
    RecordingGUIManager gui;
    RecordingNetwork network;
    std::shared_ptr<GDPlayer> player = std::make_shared<GDPlayer>();
};

// A shortage returns false in any case; the flags decide what is shown. isjump brings the dialog
// and wins over isshowtips, which gives a tip when isjump is false. Item 10003 passes with both
// balances at 0. In the last case 1 << 40 has 32 zero low bits, so cut to 32 bits it would read as
// 0 and fail.
TEST_F(PlayerRules, MoneyCheckFlags)
{
    struct Case {
        int32_t id;
        int32_t num;
        int64_t gold;
        int64_t diamond;
        bool isjump;
        bool isshowtips;
        bool enough;
        std::string dialog;  // content of the confirm dialog, empty for none
        std::string tip;     // the tip, empty for none
    };
    const Case cases[] = {
        {10001, 500, 500, 0, true, true, true, "", ""},
        {10001, 500, 499, 0, false, false, false, "", ""},
        {10001, 500, 499, 0, false, true, false, "", "gold short"},
        {10001, 500, 499, 0, true, false, false, "gold short, buy?", ""},
        {10001, 500, 499, 0, true, true, false, "gold short, buy?", ""},
        {10002, 50, 1000, 49, true, true, false, "diamonds short, buy?", ""},
        {10002, 50, 1000, 49, false, true, false, "", "diamonds short"},
        {10002, 50, 0, 50, true, true, true, "", ""},
        {10003, 1000000, 0, 0, true, true, true, "", ""},
        // The 64-bit balance is compared whole against the 32-bit amount.
        {10001, std::numeric_limits<int32_t>::max(), int64_t{1} << 40, 0, true, true, true, "", ""},
    };
    tables.Install();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.id << " num " << c.num << " gold " << c.gold << " diamond "
                                        << c.diamond << " jump " << c.isjump << " tips " << c.isshowtips);
        gui.confirms.clear();
        gui.tips.clear();
        player->Gold = c.gold;
        player->Diamond = c.diamond;
        EXPECT_EQ(player->CheckMoneyEnough(c.id, c.num, c.isjump, c.isshowtips), c.enough);
        if (c.dialog.empty()) {
            EXPECT_TRUE(gui.confirms.empty());
        } else {
            ASSERT_EQ(gui.confirms.size(), 1u);
            EXPECT_EQ(gui.confirms[0].cont, c.dialog);
        }
        if (c.tip.empty()) {
            EXPECT_TRUE(gui.tips.empty());
        } else {
            ASSERT_EQ(gui.tips.size(), 1u);
            EXPECT_EQ(gui.tips[0].first, c.tip);
            EXPECT_TRUE(gui.tips[0].second);
        }
    }
}

// The check returns false at once and does not wait for the dialog. The shop opens when the
// confirm action runs, with the id of the currency that ran short, so 10002 leads to page 10002.
TEST_F(PlayerRules, MoneyDialogConfirmOpensTheShopPageOfThatCurrency)
{
    tables.Install();
    struct Case {
        int32_t id;
        int expectedPage;
    };
    for (const Case c : {Case{10002, 10002}, Case{10001, 10001}}) {
        gui.confirms.clear();
        gui.shops.clear();
        player->Gold = 0;
        player->Diamond = 0;
        ASSERT_FALSE(player->CheckMoneyEnough(c.id, 50, true, true));
        ASSERT_EQ(gui.confirms.size(), 1u);
        const auto& dialog = gui.confirms[0];
        // Default labels, no cancel action, the close button shown, closing counts as cancel.
        EXPECT_EQ(dialog.confirm, "");
        EXPECT_EQ(dialog.cancel, "");
        EXPECT_FALSE(dialog.cancelCallback);
        EXPECT_FALSE(dialog.hideClose);
        EXPECT_TRUE(dialog.isss);
        EXPECT_TRUE(gui.shops.empty());
        ASSERT_TRUE(dialog.f);
        dialog.f();
        EXPECT_EQ(gui.shops, std::vector<int>{c.expectedPage});
    }
}

// The save lists finished guide types joined by |, and parts that are not numbers are skipped. For
// 1|3 the last step of type 3 is 302, not 301, so the next types are {2, 4}. Without finished
// types the guide starts at {1}. The challenge guide shows in the one case where 3 is finished and
// 4 is not.
TEST_F(PlayerRules, GuideSaveTexts)
{
    tables.GuideStep(101, 1, {3});
    tables.GuideStep(301, 3, {9});
    tables.GuideStep(302, 3, {2, 4});
    tables.GuideStep(201, 2, {5});
    tables.GuideStep(401, 4, {5});
    tables.Install();
    struct Case {
        std::optional<std::string> save;
        std::vector<int32_t> complete;
        std::vector<int32_t> next;
        bool challengeGuide;
    };
    const Case cases[] = {
        {std::nullopt, {}, {1}, false},
        {"", {}, {1}, false},
        {"1", {1}, {3}, false},
        // The last step of the highest finished type names what comes next.
        {"1|3", {1, 3}, {2, 4}, true},
        {"1|x|2", {1, 2}, {5}, false},
        {"1|3|4", {1, 3, 4}, {5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save.value_or("<none>"));
        player->ClientSaves.reset();
        if (c.save) {
            SetSave("guide", *c.save);
        }
        EXPECT_EQ(player->GetCompleteGuideFuncTyps(), c.complete);
        EXPECT_EQ(player->GetNewGuideFuncType(), c.next);
        for (int32_t type = 1; type <= 5; ++type) {
            const bool done = std::find(c.complete.begin(), c.complete.end(), type) != c.complete.end();
            EXPECT_EQ(player->IsGuideEd(static_cast<GuideFuncType>(type)), done) << "type " << type;
        }
        EXPECT_EQ(player->IsShowhallengeGuide(), c.challengeGuide);
    }
}

// Needs type 4 in the save and stage 5 not yet completed: with 1|4 it shows at 4 and is gone at 5,
// and with 1|3 it does not show at 4. No guide rows are installed, so the answer comes from the
// save and the stage.
TEST_F(PlayerRules, SecondStageGuideFollowsTheChallengeGuide)
{
    tables.constants->MapSecondGuideId = 5;
    tables.Install();
    struct Case {
        std::string save;
        int32_t maxCompleted;
        bool shown;
    };
    const Case cases[] = {{"1|4", 4, true}, {"1|4", 5, false}, {"1|3", 4, false}};
    for (const auto& c : cases) {
        SetSave("guide", c.save);
        player->MaxCompletedMapId = c.maxCompleted;
        EXPECT_EQ(player->IsShowSecondMapGuide(), c.shown) << c.save << " at " << c.maxCompleted;
    }
}

// The old list is parsed, the stage is added at the end and the whole list is sent. A stage
// already listed is added again, 3|7 becoming 3|7|7, and a part that is not a number is lost,
// 3|a|5 becoming 3|5|7.
TEST_F(PlayerRules, ReplayAdvertSaveAppendsTheStage)
{
    tables.Install();
    struct Case {
        std::optional<std::string> save;
        int32_t mapId;
        std::string sent;
    };
    const Case cases[] = {
        {"3|5", 7, "3|5|7"},
        {std::nullopt, 7, "7"},
        {"", 7, "7"},
        {"3|7", 7, "3|7|7"},
        {"3|a|5", 7, "3|5|7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save.value_or("<none>"));
        network.sent.clear();
        player->ClientSaves.reset();
        if (c.save) {
            SetSave("HuiFangMapIds", *c.save);
        }
        // Bites when there is no save at all: then no stage may count as marked. With a save the
        // condition is false by itself.
        EXPECT_FALSE(player->IsMapHuiFangAD(c.mapId) && !c.save);
        player->SaveMapHuiFangAD(c.mapId);
        ASSERT_EQ(network.sent.size(), 1u);
        EXPECT_EQ(network.sent[0].route, PlayerAddress + ".UpdateClientSave");
        EXPECT_EQ(SavedEntry(network.sent[0]), std::make_pair(std::string("HuiFangMapIds"), c.sent));
        // A pending text wins over the mirror, so without this answer the next case would add to
        // this one's list.
        network.sent[0].resolve();
    }
    SetSave("HuiFangMapIds", "3|5");
    EXPECT_TRUE(player->IsMapHuiFangAD(5));
    EXPECT_FALSE(player->IsMapHuiFangAD(7));
    EXPECT_TRUE(gui.errors.empty());
}

// Reads and further saves work on the newest pending text. The second save is built on 7 though
// the mirror is still null, hence 7|9, and the answer to the first must not drop the newer text.
TEST_F(PlayerRules, SecondSaveBeforeTheEchoKeepsTheFirst)
{
    tables.Install();
    player->SaveMapHuiFangAD(7);
    player->SaveMapHuiFangAD(9);
    ASSERT_EQ(network.sent.size(), 2u);
    EXPECT_EQ(SavedEntry(network.sent[1]).second, "7|9");
    EXPECT_TRUE(player->IsMapHuiFangAD(7));

    // The server echoes the first save, then answers it; the second is still in flight.
    SetSave("HuiFangMapIds", "7");
    network.sent[0].resolve();
    EXPECT_EQ(player->GetClientSave("HuiFangMapIds"), "7|9");

    SetSave("HuiFangMapIds", "7|9");
    network.sent[1].resolve();
    EXPECT_EQ(player->GetClientSave("HuiFangMapIds"), "7|9");
    EXPECT_TRUE(player->IsMapHuiFangAD(9));

    // Once answered, the mirror alone speaks again.
    SetSave("HuiFangMapIds", "1");
    EXPECT_FALSE(player->IsMapHuiFangAD(9));
}

// A refusal drops the pending text of its own request alone. After the first one 3|7|9 stays in
// force, as the second request is open; after the second nothing is pending and the mirror's 3
// shows again. Each refusal reports one error.
TEST_F(PlayerRules, RefusedSaveFallsBackToTheMirrorAndShowsTheNetworkTip)
{
    tables.Install();
    SetSave("HuiFangMapIds", "3");
    player->SaveMapHuiFangAD(7);
    player->SaveMapHuiFangAD(9);
    ASSERT_EQ(network.sent.size(), 2u);

    // The first refused while the second, which carries both, is pending.
    network.sent[0].reject(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_EQ(gui.errors.size(), 1u);
    EXPECT_EQ(player->GetClientSave("HuiFangMapIds"), "3|7|9");

    network.sent[1].reject(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_EQ(gui.errors.size(), 2u);
    EXPECT_EQ(player->GetClientSave("HuiFangMapIds"), "3");
    EXPECT_FALSE(player->IsMapHuiFangAD(7));
}

// Pending texts are kept by save name, so the answer for the replay list leaves the guide text in
// place. The mirror is not filled here, so once the guide save is answered too, the list is empty.
TEST_F(PlayerRules, GuideAndReplaySavesArePendingApart)
{
    tables.Install();
    player->UpdateClientSave("guide", "1|3");
    player->SaveMapHuiFangAD(4);
    EXPECT_EQ(player->GetCompleteGuideFuncTyps(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(SavedEntry(network.sent[1]), std::make_pair(std::string("HuiFangMapIds"), std::string("4")));
    network.sent[1].resolve();
    EXPECT_EQ(player->GetCompleteGuideFuncTyps(), (std::vector<int32_t>{1, 3}));
    network.sent[0].resolve();
    EXPECT_TRUE(player->GetCompleteGuideFuncTyps().empty());
}

// The text must equal the save's own name; that some text is present is not enough.
TEST_F(PlayerRules, IOSEvaluationNeedsItsOwnText)
{
    tables.Install();
    EXPECT_FALSE(player->IsIOSEvaluation());
    SetSave("IOSEvaluation", "yes");
    EXPECT_FALSE(player->IsIOSEvaluation());
    SetSave("IOSEvaluation", "IOSEvaluation");
    EXPECT_TRUE(player->IsIOSEvaluation());
}

// The dot goes out once shop 2 has a count above 0. A missing atlas, a missing map, a count for
// shop 1 and a count of 0 for shop 2 leave it on.
TEST_F(PlayerRules, ShopRedDot)
{
    tables.Install();
    struct Case {
        bool atlas;
        std::vector<std::pair<int32_t, int32_t>> buyTimes;  // empty with atlas: no map at all
        bool red;
    };
    const Case cases[] = {
        {false, {}, true}, {true, {}, true}, {true, {{1, 3}}, true}, {true, {{2, 0}}, true}, {true, {{2, 1}}, false},
    };
    for (const auto& c : cases) {
        player->CarAtlas.reset();
        if (c.atlas) {
            player->CarAtlas = std::make_shared<GDCarAtlas>();
            if (!c.buyTimes.empty()) {
                player->CarAtlas->BuyTimes = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
                for (const auto& [shop, times] : c.buyTimes) {
                    player->CarAtlas->BuyTimes->Put(shop, times);
                }
            }
        }
        EXPECT_EQ(player->IsShowShopRed(), c.red);
    }
}

// The next stage is the last completed plus one, if that has a row. After 3 there is no row 4, so
// 3 stays; -1 stays as well, since stage 0 has no row. The largest int32_t has no next number and
// is returned as it is.
TEST_F(PlayerRules, NextPlayableStageStopsAtTheLast)
{
    tables.Map(1);
    tables.Map(2);
    tables.Map(3);
    tables.Install();
    struct Case {
        int32_t maxCompleted;
        int32_t playable;
    };
    const Case cases[] = {{0, 1}, {2, 3}, {3, 3}, {-1, -1}, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}};
    for (const auto& c : cases) {
        player->MaxCompletedMapId = c.maxCompleted;
        EXPECT_EQ(player->CurCanPlayMapId(), c.playable) << c.maxCompleted;
    }
    player->MaxCompletedMapId = 2;
    EXPECT_TRUE(player->IsMapCompleted(2));
    EXPECT_FALSE(player->IsMapCompleted(3));
}

// CanUpgradeCarShop holds the park level, 3 here, against Condition of the current row: 2 at level
// 1 passes, 4 at level 2 does not. It does not ask whether a next level exists, so level 4 is both
// the last and upgradable.
TEST_F(PlayerRules, CarShopLevels)
{
    tables.ParkLevel(1, 3);
    tables.Layout(10, 1);
    tables.CarShopLevel(1, 2);
    tables.CarShopLevel(2, 4);
    tables.CarShopLevel(4, 1);
    tables.Install();
    player->ParkingMapId = 10;
    struct Case {
        int32_t level;
        bool max;
        bool canUpgrade;
    };
    // Level 3 is missing, so level 2 counts as the last although level 4 exists.
    const Case cases[] = {{1, false, true}, {2, true, false}, {4, true, true}};
    for (const auto& c : cases) {
        player->CarShopLevel = c.level;
        EXPECT_EQ(player->IsCarShopLevelMax(), c.max) << c.level;
        EXPECT_EQ(player->CanUpgradeCarShop(), c.canUpgrade) << c.level;
        ASSERT_TRUE(player->CarShopConfig());
        EXPECT_EQ(player->CarShopConfig()->Id, c.level);
    }
    player->CarShopLevel = 3;
    EXPECT_EQ(player->CarShopConfig(), nullptr);
    EXPECT_THROW(player->CanUpgradeCarShop(), std::out_of_range);
    EXPECT_EQ(player->ParkingMapGroupConfig()->Id, 1);
}

// An owned car, true in UnlockedCars, has the count from ActionPoints: 7 for car 1. A car on
// trial, or any car while the atlas or UnlockedCars is missing, gets MaxCount of its row, which is
// why the 3 stored for car 2 is passed over and 20 returned.
TEST_F(PlayerRules, PowerPoints)
{
    tables.Car(1)->MaxCount = 10;
    tables.Car(2)->MaxCount = 20;
    tables.Install();
    player->CarAtlas = std::make_shared<GDCarAtlas>();
    EXPECT_EQ(player->getPowerByCarId(1), 10);  // no maps received yet
    player->CarAtlas->UnlockedCars = std::make_shared<Orvan::OrderedMap<int32_t, bool>>();
    player->CarAtlas->ActionPoints = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    player->CarAtlas->UnlockedCars->Put(1, true);
    player->CarAtlas->UnlockedCars->Put(2, false);  // on trial: always full
    player->CarAtlas->ActionPoints->Put(1, 7);
    player->CarAtlas->ActionPoints->Put(2, 3);
    EXPECT_EQ(player->getPowerByCarId(1), 7);
    EXPECT_EQ(player->getPowerByCarId(2), 20);
    player->CarAtlas.reset();
    EXPECT_EQ(player->getPowerByCarId(2), 20);

    // A car without its configuration row is a clear error.
    EXPECT_THROW(player->getPowerByCarId(3), std::out_of_range);

    // An owned car the server sent no count for has none, with or without the count map.
    player->CarAtlas = std::make_shared<GDCarAtlas>();
    player->CarAtlas->UnlockedCars = std::make_shared<Orvan::OrderedMap<int32_t, bool>>();
    player->CarAtlas->UnlockedCars->Put(1, true);
    EXPECT_EQ(player->getPowerByCarId(1), 0);
    player->CarAtlas->ActionPoints = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    player->CarAtlas->ActionPoints->Put(2, 3);
    EXPECT_EQ(player->getPowerByCarId(1), 0);
}

// The level comes from the layout's group: 10 leads to level 1, below the 2 needed, and 20 leads
// to level 2, which is enough. No park gives false, while a park whose layout has no row throws.
TEST_F(PlayerRules, ParkEditorOpensAtTheParkLevel)
{
    tables.constants->OpenEditByParkLv = 2;
    tables.ParkLevel(1, 1);
    tables.ParkLevel(2, 2);
    tables.Layout(10, 1);
    tables.Layout(20, 2);
    tables.Install();
    EXPECT_FALSE(player->IsEditOpen());  // no park received
    player->ParkingMap = std::make_shared<GDParkingMap>();
    player->ParkingMap->MapTemplateId = 10;
    // The editor reads the park's own layout, not ParkingMapId.
    player->ParkingMapId = 20;
    EXPECT_FALSE(player->IsEditOpen());
    player->ParkingMap->MapTemplateId = 20;
    EXPECT_TRUE(player->IsEditOpen());
    player->ParkingMap->MapTemplateId = 99;
    EXPECT_THROW(player->IsEditOpen(), std::out_of_range);
}

// The dot needs stage 5 completed, an existing layout to expand into and the price at hand. The
// price is that of the current layout's group: 300 gold for layout 10, so 300 lights it and 299
// does not.
TEST_F(PlayerRules, FacilitiesRedDot)
{
    tables.constants->OpenParkKuoJianByMapId = 5;
    auto group = tables.ParkLevel(1, 1);
    group->UpgradeCostId = 10001;
    group->UpgradeCostCount = 300;
    tables.ParkLevel(2, 2);
    tables.Layout(10, 1, 20);  // expands into 20
    tables.Layout(20, 2, 77);  // 77 has no row: the largest park
    tables.Install();
    struct Case {
        int32_t maxCompleted;
        int32_t park;
        int64_t gold;
        bool red;
    };
    const Case cases[] = {
        {4, 10, 1000, false},  // expansion not open yet
        {5, 10, 300, true},
        {5, 10, 299, false},  // cannot pay
        {5, 20, 1000, false},  // nothing to expand into
    };
    for (const auto& c : cases) {
        player->MaxCompletedMapId = c.maxCompleted;
        player->ParkingMapId = c.park;
        player->Gold = c.gold;
        EXPECT_EQ(player->IsShowSheShiRed(), c.red) << c.maxCompleted << " " << c.park << " " << c.gold;
    }
    // The affordability check is silent.
    EXPECT_TRUE(gui.confirms.empty());
    EXPECT_TRUE(gui.tips.empty());
}

// The player holds just the address of the pacing entity, which is resolved through the registry
// in network. A missing entity, a missing Levels map and a stage without an entry all throw.
TEST_F(PlayerRules, AdvertPacingOfAStage)
{
    tables.Install();
    EXPECT_THROW(player->GetMapADControl(3), std::out_of_range);  // no pacing entity
    auto control = std::make_shared<GDAdControl>();
    player->AdControl = "GDAdControl#a1@PlayerSpace#p1";
    network.entities[player->AdControl] = control;
    EXPECT_THROW(player->GetMapADControl(3), std::out_of_range);  // no levels yet
    control->Levels = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAdControlItem>>>();
    auto item = std::make_shared<GDAdControlItem>();
    item->Request = 4;
    control->Levels->Put(3, item);
    EXPECT_EQ(player->GetMapADControl(3), item);
    EXPECT_THROW(player->GetMapADControl(4), std::out_of_range);
}

}  // namespace
