#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/MessageLimits.h"
#include "tools/emulator/RouteTable.h"

namespace emulator {

// What the race routes need of the configuration: each stage's rewards, each car's full
// power and the power a lost race costs.
struct RaceRules {
    struct Stage {
        int32_t firstReward = 0;
        int32_t passReward = 0;
    };
    std::map<int32_t, Stage> stages;     // by Maps.Id
    std::map<int32_t, int32_t> carPower;  // Cars.Id -> MaxCount
    int32_t durabilityLoseCost = 0;

    // Throws std::runtime_error when a table is there but malformed.
    static RaceRules FromConfig(const nlohmann::json& config);
};

// The player state the race routes read and change (kept in the game logic's player record).
struct RacePlayerState {
    int64_t* gold = nullptr;
    int32_t* maxCompletedMapId = nullptr;
    std::map<int32_t, int32_t>* actionPoints = nullptr;
};

// One race request as the server received it.
struct RaceRequestRecord {
    std::string operation;  // "StartRace", "Parking", "PassRegion", "Crash", "EndRaceAtlas", "GetMapHint"
    std::vector<uint8_t> body;
};

// The server side of a drive on a stage. ".GetMapHint" answers the hint replay of a slot.
// ".StartRace", ".Parking", ".PassRegion" and
// ".Crash" are acknowledged (the drive's progress is only recorded). ".EndRaceAtlas":
// Completed pays the stage's gold (FirstReward on the first clear, PassReward after) and
// raises MaxCompletedMapId; Collided pays nothing and costs the car DurabilityLoseCost
// power points (a car never seen before starts full). The changes go as "$update$" of the
// player before the answer, whose Awards hold the gold paid. An unknown stage is refused.
class RaceLogic {
public:
    static constexpr int32_t UnknownStageCode = 20001;
    static constexpr int32_t NoPlayerCode = 10001;  // as the login's invalid token

    // Finds the player of an entity address and runs fn on its state under the game
    // logic's lock; false when there is no such player.
    using WithPlayer = std::function<bool(const std::string& address, const std::function<void(RacePlayerState&)>& fn)>;

    // Runs after a completed drive raised the player's MaxCompletedMapId (given the new
    // value), once the race's own "$update$" went out and without the game logic's lock.
    using StageRaised = std::function<void(RequestContext& c, int32_t maxCompletedMapId)>;

    RaceLogic(std::shared_ptr<const RaceRules> rules, WithPlayer withPlayer, StageRaised stageRaised = nullptr);

    void Install(RouteTable& routes);
    std::vector<RaceRequestRecord> Requests() const;

    // ".GetMapHint" answers the text a test set for the stage and slot (Index, from 1), else
    // the file "<MapId>-<Index>.txt" of the replay folder, else an empty Data. A replay
    // longer than the bound both sides share is neither stored (SetMapHint refuses it, false)
    // nor served (the answer is an error): each refusal is logged.
    bool SetMapHint(int32_t mapId, int32_t index, std::string data);
    void SetReplayFolder(std::filesystem::path folder);
    static constexpr std::size_t MaxReplayBytes = Orvan::MaxHintReplayBytes;
    // Where the refusals are logged (from any thread); standard error unless set.
    void SetLog(std::function<void(const std::string&)> log);

    // The stage logic extends these routes: the record of a request and the race end.
    RouteReply EndRaceAtlas(RequestContext& c);
    void Record(const RequestContext& c);

private:
    void Log(const std::string& line) const;

    std::shared_ptr<const RaceRules> rules_;
    WithPlayer withPlayer_;
    StageRaised stageRaised_;
    mutable std::mutex mutex_;
    std::vector<RaceRequestRecord> requests_;
    std::map<std::pair<int32_t, int32_t>, std::string> hints_;
    std::filesystem::path replayFolder_;
    std::function<void(const std::string&)> log_;
};

}  // namespace emulator
