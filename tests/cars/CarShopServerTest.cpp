// The emulator's car collection and ranking routes, through the client's request stubs: what
// the shops draw and charge, the refill, the selection, and the boards at login.

#include "tests/cars/CarGameFixture.h"

#include "data/entities/GDCar.h"
#include "data/entities/GDCarAtlas.h"
#include "data/entities/GDGlobalRank.h"
#include "data/entities/GDRank.h"
#include "data/entities/GDUserInfo.h"
#include "engine/http/HttpClient.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "net/OrvanManager.h"
#include "tools/emulator/game/CarShopLogic.h"
#include "tools/emulator/game/RankLogic.h"

namespace cars_test {
namespace {

// Sends purchase, refill and selection requests from the client's player entity and checks both
// the answer and the state that the server pushed along with it. Buy wraps a request into a plain
// car id, with 0 for a refusal, while Owns and BuyTimes read the player's collection as the client
// holds it. Several checks follow an answer without further stepping, and so also prove that the
// update came before it. Boards are changed through the server's rank logic and awaited on the
// client.
class CarShopServerTest : public CarGameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(started); }

    // A missing collection, a missing entry and an entry set to false all count as not owned.
    bool Owns(int32_t car) const
    {
        auto atlas = Player()->CarAtlas;
        const bool* v = atlas && atlas->UnlockedCars ? atlas->UnlockedCars->Find(car) : nullptr;
        return v && *v;
    }
    // A shop the player has not bought from has no entry and counts as 0 purchases.
    int32_t BuyTimes(int32_t shop) const
    {
        auto atlas = Player()->CarAtlas;
        const int32_t* v = atlas && atlas->BuyTimes ? atlas->BuyTimes->Find(shop) : nullptr;
        return v ? *v : 0;
    }
    // The drawn car, or 0 after a rejection.
    int32_t Buy(int32_t shop, EMAdBonusType bonus)
    {
        auto p = Player()->RequestAtlasBuy(shop, bonus);
        // A request that does not settle in time gives 0 as well, just like a refusal.
        if (!Settled(p) || !p.IsResolved()) {
            return 0;
        }
        int32_t car = 0;
        // The promise is already resolved, so the callback is expected to fill car before the
        // return. It holds a local by reference and must not run later.
        p.Then([&](const std::shared_ptr<RespAtlasBuy>& r) { car = r->CarId; });
        return car;
    }
};

TEST_F(CarShopServerTest, ShopsDrawTheirFirstCarNotOwnedFreeFirstThenAtTheConstantUntilSoldOut)
{
    // 350 gold is enough for one paid purchase and no more: free leaves 350, the next leaves 50,
    // and the one after that is refused.
    logic->Shop().SetMoney(Address(), 350, 0);
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == 350; }));
    // Shop 2 sells for gold: the first purchase is free, the next costs 300.
    EXPECT_EQ(Buy(2, EMAdBonusType::AdVideo), 0) << "a priced shop refuses an advert";
    EXPECT_EQ(Buy(2, EMAdBonusType::None), 1004);
    EXPECT_EQ(Player()->Gold, 350);
    EXPECT_EQ(BuyTimes(2), 1);
    EXPECT_EQ(Buy(2, EMAdBonusType::None), 1005);
    EXPECT_EQ(Player()->Gold, 50);
    EXPECT_EQ(Buy(2, EMAdBonusType::None), 0) << "short of gold";
    // The refused purchase must not hand out the car. 1003 is the next in the shop's order, which
    // does not follow the ids: 1004, 1005, 1003.
    EXPECT_FALSE(Owns(1003));
    logic->Shop().SetMoney(Address(), 1000, 0);
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == 1000; }));
    EXPECT_EQ(Buy(2, EMAdBonusType::None), 1003);
    // 700 gold is left here, so this refusal comes from the empty shop and not from the price.
    EXPECT_EQ(Buy(2, EMAdBonusType::None), 0) << "sold out";
    // Three draws succeeded; the refused requests in between did not raise the count.
    EXPECT_EQ(BuyTimes(2), 3);

    // Shop 1 has no price: it wants a watched advert; its first car is owned from the start.
    EXPECT_EQ(Buy(1, EMAdBonusType::None), 0);
    // 1001 is skipped because the player starts with it. Later 1003 is skipped too, although it
    // was bought in shop 2: ownership counts across shops.
    EXPECT_EQ(Buy(1, EMAdBonusType::AdVideo), 1002);
    EXPECT_TRUE(Owns(1002));
    EXPECT_EQ(Buy(1, EMAdBonusType::AdVideo), 0) << "1001, 1002 and 1003 are owned";
    EXPECT_EQ(Buy(7, EMAdBonusType::AdVideo), 0) << "no such shop";
}

TEST_F(CarShopServerTest, ADrawnCarStartsFullAndARefillAddsItsCountUpToTheMaximum)
{
    ASSERT_EQ(Buy(2, EMAdBonusType::None), 1004);
    auto row = CarDataProvider::GetInstance().GetDataById(1004);
    ASSERT_TRUE(StepUntil([&] { return Player()->getPowerByCarId(1004) == row->MaxCount; }));
    // Refills want a watched advert and an owned car, and stop at MaxCount.
    struct Case {
        EMAdBonusType bonus;
        int32_t car;
        bool ok;
    } cases[] = {{EMAdBonusType::None, 1004, false}, {EMAdBonusType::AdVideo, 1005, false}, {EMAdBonusType::AdVideo, 1004, true}};
    for (const auto& c : cases) {
        auto p = Player()->RequestAtlasRecoverAP(c.car, c.bonus);
        ASSERT_TRUE(Settled(p));
        EXPECT_EQ(p.IsResolved(), c.ok) << c.car;
    }
    // The accepted refill met a car that was already full, so the power stays at MaxCount instead
    // of going above it.
    EXPECT_EQ(Player()->getPowerByCarId(1004), row->MaxCount);
}

TEST_F(CarShopServerTest, ADrawnCarComesWithItsCarEntityBeforeTheAnswer)
{
    // Lists the template of each car the player refers to. An address whose entity has not arrived
    // yields -1, so the comparison fails visibly instead of skipping the car.
    auto templatesOwned = [&] {
        std::vector<int32_t> templates;
        for (const auto& [id, address] : *Player()->Cars) {
            auto car = game->orvanManager->GetEntity<GDCar>(address);
            templates.push_back(car ? car->TemplateId : -1);
        }
        return templates;
    };
    ASSERT_NE(Player()->Cars, nullptr);
    EXPECT_EQ(templatesOwned(), std::vector<int32_t>{1001});
    // No stepping follows the two purchases, so the list below holds just what came before the
    // second answer.
    ASSERT_EQ(Buy(2, EMAdBonusType::None), 1004);
    ASSERT_EQ(Buy(1, EMAdBonusType::AdVideo), 1002);
    // The entities arrived with the "$update$" ahead of each answer.
    auto owned = templatesOwned();
    // The order of the player's car map is not part of the check.
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (std::vector<int32_t>{1001, 1002, 1004}));
}

TEST_F(CarShopServerTest, OnlyAnOwnedCarIsSelected)
{
    // 1005 is a real car of shop 2 that the player has not drawn, so the refusal is about
    // ownership.
    auto refused = Player()->RequestAtlasSelectCar(1005);
    ASSERT_TRUE(Settled(refused));
    EXPECT_TRUE(refused.IsRejected());
    ASSERT_EQ(Buy(2, EMAdBonusType::None), 1004);
    auto p = Player()->RequestAtlasSelectCar(1004);
    ASSERT_TRUE(Settled(p));
    EXPECT_TRUE(p.IsResolved());
    EXPECT_EQ(Player()->CarAtlas->SelectedCarId, 1004);
}

TEST_F(CarShopServerTest, TheLoginBringsTheBoardsWithSamplePlayersWhoseAvatarsAreServed)
{
    // A copy taken before the player joins the board; its size is the baseline for the last check.
    auto items = game->gameData->GetAllPlayerRank();
    ASSERT_EQ(items.size(), static_cast<size_t>(emulator::RankLogic::SampleCount));
    auto profile = game->orvanManager->GetEntity<GDUserInfo>(items[0]->UserInfo);
    ASSERT_NE(profile, nullptr);
    // rfind with position 0 can match at the very start only, so a result of 0 means that the
    // address begins with the server's avatar path.
    EXPECT_EQ(profile->Img.rfind(server.HttpBaseUrl() + emulator::RankLogic::AvatarPath, 0), 0u) << profile->Img;
    // Cutting off the base address leaves the request path, which is handed straight to the
    // answering function without a network request.
    const auto png = emulator::RankLogic::HttpAnswer(profile->Img.substr(server.HttpBaseUrl().size()), "1.0.0");
    ASSERT_TRUE(png.has_value());
    // A PNG begins with one non-text byte followed by the letters "PNG", hence the offset of 1.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    EXPECT_FALSE(emulator::RankLogic::HttpAnswer("/avatars/../secret", "1.0.0").has_value());

    // The hook puts the player on a stage board beside its sample rivals, and the index
    // lists that board.
    logic->Ranks().PutOnStage(3, Player()->UserInfo, 70, 0);
    ASSERT_TRUE(StepUntil([&] {
        auto rows = game->gameData->GetMapRank(3);
        // The rivals plus the player's own row. Until the board arrives rows is null and the wait
        // goes on.
        return rows && rows->size() == emulator::RankLogic::StageRivalCount + 1;
    }));
    logic->Ranks().PutOnGlobal(Player()->UserInfo, 1000, 0);
    ASSERT_TRUE(StepUntil([&] { return game->gameData->GetAllPlayerRank().size() == items.size() + 1; }));
}

}  // namespace
}  // namespace cars_test
