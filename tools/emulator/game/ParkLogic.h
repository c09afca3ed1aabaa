#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/emulator/RouteTable.h"

namespace Orvan {
class DeltaWriter;
}

namespace emulator {

class BuildingLogic;

// What the park routes need of the configuration.
struct ParkRules {
    struct Group {
        int32_t moneyBuildingId = 0;
        int32_t searchCost = 0;
        int32_t carNum = 0;
        int32_t buildingNum = 0;       // common slots
        int32_t buildingTeshuNum = 0;  // special slots
        int32_t upgradeCostId = 0;
        int32_t upgradeCostCount = 0;
    };
    struct Level {  // a BuildingLevelUp row
        int32_t chan = 0;
        int32_t maxCun = 0;
        int32_t accessId = 0;
        int32_t accessNum = 0;
        int32_t levelupCostId = 0;
        int32_t levelupCostNum = 0;
    };
    struct Map {  // a MapEdit row
        int32_t group = 0;
        int32_t kuoJianId = 0;
        int32_t usedCostId = 0;
        int32_t usedCostNum = 0;
    };
    struct Building {
        int32_t type = 0;
        std::vector<int32_t> levels;  // BuildingLevelUp ids by level, from 1
    };
    int32_t defaultMapId = 0;                  // BaseConfig.BianJi_Default_MapId
    int32_t firstCarTemplateId = 0;            // the sample park's car
    int64_t buildChanTime = 0;                 // seconds of one production period
    std::array<float, 3> firstCarPos{}, firstCarRot{};
    std::map<int32_t, int32_t> mapGroup;       // MapEdit.Id -> MapGroup
    std::map<int32_t, Group> groups;           // MapEditGroup.Id
    std::map<int32_t, Building> buildings;     // Building.Id
    std::map<int32_t, Level> levels;           // BuildingLevelUp.Id
    std::map<int32_t, Map> maps;               // MapEdit.Id

    // Throws std::runtime_error when a table is there but malformed.
    static ParkRules FromConfig(const nlohmann::json& config);
    const Group* GroupOfMap(int32_t mapId) const;
    const Level* LevelOf(int32_t buildingId, int32_t level) const;
};

struct ParkPose {
    std::array<float, 3> position{}, rotation{};
};

struct ParkBuildingState {
    std::string id;
    int32_t templateId = 0;  // Building.Id
    int32_t level = 1;
    int32_t slot = 0;
    int64_t gold = 0;
    int64_t lastUpdateTime = 0;  // server ms
};

// A player's park as the server keeps it (in the game logic's player record).
struct ParkState {
    int32_t mapTemplateId = 0;
    std::map<std::string, ParkBuildingState> buildings;
    std::map<std::string, ParkPose> cars;           // by car entity id
    std::map<std::string, ParkPose> validatedCars;  // the poses of the last validated layout
    std::map<int32_t, int32_t> unlockedBuildings;
    uint64_t nextBuildingId = 1;
};

// The player state the park routes read and change.
struct ParkPlayerState {
    std::string id;
    std::string address;
    int64_t* gold = nullptr;
    int32_t maxCompletedMapId = 0;
    ParkState* park = nullptr;
    std::vector<std::string> carIds;  // the player's car entity ids
    int64_t* diamond = nullptr;
    int32_t* parkingMapId = nullptr;  // the player's ParkingMapId, kept with the park's layout
};

// The server side of the park. ".CollectBuildingGold": the stored gold plus Chan for every
// whole production period since LastUpdateTime, at most MaxCun, paid as a gold award; then
// the building holds 0 from now. ".SaveParkingMap": the poses of the player's own cars go
// into Cars (an id the player has no car of is refused, nothing stored); with SyncBuyCar
// also into ValidatedCars, so a car put down leaves the layout validated. ".SearchChallengeTarget":
// takes the park group's SearchCost gold and mirrors a challenge on another player's park
// (a sample park when there is no other player). Every change reaches the client as the
// player's "$update$" before the answer; a building is patched in place. The building and
// layout routes (BuildingLogic) are installed with these.
class ParkLogic {
public:
    static constexpr int32_t NoPlayerCode = 10001;
    static constexpr int32_t NoSuchBuildingCode = 30001;
    static constexpr int32_t NoSuchCarCode = 30002;
    static constexpr int32_t NotEnoughGoldCode = 30003;

    using WithPlayer = std::function<bool(const std::string& address, const std::function<void(ParkPlayerState&)>& fn)>;
    // The owner of a visited park: its id and, for a real player, its profile's address,
    // name and avatar.
    struct ParkOwner {
        std::string id;
        std::string userInfo;
        std::string name;
        std::string avatar;
    };
    // Another player's park for a challenge of the given player, if there is one.
    // templates: the car template of each of that park's cars.
    using OtherPark = std::function<bool(const std::string& playerId, ParkState& park, ParkOwner& owner,
                                         std::map<std::string, int32_t>& templates)>;
    using Clock = std::function<int64_t()>;  // server ms

    ParkLogic(std::shared_ptr<const ParkRules> rules, WithPlayer withPlayer, OtherPark otherPark, Clock clock);
    ~ParkLogic();

    void Install(RouteTable& routes);
    // Told of every challenge the target search makes, once its entity went out and before
    // the player's update and the answer.
    using ChallengeMade = std::function<void(RequestContext& c, const std::string& challengeAddress,
                                             const std::string& challengerAddress)>;
    void OnChallengeMade(ChallengeMade made) { challengeMade_ = std::move(made); }

    // A new player's park: the default layout, its group's gold building at level 1 on gold
    // slot 1, the first car at the configured pose (parked and validated), and the buildings
    // whose first level needs nothing or a completed stage.
    void NewPark(ParkState& park, const std::string& playerId, const std::string& firstCarId,
                 int32_t maxCompletedMapId) const;
    // The GDParkingMap record of the park (field 12 of the player).
    // With before, the entries that are gone since are removed too.
    Orvan::DeltaWriter ParkRecord(const ParkState& park, const ParkState* before = nullptr) const;
    static Orvan::DeltaWriter BuildingRecord(const ParkBuildingState& b);
    static Orvan::DeltaWriter PoseRecord(const std::string& carId, const ParkPose& pose);
    int64_t Now() const { return clock_(); }

private:
    RouteReply CollectBuildingGold(RequestContext& c);
    RouteReply SaveParkingMap(RequestContext& c);
    RouteReply SearchChallengeTarget(RequestContext& c);

    std::shared_ptr<const ParkRules> rules_;
    WithPlayer withPlayer_;
    OtherPark otherPark_;
    Clock clock_;
    std::atomic<uint64_t> nextChallenge_{1};
    std::unique_ptr<BuildingLogic> buildings_;  // building and layout changes, installed with these routes
    ChallengeMade challengeMade_;
};

}  // namespace emulator
