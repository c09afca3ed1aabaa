#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/emulator/RouteTable.h"

struct StaticConfig;

namespace emulator {

class GameLogic;
class RankLogic;
class RaceLogic;
struct PlayerRecord;

// What the stage routes need of the configuration.
struct StageRules {
    struct Stage {
        int32_t firstReward = 0;
        int32_t carTrial = 0;  // 0: the stage has no trial car
    };
    std::map<int32_t, Stage> stages;      // by Maps.Id
    std::map<int32_t, int32_t> carPower;  // Cars.Id -> MaxCount
    std::vector<int32_t> carIndex;        // BaseConfig.CarIndex: the cars a player's atlas lists
    int32_t durabilityStartCost = 0;
    int32_t openRankMapId = 0;
    int32_t doubleFactor = 0;  // MapDoubleRewatdBeiShu

    static StageRules FromConfig(const StaticConfig& config);
    // The stage the player may race next: one past the highest completed stage while such a
    // stage exists, else the highest completed one.
    int32_t CurCanPlayMapId(int32_t maxCompletedMapId) const;
};

// The server side of stage play around the race routes:
// - a new player's atlas lists every car of CarIndex (the first owned); the login sends the
//   player's settings entity (start cost on, an interstitial interval, the editor address),
//   the advert pacing with a row per stage, and a leaderboard per stage from OpenRankMapId
//   on with the sample players as rivals;
// - ".StartRace" takes DurabilityStartCost points from an owned car (a trial car is free);
// - ".EndRaceAtlas" refuses a locked or unknown stage, then pays as the race logic does and,
//   for a completed drive, keeps the lower time with its car in BestRecords and puts the
//   player's best on the stage's leaderboard;
// - ".EndRaceAtlasDouble" pays FirstReward x MapDoubleRewatdBeiShu gold once per completion;
// - ".AtlasBuyTrial" gives the stage's trial car at full power.
// Changes go as "$update$" before the answer.
class StageLogic {
public:
    static constexpr int32_t LockedStageCode = 20002;
    static constexpr int32_t RefusedCode = 20003;
    static constexpr int32_t InterstitialIntervalMs = 60000;
    static constexpr const char* EditorUrl = "https://editor.carspot.invalid/";
    // The advert pacing the server hands out for every stage.
    static constexpr int32_t AdRequest = 3, AdWin = 1, AdLoss = 2;

    StageLogic(GameLogic& logic, RankLogic& rank, RaceLogic& race, std::shared_ptr<const StageRules> rules);

    void Install(RouteTable& routes);
    // Fills a new player's atlas.
    void NewPlayer(PlayerRecord& player) const;
    // The entities the login sends before its answer.
    void SendLogin(RequestContext& c, const PlayerRecord& player) const;
    // The stages that have a leaderboard, in order.
    std::vector<int32_t> RankedStages() const;

private:
    RouteReply StartRace(RequestContext& c);
    RouteReply EndRaceAtlas(RequestContext& c);
    RouteReply EndRaceAtlasDouble(RequestContext& c);
    RouteReply AtlasBuyTrial(RequestContext& c);

    GameLogic& logic_;
    RankLogic& rank_;
    RaceLogic& race_;
    std::shared_ptr<const StageRules> rules_;
    mutable std::mutex mutex_;
    // Doubled rewards still claimable, per player id and stage.
    std::map<std::string, std::map<int32_t, int32_t>> doubles_;
};

}  // namespace emulator
