// The entities' request and report stubs, through a network manager that records what
// it is asked to send and answers when the test says so.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hex.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDEditorMap.h"
#include "data/entities/GDGlobal.h"
#include "data/entities/GDPlayer.h"
#include "net/INetworkManager.h"
#include "net/OrvanCodecUtils.h"

namespace {

// One recorded call. For a report, the response and both callbacks stay null, so a test must not
// answer or reject that entry.
struct Sent {
    std::string route;
    std::vector<uint8_t> body;
    bool report = false;
    std::shared_ptr<Orvan::IResponseMessage> response;
    std::function<void()> onResolved;
    std::function<void(std::exception_ptr)> onRejected;
};

class RecordingManager : public Orvan::INetworkManager {
public:
    // Keyed by the entity's address in memory, not by its content: a second GDPlayer with equal
    // fields still counts as unregistered.
    std::map<const Orvan::IEntity*, std::string> addresses;
    std::vector<Sent> sent;
    bool failSending = false;

    void SendRequest(const std::string& route, const Orvan::IRequestMessage& payload,
                     std::shared_ptr<Orvan::IResponseMessage> response, std::function<void()> onResolved,
                     std::function<void(std::exception_ptr)> onRejected) override
    {
        // Thrown before anything is recorded, so a failed send leaves the sent list as it was.
        if (failSending) throw std::runtime_error("no transport");
        // The payload is only borrowed for this call, so it is marshalled at once. The stored body
        // is a snapshot that later changes to the message cannot alter.
        sent.push_back({route, payload.Marshal(), false, std::move(response), std::move(onResolved), std::move(onRejected)});
    }
    void Report(const std::string& route, const Orvan::IReportMessage& payload) override
    {
        sent.push_back({route, payload.Marshal(), true, nullptr, nullptr, nullptr});
    }
    std::string GetAddress(const Orvan::IEntity& entity) const override
    {
        const auto it = addresses.find(&entity);
        if (it == addresses.end()) throw std::out_of_range("entity not registered");
        return it->second;
    }

    // Answers request `index` with a success body, as the network manager would.
    void Answer(size_t index, const std::vector<uint8_t>& body)
    {
        auto& s = sent.at(index);
        // The response is filled before onResolved runs, because whoever waits on the promise
        // reads the decoded fields as soon as it resolves.
        s.response->Unmarshal(body, 0, static_cast<int32_t>(body.size()));
        s.onResolved();
    }
};

const std::string playerAddress = "GDPlayer#p1@GameSpace#1";

struct Stubs : ::testing::Test {
    // No test hands this manager to an entity; the stubs find it through INetworkManager by
    // themselves.
    RecordingManager manager;
    std::shared_ptr<GDPlayer> player = std::make_shared<GDPlayer>();
    void SetUp() override { manager.addresses[player.get()] = playerAddress; }
};

TEST_F(Stubs, RequestBuildsTheMessageAndSendsItOnTheEntityRoute)
{
    auto promise = player->RequestStartRace(5, 3);
    ASSERT_EQ(manager.sent.size(), 1u);
    EXPECT_EQ(manager.sent[0].route, playerAddress + ".StartRace");
    EXPECT_FALSE(manager.sent[0].report);
    EXPECT_EQ(ToHex(manager.sent[0].body), "08 00 05 10 00 03");
    // Sending alone settles nothing: the promise waits until the test calls Answer or onRejected.
    EXPECT_TRUE(promise.IsPending());

    // The report goes out on the same route as the request. Only the recorded flag and the body,
    // which lacks the second argument, tell them apart.
    player->ReportStartRace(5);
    ASSERT_EQ(manager.sent.size(), 2u);
    EXPECT_EQ(manager.sent[1].route, playerAddress + ".StartRace");
    EXPECT_TRUE(manager.sent[1].report);
    EXPECT_EQ(ToHex(manager.sent[1].body), "08 00 05");
}

TEST_F(Stubs, TheRouteFollowsTheStubNameNotTheMessageName)
{
    player->RequestStartWatchChallenge("ch1");
    EXPECT_EQ(manager.sent.at(0).route, playerAddress + ".StartWatchChallenge");
    // The last three bytes are the ASCII codes of "ch1", and the 03 before them equals its length.
    EXPECT_EQ(ToHex(manager.sent.at(0).body), "0C 00 03 63 68 31");

    GDChallenge challenge;
    manager.addresses[&challenge] = "GDChallenge#c@ChallengeSpace#1";
    challenge.RequestStartChallenge("car9");
    challenge.RequestRerollAward(EMAdBonusType::AdVideo);
    // The five arguments give five groups of three bytes in the expected body, so the two null
    // pointers and the 0 keep their places instead of being left out.
    challenge.ReportMove(100, nullptr, nullptr, 0, EMChallengeEventType::Park);
    EXPECT_EQ(manager.sent.at(1).route, "GDChallenge#c@ChallengeSpace#1.StartChallenge");
    EXPECT_EQ(manager.sent.at(2).route, "GDChallenge#c@ChallengeSpace#1.RerollAward");
    EXPECT_EQ(manager.sent.at(3).route, "GDChallenge#c@ChallengeSpace#1.Move");
    EXPECT_EQ(ToHex(manager.sent.at(3).body), "08 00 64 14 00 00 1C 00 00 20 00 00 28 00 01");
}

TEST_F(Stubs, TheGlobalEntitySendsTheLogins)
{
    GDGlobal global;
    manager.addresses[&global] = "GDGlobal#global@GlobalSpace#global";
    global.RequestLogin("t", "c", "1.0");
    EXPECT_EQ(manager.sent.at(0).route, "GDGlobal#global@GlobalSpace#global.Login");
    EXPECT_EQ(ToHex(manager.sent.at(0).body), "0C 00 01 74 14 00 01 63 1C 00 03 31 2E 30");
}

TEST_F(Stubs, TheAnswerResolvesWithTheDecodedResponse)
{
    auto promise = player->RequestAtlasBuy(1, EMAdBonusType::None);
    // CarId comes from the 07. The last two bytes, 11 27, are 10001 (0x2711) with the low byte
    // first.
    manager.Answer(0, Hex("08 00 07 14 00 0D 00 00 01 08 00 00 0C 00 04 09 00 11 27"));
    ASSERT_TRUE(promise.IsResolved());
    const auto& response = promise.Result();
    EXPECT_EQ(response->CarId, 7);
    ASSERT_TRUE(response->Awards);
    // Find leads to the stored shared pointer, not to the award itself, hence the two
    // dereferences.
    EXPECT_EQ((*response->Awards->Find(0))->ItemId, 10001);
}

TEST_F(Stubs, FailuresRejectThePromise)
{
    auto refused = player->RequestShopBuy(3);
    manager.sent.at(0).onRejected(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_TRUE(refused.IsRejected());

    // An exception thrown inside SendRequest does not reach the caller. It comes back as a promise
    // that is already rejected and carries the original runtime_error.
    manager.failSending = true;
    auto unsent = player->RequestShopBuy(3);
    ASSERT_TRUE(unsent.IsRejected());
    EXPECT_THROW(std::rethrow_exception(unsent.Exception()), std::runtime_error);
}

TEST_F(Stubs, AnUnregisteredEntityCannotSend)
{
    // Unlike a failed send, a missing address throws straight out of the stub, for requests and
    // reports alike, and nothing is recorded.
    GDPlayer stranger;
    EXPECT_THROW(stranger.RequestUpgradeCarShop(), std::out_of_range);
    EXPECT_THROW(stranger.ReportParking(1.0f), std::out_of_range);
    EXPECT_TRUE(manager.sent.empty());
}

TEST_F(Stubs, BuildingFormsTakeRecordsAndMapsAsTheyAre)
{
    GDEditorMap map;
    manager.addresses[&map] = "GDEditorMap#m@EditorSpace#1";
    auto items = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDEditorMapItem>>>();
    map.RequestSaveItems(items);
    EXPECT_EQ(manager.sent.at(0).route, "GDEditorMap#m@EditorSpace#1.SaveItems");
    // An empty map still produces a body, while RequestRemove, which has no arguments, sends an
    // empty one.
    EXPECT_EQ(ToHex(manager.sent.at(0).body), "0C 00 03 00 00 00");
    map.RequestRemove();
    EXPECT_EQ(manager.sent.at(1).route, "GDEditorMap#m@EditorSpace#1.Remove");
    EXPECT_TRUE(manager.sent.at(1).body.empty());
}

// A plain TEST, because the Stubs fixture would bring a manager into being. The check also relies
// on earlier fixtures having taken theirs away with them.
TEST(StubsWithoutManager, SendingNeedsANetworkManager)
{
    EXPECT_EQ(Orvan::INetworkManager::CurrentOrNull(), nullptr);
    GDPlayer player;
    EXPECT_THROW(player.RequestMarkMapValidated(), std::logic_error);
}

}  // namespace
