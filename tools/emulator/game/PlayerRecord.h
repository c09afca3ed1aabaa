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

    std::string CarAddress(int32_t templateId) const;

    // The "$update$" body of the player that turns `before` into `after` (only the fields
    // that differ; map entries put or removed); empty when nothing differs.
    static Orvan::DeltaWriter Delta(const PlayerRecord& before, const PlayerRecord& after, bool& changed);
    // The whole state, as the login sends it.
    static Orvan::DeltaWriter Full(const PlayerRecord& player);
    // The "$update$" body of a new car entity.
    static Orvan::DeltaWriter CarEntity(const std::string& carId, int32_t templateId);
};

}  // namespace emulator
