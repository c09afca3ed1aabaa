#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/RouteTable.h"

namespace emulator {

class GameLogic;

// What the challenge routes read of the configuration.
struct ChallengeRules {
    struct Car {  // a Cars row
        float rewardTiaoZhan = 0;
        int32_t delayWin = 0;  // cooldown seconds at level 0
        int32_t skillId = 0;   // the row's buff
        int32_t skillLv = 0;
    };
    struct Buff {
        std::vector<float> values;  // by buff level, from 1
    };
    std::map<int32_t, Car> cars;
    std::map<int32_t, Buff> buffs;
    std::vector<float> levelFactors;  // BaseConfig.Car_LevelUp_Value
    int64_t prizePool = 1000;         // every challenge's GoldPrizePool

    static ChallengeRules FromConfig(const nlohmann::json& config);
};

// One challenge-log entry of a player's park (GDChallengeLog), for the test hook.
struct ChallengeLogEntry {
    std::string challengeId;
    std::string challengerId;
    std::string challengerName;  // sent as the challenger's GDUserInfo
    std::string challengerImg;
    int64_t gotGold = 0;
    int64_t startTime = 0;
    int64_t times = 0;
    int64_t lostGold = 0;
};

// The server side of a challenge, on the challenge's own address (made by ParkLogic's target
// search, which registers it here).
//   ".StartChallenge": the car must be the challenger's and free of its cooldown; a Running
//     round joins Records and the car's cooldown starts (LastUseTime).
//   ".NextRound": the running round is Failed and the next one opens.
//   ".EndChallenge" Win: the round is Successed and the roulette is drawn from a seeded
//     generator, lost with the challenge's loss share (0.05 per failed round + 0.05, within
//     0.05..0.95). BaseAward is the car's share of the prize pool, one buff award comes from
//     the car's buff, MaxAwardGold is their sum; the gold is paid only on a won draw.
//     Cancel ends the challenge.
//   ".RerollAward": one more draw, only after a lost one.
// Every change is sent as "$update$" before the answer.
class ChallengeLogic {
public:
    static constexpr int32_t NoSuchCarCode = 10002;
    static constexpr int32_t CompletedCode = 10013;     // CHALLENGE_ALREADY_COMPLETED
    static constexpr int32_t StillRunningCode = 10014;  // LAST_CHALLENGE_STILL_RUNNING, also a car in cooldown
    static constexpr int32_t NotStartedCode = 10015;    // CHALLENGE_NOT_STARTED

    ChallengeLogic(GameServerEmulator& server, GameLogic& logic, ChallengeRules rules);

    void Install(RouteTable& routes);
    // Called by the target search once the challenge's entity went out: sends its prize pool.
    void Register(RequestContext& c, const std::string& challengeAddress, const std::string& challengerAddress);
    // The draws' generator; the same seed gives the same outcomes.
    void SetSeed(uint32_t seed);
    // Test hook: the car's cooldown is over at once.
    void EndCooldown(const std::string& carId);
    // Test hook: adds an entry to a player's challenge log (ChallangeLogs) and sends it, with
    // the challenger's profile first. False when there is no such player.
    bool AddChallengeLog(const std::string& playerAddressOrId, const ChallengeLogEntry& entry);

    // The loss share of a challenge with this many failed rounds.
    static float LossShare(int32_t failedRounds);
    // The gold a car of this template and level can win from a prize pool.
    int64_t BaseAward(int32_t templateId, int32_t level, int64_t prizePool) const;

private:
    struct Challenge {
        std::string id;
        std::string challengerAddress;
        std::map<int32_t, int32_t> rounds;  // index -> EMChallengeRecordStatus
        std::string carId;
        int32_t carTemplateId = 0;
        int32_t carLevel = 1;
        int32_t buffId = 0;  // the car's rolled buff, else its row's
        int32_t buffLevel = 0;
        int64_t prizePool = 0;
        bool ended = false;
        bool drawn = false;
        bool lostDraw = false;
        bool rerolled = false;
    };
    struct Draw {
        int32_t index = 0;  // 1: won
        int64_t baseAward = 0;
        std::map<int32_t, int64_t> buffAwards;
        int64_t maxAward = 0;
    };

    RouteReply StartChallenge(RequestContext& c);
    RouteReply NextRound(RequestContext& c);
    RouteReply EndChallenge(RequestContext& c);
    RouteReply RerollAward(RequestContext& c);
    Draw DrawLocked(Challenge& ch);
    // Pays a won draw to the challenger; the player's "$update$" goes out through c.
    void PayLocked(RequestContext& c, Challenge& ch, const Draw& draw);
    static std::string RecordAddress(const Challenge& ch, int32_t index);
    void SendRound(RequestContext& c, const Challenge& ch, int32_t index);

    GameServerEmulator& server_;
    GameLogic& logic_;
    ChallengeRules rules_;
    std::mutex mutex_;
    std::mt19937 random_{1};
    std::map<std::string, Challenge> challenges_;   // by the challenge's address
    std::map<std::string, int64_t> carLastUse_;     // car id -> server ms of its last start
};

}  // namespace emulator
