#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/ProgressStore.h"

namespace emulator {

// The server side of daily tasks and achievements: ".GetTaskAward" and
// ".GetAchievementAward" pay a reached, unclaimed entry once (twice the reward after an
// advert, BonusType 1) and mark it got; progress set from outside sends "$update$" and,
// when it reaches the target, "FinishTask" or "ReachAchievement". Achievements of the stage
// type follow the player's highest completed stage. What the player does moves the entries
// whose row names it by its Type (Record), ahead of the answer of the request that did it.
//
//   TaskLogic tasks(server, store);
//   server.Routes([&](RouteTable& r) { tasks.Install(r); });
//   tasks.SetTaskProgress(playerAddress, 101, 3);   // pushes the change to the client
class TaskLogic {
public:
    static constexpr int32_t RefusedCode = 20001;

    // What a task row's Type counts.
    enum TaskKind : int32_t {
        TaskParks = 1,          // slots parked in races
        TaskAdverts = 2,        // rewarded adverts watched to the end
        TaskCarLevelUps = 3,    // car level-ups
        TaskGoldCollected = 4,  // gold collected from the park's buildings
        TaskStagesCleared = 5,  // stages finished
    };
    // What an achievement row's Type counts (the stage type follows MaxCompletedMapId).
    enum AchievementKind : int32_t {
        AchievementParks = 1,      // slots parked in races, in all
        AchievementCarsOwned = 2,  // cars in the collection now
    };

    // One thing the player did: adds `amount` to the unclaimed tasks of the task kind and
    // to the unclaimed achievements of the achievement kind (0: none), or, when `absolute`,
    // sets their progress to it. Progress stops at the target.
    struct Deed {
        int32_t taskKind = 0;
        int32_t achievementKind = 0;
        int64_t amount = 1;
        bool absolute = false;
    };

    TaskLogic(GameServerEmulator& server, ProgressStore& store) : server_(server), store_(store) {}

    void Install(RouteTable& routes);

    // Test and tool hooks: each changes the stored player and pushes the change (and a
    // finished or reached notification at the target) to every session. False when the
    // player has no such entry. A claimed entry keeps its claim.
    bool SetTaskProgress(const std::string& playerAddress, int32_t templateId, int64_t progress);
    bool SetAchievementProgress(const std::string& playerAddress, int32_t templateId, int64_t progress);
    // Marks an entry claimed without paying (an achievement at the given server
    // milliseconds); an achievement without a configuration row may be added this way too.
    bool SetTaskGot(const std::string& playerAddress, int32_t templateId, bool got);
    void SetAchievementGot(const std::string& playerAddress, int32_t templateId, bool got, int64_t gotTime);
    // The highest completed stage; the stage-type achievements take it as their progress.
    void SetMaxCompletedMapId(const std::string& playerAddress, int32_t mapId);
    // For a handler that has just changed the highest completed stage of the requesting
    // player: the stage-type achievements follow, sent ahead of the handler's answer. Call
    // it without the game logic's lock held.
    void FollowMaxCompletedMapId(RequestContext& c, int32_t mapId);
    // For a handler (or a step after it) of a request of the player: applies the deed and
    // sends the changed entries as "$update$", then "FinishTask" and "ReachAchievement" for
    // those that reached their target, ahead of the answer. Nothing is sent when nothing
    // changed. Call it without the game logic's lock held.
    void Record(RequestContext& c, const std::string& playerAddress, const Deed& deed);
    // Before a login's full delta: the achievements that follow the player's state (the
    // highest completed stage, the cars owned) take it, without notifications (the login
    // sends the whole progress).
    void Settle(const std::string& playerAddress, int32_t maxCompletedMapId, int64_t carsOwned);

private:
    Orvan::DeltaWriter FollowStage(const std::string& playerAddress, int32_t mapId, bool setShared,
                                   std::vector<int32_t>& reached);
    static std::vector<uint8_t> ReachedNotify(const std::vector<int32_t>& reached);
    RouteReply GetTaskAward(RequestContext& c);
    RouteReply GetAchievementAward(RequestContext& c);

    GameServerEmulator& server_;
    ProgressStore& store_;
};

}  // namespace emulator
