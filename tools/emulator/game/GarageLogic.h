#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/PlayerRecord.h"

namespace emulator {

// What the garage and car-box routes need of the configuration: each car's price and
// level-up costs, the car-box shop's levels, and the park layouts' capacity and level.
struct GarageRules {
    struct Price {
        int32_t id = 0;
        int32_t num = 0;
    };
    struct Car {
        Price price;
        std::vector<Price> levelUp;  // the cost of each level-up, from level 1
        std::vector<int32_t> skills;  // RandomSkillId: the buffs a new car may roll
    };
    struct Box {  // a Carbox row
        std::vector<int32_t> cars;
        Price buy;
        Price levelUp;
        int32_t condition = 0;  // the park level the next shop level needs
    };
    struct Group {  // a MapEditGroup row
        int32_t level = 0;
        int32_t carNum = 0;
    };
    std::map<int32_t, Car> cars;
    std::map<int32_t, Box> boxes;          // by shop level
    std::map<int32_t, int32_t> mapGroup;   // MapEdit.Id -> MapGroup
    std::map<int32_t, Group> groups;
    int64_t diamondToGold = 0;             // BaseConfig.Diamond_To_Gold

    // Throws std::runtime_error naming the table when a row is malformed.
    static GarageRules FromConfig(const nlohmann::json& config);
    const Group* GroupOfMap(int32_t mapId) const;
    // The gold a car is worth: its price plus the level-ups paid, diamonds in gold.
    int64_t SellPrice(int32_t templateId, int32_t level) const;
};

// The server side of the older garage and the car-box shop. ".UpgradeCar" pays the car's
// next level-up (refused at its last level or when short); ".SellCar" pays the car's worth in
// gold and takes the car out of the collection and the park; ".BuyRandomCar" pays the shop
// level's price (nothing for a player without a car) and gives the next of the level's
// cars in turn, parked at the given pose
// (refused when the park is full); ".RerollLastCar" swaps the car of the last purchase, once
// and for a watched advert, for another of the level's cars; ".UpgradeCarShop" pays the
// shop's level-up (refused below the level's park-level condition and at the last level).
// Every change reaches the client as "$update$" before the answer.
class GarageLogic {
public:
    static constexpr int32_t RefusedCode = 20301;
    using Notes = std::vector<std::pair<std::string, std::vector<uint8_t>>>;
    // Changes the player at `address` (its own address or one of its cars') under the game
    // logic's lock. The change returns a refusal, empty when it went through; a refused
    // change leaves the player as it was. False when no player has that address.
    using Change = std::function<std::string(PlayerRecord& player)>;
    using EditPlayer = std::function<bool(const std::string& address, const Change& change, std::string& refusal, Notes& notes)>;

    GarageLogic(std::shared_ptr<const GarageRules> rules, EditPlayer edit);

    void Install(RouteTable& routes);

private:
    RouteReply Run(RequestContext& c, const Change& change, const std::function<std::vector<uint8_t>()>& answer);
    RouteReply UpgradeCar(RequestContext& c);
    RouteReply SellCar(RequestContext& c);
    RouteReply BuyRandomCar(RequestContext& c);
    RouteReply RerollLastCar(RequestContext& c);
    RouteReply UpgradeCarShop(RequestContext& c);

    std::shared_ptr<const GarageRules> rules_;
    EditPlayer edit_;
};

}  // namespace emulator
