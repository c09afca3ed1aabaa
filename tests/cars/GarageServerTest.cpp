// The emulator's garage and car-box routes through the client's requests: what each pays and
// changes, and the requests it refuses without changing anything.

#include "tests/cars/CarGameFixture.h"

#include "data/config/ConfigDataTool.h"
#include "data/entities/GDCar.h"

namespace cars_test {
namespace {

// Tests act through the client's own requests and read the results from the client's mirror; Edit
// is the one helper that reaches into the server's record, to set up money and levels.
class GarageServerTest : public CarGameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(started); }

    std::string FirstCarId() const { return Player()->Id + "-1"; }
    std::shared_ptr<GDCar> Car(const std::string& id) const { return game->gameData->GetCarById(id); }
    // Changes the server's record directly, then waits for a round trip, so a test can read the
    // new values from Player() straight after the call.
    void Edit(const std::function<void(emulator::PlayerRecord&)>& edit)
    {
        logic->EditPlayer(Address(), edit);
        // The edit's updates are in once a round trip behind them has come back.
        Settled(Player()->RequestOpenPanel("sync"));
    }
    template <typename T>
    bool Accepted(const Orvan::ResponsePromise<T>& p)
    {
        // A refusal settles the promise as rejected and reads as false here, so the same helper
        // serves both the paying and the refused cases.
        return Settled(p) && p.IsResolved();
    }
    std::string Buy()
    {
        // The id stays empty unless the purchase is accepted, and tests compare with an empty
        // string to detect a refusal.
        std::string id;
        auto p = Player()->RequestBuyRandomCar(ConfigDataTool::GetGDVecter3(0, 0, 0), ConfigDataTool::GetGDVecter3(0, 0, 0));
        if (Accepted(p)) {
            p.Then([&](const std::shared_ptr<RespBuyRandomCar>& r) { id = r->CarId; });
        }
        return id;
    }
};

TEST_F(GarageServerTest, ANewPlayerStartsAtShopLevelOneAndCarsLevelUpUntilTheirLastLevel)
{
    EXPECT_EQ(Player()->CarShopLevel, 1);
    auto car = Car(FirstCarId());
    ASSERT_NE(car, nullptr);
    Edit([](emulator::PlayerRecord& p) {
        p.gold = 10000;
        p.diamond = 100;
    });
    // Level 1 to 4 pays 200 and 400 gold, then 3 diamonds; level 4 is the last.
    for (int level = 1; level < 4; ++level) {
        // The cost is read while the car is still on the old level, because it is the price of
        // leaving that level.
        const auto cost = car->LevelUpCost();
        ASSERT_TRUE(cost);
        // The cost's id picks the purse to compare: 10001 is paid in gold, anything else here in
        // diamonds. Gold goes from 10000 to 9800 and 9400, then diamonds from 100 to 97.
        const int64_t before = cost->id == 10001 ? Player()->Gold : Player()->Diamond;
        ASSERT_TRUE(Accepted(car->RequestUpgradeCar())) << level;
        EXPECT_EQ(car->Level, level + 1);
        EXPECT_EQ(cost->id == 10001 ? Player()->Gold : Player()->Diamond, before - cost->num) << level;
    }
    EXPECT_TRUE(car->IsLevelMax());
    EXPECT_FALSE(Accepted(car->RequestUpgradeCar()));
    EXPECT_EQ(car->Level, 4);
    // The worth the client shows is what the sale pays.
    const int64_t gold = Player()->Gold;
    // The price has to be taken before the sale, which removes the car from the player's list.
    const int32_t price = car->SellPrice();
    ASSERT_TRUE(Accepted(car->RequestSellCar()));
    EXPECT_EQ(Player()->Gold, gold + price);
    EXPECT_EQ(Player()->Cars->Find(FirstCarId()), nullptr);
}

TEST_F(GarageServerTest, RefusedRequestsChangeNothing)
{
    auto car = Car(FirstCarId());
    Edit([](emulator::PlayerRecord& p) { p.gold = 0; });
    EXPECT_FALSE(Accepted(car->RequestUpgradeCar())) << "short of gold";
    EXPECT_EQ(car->Level, 1);
    EXPECT_EQ(Buy(), "") << "short of the box price";
    EXPECT_FALSE(Accepted(Player()->RequestUpgradeCarShop())) << "short of the level-up price";
    EXPECT_EQ(Player()->CarShopLevel, 1);

    // Gold is plentiful from here on, so a refusal can't come from the price; the unchanged 100000
    // at the end covers both attempts.
    Edit([](emulator::PlayerRecord& p) {
        p.gold = 100000;
        p.carShopLevel = 2;  // needs park level 2; the first park is level 1
    });
    EXPECT_FALSE(Accepted(Player()->RequestUpgradeCarShop())) << "below the condition";
    Edit([](emulator::PlayerRecord& p) { p.carShopLevel = 4; });
    EXPECT_FALSE(Accepted(Player()->RequestUpgradeCarShop())) << "the last level";
    EXPECT_EQ(Player()->CarShopLevel, 4);
    EXPECT_EQ(Player()->Gold, 100000);
}

TEST_F(GarageServerTest, TheBoxGivesItsCarsInTurnUntilTheParkIsFullAndEachPurchaseMayBeRerolledOnce)
{
    Edit([](emulator::PlayerRecord& p) { p.gold = 10000; });
    const std::string first = Buy();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Car(first)->TemplateId, 1001);
    // One box costs 500 gold: 10000 - 500.
    EXPECT_EQ(Player()->Gold, 9500);
    EXPECT_NE(Car(first)->SkillId, 0) << "a bought car has rolled a buff";

    EXPECT_FALSE(Accepted(Player()->RequestRerollLastCar(first, EMAdBonusType::None))) << "no advert watched";
    ASSERT_TRUE(Accepted(Player()->RequestRerollLastCar(first, EMAdBonusType::AdVideo)));
    // A reroll keeps the car's id and moves its template on to the next one in the box's turn,
    // 1001 to 1002.
    EXPECT_EQ(Car(first)->TemplateId, 1002);
    EXPECT_FALSE(Accepted(Player()->RequestRerollLastCar(first, EMAdBonusType::AdVideo))) << "once per purchase";
    EXPECT_FALSE(Accepted(Player()->RequestRerollLastCar(FirstCarId(), EMAdBonusType::AdVideo))) << "not the last purchase";

    const std::string second = Buy();
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first);
    EXPECT_EQ(Player()->Cars->size(), 3u);
    // The starting car and two purchases fill the park. The 9000 gold left would pay for another
    // box, so space is the reason for this refusal.
    EXPECT_EQ(Buy(), "") << "the first park holds three cars";
    EXPECT_EQ(Player()->Gold, 9000);
    EXPECT_EQ(logic->PlayerByAddress(Address())->park.cars.count(second), 1u);
}

}  // namespace
}  // namespace cars_test
