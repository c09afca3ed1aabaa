#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/emulator/game/ParkLogic.h"

namespace Orvan {
class DeltaWriter;
}

namespace emulator {

// A stage's best drive (GDPlayer.BestRecords).
struct BestRecord {
    int32_t carId = 0;
    int32_t time = 0;  // milliseconds
    bool operator==(const BestRecord&) const = default;
};

// What the emulator stores of one player: the fields of GDPlayer (and its car collection)
// that the server side changes. Tests edit it through GameLogic::EditPlayer.
struct PlayerRecord {
    std::string id;
    std::string address;
    std::string userInfoAddress;
    std::string name;
    std::string avatar;

    int64_t gold = 0;
    int64_t diamond = 0;
    int32_t maxCompletedMapId = 0;
    int32_t parkingMapId = 0;
    bool authorized = false;
    int32_t authorizedPlatform = 0;  // EMPlatform; 0: no sign-in platform bound

    // Owned cars: template id -> the car entity's id (its address is made from it). The
    // player's car map is keyed by the car's id, as the park's cars are.
    std::map<int32_t, std::string> cars;
    std::map<int32_t, bool> unlockedCars;
    std::map<int32_t, int32_t> actionPoints;  // power points per car template
    std::map<int32_t, int32_t> buyTimes;      // purchases per car shop
    int32_t selectedCarId = 0;
    std::map<std::string, std::string> clientSaves;  // "guide" holds the finished tutorial types
    std::map<int32_t, bool> guides;                  // tutorial steps passed (GDPlayer.Guides)
    // Account binding and robot records (the account and GM handlers).
    std::string boundAccount;     // "<platform>:<code>" of the bound sign-in
    std::string pendingOnlineId;  // the account a confirmed switch would enter
    std::vector<int64_t> savedRobots;
    std::vector<int64_t> loadedRobots;
    ParkState park;  // the park logic's
    std::map<int32_t, BestRecord> bestRecords;  // by stage id

    // A car's level and rolled skill; a car without an entry in `carGrowth` is at level 1
    // with no rolled skill.
    struct CarGrowth {
        int32_t level = 1;
        int32_t skillId = 0;
        int32_t skillLevel = 0;
        bool operator==(const CarGrowth&) const = default;
    };
    // The car-box shop (the garage logic's): its level, and the cars it gave by entity id with
    // their template. They come on top of `cars`, since a box may give a template again.
    int32_t carShopLevel = 1;
    std::map<std::string, int32_t> boxCars;
    std::map<std::string, CarGrowth> carGrowth;  // by car entity id
    std::string lastBoxCarId;                    // the car of the last purchase
    bool lastBoxCarRerolled = false;             // one re-roll per purchase
    int32_t boxDraws = 0;                        // cars drawn so far, for the turn of the next one

    std::string CarAddress(int32_t templateId) const;
    // The entity address of any car by its id.
    static std::string CarAddressOf(const std::string& carId);
    // The template of a car the player owns (in `cars` or `boxCars`), 0 when there is none.
    int32_t TemplateOf(const std::string& carId) const;
    CarGrowth GrowthOf(const std::string& carId) const;

    // The "$update$" body of the player that turns `before` into `after` (only the fields
    // that differ; map entries put or removed); empty when nothing differs.
    static Orvan::DeltaWriter Delta(const PlayerRecord& before, const PlayerRecord& after, bool& changed);
    // The whole state, as the login sends it.
    static Orvan::DeltaWriter Full(const PlayerRecord& player);
    // The "$update$" body of a new car entity.
    static Orvan::DeltaWriter CarEntity(const std::string& carId, int32_t templateId);
    static Orvan::DeltaWriter CarEntity(const std::string& carId, int32_t templateId, const CarGrowth& growth);
};

}  // namespace emulator
