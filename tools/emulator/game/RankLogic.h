#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/emulator/GameServerEmulator.h"

namespace emulator {

// The leaderboards: one global board of fixed sample players (whose avatars the emulator
// serves over http) and the stage boards tests put players on. At login a player gets the
// index of the boards (GDRank) and every board with the profiles its rows name.
class RankLogic {
public:
    static constexpr const char* AvatarPath = "/avatars/";
    static constexpr int SampleCount = 5;
    static constexpr std::size_t StageRivalCount = 3;  // sample players on every seeded stage board

    explicit RankLogic(GameServerEmulator& server);

    // The entities a login sends before its answer, for the player with that id and profile.
    void SendLogin(RequestContext& c, const std::string& playerId);

    // The version manifest's answer or an avatar picture; none for other paths.
    static std::optional<std::string> HttpAnswer(const std::string& target, const std::string& version);
    // Serves HttpAnswer on the server's http port.
    static void Serve(GameServerEmulator& server, std::string version);

    // Test hooks: put a profile on the global board or a stage board at a 0-based index
    // and push the boards to every session.
    void PutOnGlobal(const std::string& userInfoAddress, int32_t score, int32_t index);
    void PutOnStage(int32_t stageId, const std::string& userInfoAddress, int32_t score, int32_t index);
    // The stage boards a new server starts with: three sample players with their times.
    void SeedStages(const std::vector<int32_t>& stageIds, int32_t carId);
    // Puts a player's best time on a stage's board (a lower time only), places the board by
    // time and returns the updates of the board and of every player's board index, to be sent
    // by the caller; empty when the time is not better than the one on the board.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> PutBestOnStage(int32_t stageId, const std::string& userInfoAddress,
                                                                             int32_t time, int32_t carId);
    // Score of a time on a stage board: faster scores more.
    static int32_t ScoreOf(int32_t timeMs);

    // The sample players' names, in board order.
    static std::vector<std::string> SampleNames();
    static std::string RankAddress(const std::string& playerId);
    static std::string GlobalAddress();
    static std::string StageAddress(int32_t stageId);

private:
    struct Row {
        std::string userInfo;
        int32_t score = 0;
        int32_t index = 0;
        int32_t time = 0;
        int32_t carId = 0;
    };
    std::vector<uint8_t> BoardDelta(const std::vector<Row>& rows, int32_t stageId) const;
    std::vector<uint8_t> IndexDelta(const std::string& playerId) const;

    GameServerEmulator& server_;
    mutable std::mutex mutex_;
    std::vector<Row> global_;
    std::map<int32_t, std::vector<Row>> stages_;
    std::vector<std::string> players_;  // ids of players logged in, whose board index changes
};

}  // namespace emulator
