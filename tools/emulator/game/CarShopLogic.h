#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/emulator/GameServerEmulator.h"

namespace emulator {

// The car shops, the cars' power and the car rows the collection routes read, taken from
// the same configuration file as the client.
struct CarShopRules {
    struct Shop {
        std::vector<int32_t> cars;  // ContainCars, in order
        int32_t priceId = 0;        // 0: sold for an advert
    };
    struct Car {
        int32_t maxCount = 0;
        int32_t addCount = 0;
    };
    std::map<int32_t, Shop> shops;
    std::map<int32_t, Car> cars;
    int32_t costNewVersion = 0;  // BaseConfig.CarShopCostNewVersion: the price after each shop's first purchase

    // The points one advert restores to a car; 0 for a car without a row.
    int32_t AddCount(int32_t carId) const
    {
        const auto it = cars.find(carId);
        return it == cars.end() ? 0 : it->second.addCount;
    }

    // Throws std::runtime_error naming the table when a row is malformed.
    static CarShopRules FromConfig(const nlohmann::json& config);
};

// The parts of a player record the collection routes change; the game logic lends them
// under its lock.
struct CarShopPlayerState {
    int64_t* gold = nullptr;
    std::map<int32_t, int32_t>* actionPoints = nullptr;  // car id -> power
    std::map<int32_t, bool>* unlockedCars = nullptr;
    std::map<int32_t, int32_t>* buyTimes = nullptr;      // shop id -> purchases
    int32_t* selectedCarId = nullptr;
    // The car entity of a template the player now owns: the one it has, or a new one.
    struct Car {
        std::string id;
        std::string address;
        bool created = false;
    };
    std::function<Car(int32_t templateId)> carEntity;
};

// The server side of the car shops: ".AtlasBuy" draws the first car of a shop the player
// does not own yet (each shop's first purchase free, later ones the configured price; a
// shop without a price item wants a watched advert) at full power with its car entity, and
// sends the new entity and the changed collection as "$update$" before the answer.
class CarShopLogic {
public:
    static constexpr int32_t RefusedCode = 20201;
    using WithPlayer = std::function<bool(const std::string& address, const std::function<void(CarShopPlayerState&)>& f)>;

    CarShopLogic(std::shared_ptr<const CarShopRules> rules, WithPlayer withPlayer);

    void Install(RouteTable& routes);

private:
    RouteReply Buy(RequestContext& c);

    std::shared_ptr<const CarShopRules> rules_;
    WithPlayer withPlayer_;
};

}  // namespace emulator
