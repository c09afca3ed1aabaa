// The challenge routes of the emulator against the client's own entities: a round's start,
// the next round, the roulette draw at the end, the one reroll and the challenge log.

#include <gtest/gtest.h>

#include <random>

#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeLog.h"
#include "data/entities/GDChallengeRecord.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDUserInfo.h"
#include "data/entities/RuleSupport.h"
#include "net/OrvanManager.h"
#include "tests/park/ChallengeRounds.h"
#include "tests/race/RaceGameFixture.h"

namespace {

// Drives challenges through requests on the client's entities and compares the answers with the
// mirrored state those entities show. A request's promise settles while StepUntil steps the game,
// so the answer helpers turn it into a plain code that a test can compare. Search supplies the
// challenge that the round, roulette and owner tests work on; the log test enters through the
// emulator's hook instead. The roulette test also fixes the emulator's random seed, so its draws
// can be predicted.
class ChallengeServerTest : public race_test::RaceGameFixture {
protected:
    std::string PlayerId() const { return Player()->Id; }
    std::string FirstCarId() const { return PlayerId() + "-1"; }
    // Looks the car up again on each call by walking the player's id-to-address map, and gives
    // null when the player has no car under that id. Player()->Cars must be set.
    std::shared_ptr<GDCar> FirstCar() const
    {
        for (const auto& [id, address] : *Player()->Cars) {
            if (id == FirstCarId()) {
                return RuleSupport::FindEntity<GDCar>(address);
            }
        }
        return nullptr;
    }

    // Waits for a request's answer: the refusal's code, or 0 for success (the answer then
    // goes to `keep`).
    template <typename P, typename K>
    int32_t AnswerWith(P promise, K keep)
    {
        // Empty until one of the two handlers has run, which is what ends the wait below.
        std::optional<int32_t> code;
        promise.Then(
            [&](const auto& answer) {
                // The answer is stored before the code is set, so a caller that sees 0 can already
                // read its response.
                keep(*answer);
                code = 0;
            },
            [&](std::exception_ptr ex) {
                try {
                    // The promise hands over an exception_ptr, so it is rethrown here to tell a
                    // refusal with a code from other failures, which become -1.
                    std::rethrow_exception(ex);
                } catch (const Orvan::NetworkException& e) {
                    code = e.Code;
                } catch (...) {
                    code = -1;
                }
            });
        EXPECT_TRUE(StepUntil([&] { return code.has_value(); }));
        // -999 stands for no answer at all, which keeps a timeout distinct from success (0) and
        // from a failure without a code (-1).
        return code.value_or(-999);
    }
    template <typename P, typename R>
    int32_t Answer(P promise, R* response)
    {
        return AnswerWith(promise, [response](const R& r) { *response = r; });
    }
    template <typename P>
    int32_t Answer(P promise)
    {
        return AnswerWith(promise, [](const auto&) {});
    }

    // Searches a target and returns the mirrored challenge.
    std::shared_ptr<GDChallenge> Search()
    {
        // Every search starts from 100000 gold again, so repeated searches in one test do not run
        // short. Gold comparisons therefore have to take their starting value after the search.
        EXPECT_TRUE(logic->EditPlayer(PlayerId(), [](emulator::PlayerRecord& p) { p.gold = 100000; }));
        RespSearchChallengeTarget found;
        EXPECT_EQ(Answer(Player()->RequestSearchChallengeTarget(), &found), 0);
        auto challenge = RuleSupport::FindEntity<GDChallenge>(found.ChallengeAddress);
        EXPECT_TRUE(challenge);
        return challenge;
    }
    // Whether the first draw of a seed is lost with this loss share, as the emulator draws.
    static bool LostWith(uint32_t seed, float share)
    {
        std::mt19937 g(seed);
        // The draw is a whole number from 0 to 9999 and loses below the scaled share: 0.1 gives
        // 1000, so 0 to 999 lose and 1000 wins. Rounding keeps a float product just under a whole
        // number from losing one step.
        return g() % 10000u < static_cast<uint32_t>(std::lround(share * 10000.0f));
    }
    static uint32_t SeedWhere(bool lost, float share)
    {
        uint32_t seed = 1;
        while (LostWith(seed, share) != lost) {
            ++seed;
        }
        return seed;
    }
};

TEST_F(ChallengeServerTest, StartRefusesCarsNotOwnedOrBusyAndNextRoundFailsTheRunningOne)
{
    auto challenge = Search();
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->GoldPrizePool, 1000);

    // An id the player does not own is refused before any round is recorded, so the list is still
    // empty afterwards.
    EXPECT_EQ(Answer(challenge->RequestStartChallenge(std::string("nobody-9"))), emulator::ChallengeLogic::NoSuchCarCode);
    EXPECT_TRUE(Rounds(*challenge).empty());

    ASSERT_EQ(Answer(challenge->RequestStartChallenge(FirstCarId())), 0);
    EXPECT_EQ(Rounds(*challenge), (std::vector{EMChallengeRecordStatus::Running}));
    EXPECT_EQ(challenge->Status, EMChallengeStatus::Running);
    ASSERT_TRUE(FirstCar());
    // The car's use time may reach the mirror after the start's answer, so it is waited for before
    // IsFree is checked.
    EXPECT_TRUE(StepUntil([&] { return FirstCar()->LastUseTime != 0; }));
    EXPECT_FALSE(FirstCar()->IsFree());

    // A round is running: no second start.
    EXPECT_EQ(Answer(challenge->RequestStartChallenge(FirstCarId())), emulator::ChallengeLogic::StillRunningCode);

    // Each next round fails the running one and opens another: Running becomes Failed, Running,
    // and then Failed, Failed, Running.
    ASSERT_EQ(Answer(challenge->RequestNextRound()), 0);
    ASSERT_EQ(Answer(challenge->RequestNextRound()), 0);
    EXPECT_EQ(Rounds(*challenge), (std::vector{EMChallengeRecordStatus::Failed, EMChallengeRecordStatus::Failed,
                                               EMChallengeRecordStatus::Running}));
    // The client's own loss share for two failed rounds, the same 0.15 that the emulator's
    // LossShare(2) gives in the roulette test.
    EXPECT_FLOAT_EQ(challenge->GetLosePre(game), 0.15f);

    // The car is in its cooldown: another challenge cannot start with it.
    auto second = Search();
    ASSERT_TRUE(second);
    // A resting car is refused with the same code as a challenge whose round is still running,
    // although this second challenge has no round yet.
    EXPECT_EQ(Answer(second->RequestStartChallenge(FirstCarId())), emulator::ChallengeLogic::StillRunningCode);

    // Stopped: the round fails and the challenge is over.
    EXPECT_EQ(Answer(challenge->RequestEndChallenge(EMChallengeResult::Cancel)), 0);
    EXPECT_EQ(Rounds(*challenge).back(), EMChallengeRecordStatus::Failed);
    // Once ended, the challenge refuses both a further round and a second end, so a cancelled
    // challenge cannot be turned into a win.
    EXPECT_EQ(Answer(challenge->RequestNextRound()), emulator::ChallengeLogic::CompletedCode);
    EXPECT_EQ(Answer(challenge->RequestEndChallenge(EMChallengeResult::Win)), emulator::ChallengeLogic::CompletedCode);
}

TEST_F(ChallengeServerTest, AWinDrawsTheRouletteWithTheLossSharePaysOnlyAWonDrawAndRerollsOnce)
{
    // The share grows by 0.05 per failed round from 0.05, so 2 failures give 0.15 and 18 give
    // 0.95. It stops there: 40 failures still leave a chance to win.
    EXPECT_FLOAT_EQ(emulator::ChallengeLogic::LossShare(0), 0.05f);
    EXPECT_FLOAT_EQ(emulator::ChallengeLogic::LossShare(2), 0.15f);
    EXPECT_FLOAT_EQ(emulator::ChallengeLogic::LossShare(18), 0.95f);
    EXPECT_FLOAT_EQ(emulator::ChallengeLogic::LossShare(40), 0.95f);

    struct Case {
        const char* name;
        bool firstLost;
        // Has no effect when the first draw wins, since the reroll is then refused.
        bool rerollLost;
    };
    for (const Case& k : {Case{"won at once", false, false}, Case{"lost, then won", true, false},
                          Case{"lost twice", true, true}}) {
        SCOPED_TRACE(k.name);
        // One failed round before the win: a share of 0.1 for both draws.
        const float share = 0.1f;
        uint32_t seed = 1;
        // Searches for a seed whose first two draws give the wanted results. Both come from one
        // generator in order, because the reroll is expected to take the draw right after the
        // roulette's. The limit 1000 is the share 0.1 of 10000, so it has to change together with
        // the share.
        for (;; ++seed) {
            std::mt19937 g(seed);
            const bool first = g() % 10000u < 1000u;
            const bool second = g() % 10000u < 1000u;
            if (first == k.firstLost && (!k.firstLost || second == k.rerollLost)) {
                break;
            }
        }
        ASSERT_EQ(LostWith(seed, share), k.firstLost);
        auto challenge = Search();
        ASSERT_TRUE(challenge);
        // The predicted results hold only if the roulette takes the first draw after this call and
        // the reroll the second.
        logic->Challenges().SetSeed(seed);
        logic->Challenges().EndCooldown(FirstCarId());  // the car of the case before is free again
        ASSERT_EQ(Answer(challenge->RequestStartChallenge(FirstCarId())), 0);
        ASSERT_EQ(Answer(challenge->RequestNextRound()), 0);
        // Read after the search has reset and charged the gold, so any later difference is the
        // award.
        const int64_t goldBefore = Player()->Gold;

        RespEndChallenge end;
        ASSERT_EQ(Answer(challenge->RequestEndChallenge(EMChallengeResult::Win), &end), 0);
        // Winning the race marks the round Successed even when the roulette is lost; the draw
        // decides the gold, not the round's record.
        EXPECT_EQ(Rounds(*challenge), (std::vector{EMChallengeRecordStatus::Failed, EMChallengeRecordStatus::Successed}));
        EXPECT_EQ(end.clientIsWin(), !k.firstLost);
        // The client's own figure for this car and pool.
        EXPECT_EQ(end.BaseAward, GDChallenge::GetCanGetGoldCountInThisMap(FirstCar(), challenge->GoldPrizePool));
        ASSERT_TRUE(end.BuffAwards);
        ASSERT_EQ(end.BuffAwards->size(), 1u);  // the first car's buff 1 at level 1: 5 gold
        ASSERT_TRUE(end.BuffAwards->Find(1));
        EXPECT_EQ(*end.BuffAwards->Find(1), 5);
        EXPECT_EQ(end.MaxAwardGold, end.BaseAward + 5);
        // The condition is never true, so this steps for the whole 0.2. A payment after a lost
        // draw would then have time to show up too.
        StepUntil([] { return false; }, 0.2);
        EXPECT_EQ(Player()->Gold, goldBefore + (k.firstLost ? 0 : end.MaxAwardGold));

        RespRerollChallengeAward reroll;
        const int32_t code = Answer(challenge->RequestRerollAward(EMAdBonusType::AdVideo), &reroll);
        if (!k.firstLost) {
            // A won roulette leaves nothing to reroll, so the request is refused as completed.
            EXPECT_EQ(code, emulator::ChallengeLogic::CompletedCode);
        } else {
            ASSERT_EQ(code, 0);
            // Index 1 is the winning result of a reroll.
            EXPECT_EQ(reroll.Index == 1, !k.rerollLost);
            EXPECT_EQ(reroll.BaseAward, end.BaseAward);
            StepUntil([] { return false; }, 0.2);
            // A reroll that wins pays the full amount of the first draw, base award plus 5,
            // exactly once; a second loss leaves the gold unchanged.
            EXPECT_EQ(Player()->Gold, goldBefore + (k.rerollLost ? 0 : end.MaxAwardGold));
            EXPECT_EQ(Answer(challenge->RequestRerollAward(EMAdBonusType::AdVideo)), emulator::ChallengeLogic::CompletedCode);
        }
        // The challenge counts as lost only when both draws lost; a won reroll ends it as Win,
        // like a win at once.
        EXPECT_EQ(challenge->Status, k.firstLost && k.rerollLost ? EMChallengeStatus::Lost : EMChallengeStatus::Win);
    }
}

TEST_F(ChallengeServerTest, TheLogHookAddsEntriesWithTheirChallengersProfiles)
{
    emulator::ChallengeLogEntry entry;
    entry.challengeId = "c77";
    entry.challengerId = "rival";
    entry.challengerName = "Rival";
    entry.challengerImg = "head_3";
    // A negative amount checks that a loss reaches the client with its sign.
    entry.gotGold = -250;
    ASSERT_TRUE(logic->Challenges().AddChallengeLog(PlayerId(), entry));
    // An unknown player is reported by the return value, and the entry is not added to the known
    // player, whose log is expected to hold exactly one.
    EXPECT_FALSE(logic->Challenges().AddChallengeLog("nobody", entry));
    ASSERT_TRUE(StepUntil([&] { return Player()->ChallangeLogs && Player()->ChallangeLogs->size() == 1; }));
    ASSERT_TRUE(Player()->ChallangeLogs->Find("c77"));
    const auto log = *Player()->ChallangeLogs->Find("c77");
    EXPECT_EQ(log->GotGold, -250);
    EXPECT_EQ(log->OwnerId, PlayerId());
    EXPECT_EQ(log->ChallengerId, "rival");
    // The log entry holds an address, not the name and picture, so the hook must also have created
    // the challenger's profile for this lookup to succeed.
    const auto profile = RuleSupport::FindEntity<GDUserInfo>(log->ChallengerUserInfo);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Name, "Rival");
    EXPECT_EQ(profile->Img, "head_3");
}

TEST_F(ChallengeServerTest, ATargetOfAnotherPlayerComesWithItsOwnersProfile)
{
    // Nobody else plays: the sample park, whose owner has no profile.
    auto sample = Search();
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->OwnerId, "sample");
    // An owner without a profile gives a null player and an empty name rather than an error.
    EXPECT_FALSE(sample->GetPlayer(nullptr));
    EXPECT_EQ(sample->GetPlayerName(nullptr), "");

    // With a second player present, the next search picks that player's park over the sample one.
    const std::string rival = logic->AddPlayer("rival-token", "Rival");
    auto visited = Search();
    ASSERT_TRUE(visited);
    EXPECT_EQ(visited->OwnerId, rival);
    ASSERT_TRUE(visited->GetPlayer(nullptr));
    EXPECT_EQ(visited->GetPlayerName(nullptr), "Rival");
    EXPECT_EQ(visited->GetPlayer(nullptr)->Id, rival);
}

}  // namespace
