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
// type follow the player's highest completed stage.
//
//   TaskLogic tasks(server, store);
//   server.Routes([&](RouteTable& r) { tasks.Install(r); });
//   tasks.SetTaskProgress(playerAddress, 101, 3);   // pushes the change to the client
class TaskLogic {
public:
    static constexpr int32_t RefusedCode = 20001;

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
