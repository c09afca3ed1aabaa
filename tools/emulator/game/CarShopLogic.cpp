/*
 * Reads the car shop rules from the JSON configuration and answers AtlasBuy, which hands a player
 * the next car of a shop. FromConfig fills the rules once, and purchases only read them. Buy does
 * its checks and changes inside the callback given to withPlayer_, because the player state is a
 * set of borrowed pointers, and it carries the refusal, the car and the delta out in locals. Once
 * the callback has returned, it sends the notifications and then builds the answer.
 */
#include "tools/emulator/game/CarShopLogic.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/entities/GDAward.h"
#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqAtlasBuy.h"
#include "net/messages/RespAtlasBuy.h"
#include "tools/emulator/game/PlayerRecord.h"

namespace emulator {

namespace {

// Field numbers of the player's own update. The record sent under CarAtlasField numbers its fields
// separately, so 5 means the cars map here and car power inside that record.
constexpr int32_t CarAtlasField = 21;
constexpr int32_t GoldField = 2;
constexpr int32_t CarsField = 5;
constexpr int32_t GoldId = 10001;

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

// A missing field reads as 0, but a field that is present and null or fractional throws.
int32_t IntOf(const nlohmann::json& row, const char* field, const char* table)
{
    const auto it = row.find(field);
    if (it == row.end()) {
        return 0;
    }
    if (!it->is_number_integer()) {
        throw std::runtime_error(std::string("the configuration's ") + table + " row field " + field + " is not a whole number");
    }
    return it->get<int32_t>();
}

// An absent table yields no rows, while a table of the wrong shape throws.
template <typename F>
void Rows(const nlohmann::json& config, const char* table, F&& f)
{
    const auto it = config.find(table);
    if (it == config.end()) {
        return;
    }
    if (!it->is_array()) {
        throw std::runtime_error(std::string("the configuration's ") + table + " is not a list");
    }
    for (const auto& row : *it) {
        if (!row.is_object()) {
            throw std::runtime_error(std::string("the configuration's ") + table + " has a row that is not an object");
        }
        f(row);
    }
}

// An entry holding false counts as not owned. The lookup uses find because operator[] would add an
// entry for each car tested.
bool Owns(const CarShopPlayerState& s, int32_t carId)
{
    const auto it = s.unlockedCars->find(carId);
    return it != s.unlockedCars->end() && it->second;
}

}  // namespace

CarShopRules CarShopRules::FromConfig(const nlohmann::json& config)
{
    CarShopRules rules;
    if (!config.is_object()) {
        return rules;
    }
    Rows(config, "CarShop", [&](const nlohmann::json& row) {
        Shop shop;
        // A row without PriceId gets 0, which makes it an advert shop.
        shop.priceId = IntOf(row, "PriceId", "CarShop");
        if (const auto cars = row.find("ContainCars"); cars != row.end()) {
            if (!cars->is_array()) {
                throw std::runtime_error("the configuration's CarShop row field ContainCars is not a list");
            }
            for (const auto& id : *cars) {
                if (!id.is_number_integer()) {
                    throw std::runtime_error("the configuration's CarShop row field ContainCars holds a value that is not a whole number");
                }
                shop.cars.push_back(id.get<int32_t>());
            }
        }
        // A later row with the same Id replaces the earlier one.
        rules.shops[IntOf(row, "Id", "CarShop")] = std::move(shop);
    });
    Rows(config, "Cars", [&](const nlohmann::json& row) {
        rules.cars[IntOf(row, "Id", "Cars")] = {IntOf(row, "MaxCount", "Cars"), IntOf(row, "AddCount", "Cars")};
    });
    if (const auto base = config.find("BaseConfig"); base != config.end() && base->is_object()) {
        rules.costNewVersion = IntOf(*base, "CarShopCostNewVersion", "BaseConfig");
    }
    return rules;
}

// Null rules become an empty set, so rules_ can be dereferenced without a check and each purchase
// is refused for want of a shop.
CarShopLogic::CarShopLogic(std::shared_ptr<const CarShopRules> rules, WithPlayer withPlayer)
    : rules_(rules ? std::move(rules) : std::make_shared<const CarShopRules>()), withPlayer_(std::move(withPlayer))
{
}

void CarShopLogic::Install(RouteTable& routes)
{
    // The handler keeps this, so the object must outlive the routes.
    routes.SetOperation("AtlasBuy", [this](RequestContext& c) { return Buy(c); });
}

RouteReply CarShopLogic::Buy(RequestContext& c)
{
    const auto request = Decode<ReqAtlasBuy>(c);
    std::string refusal;
    int32_t carId = 0;
    int64_t paid = 0;
    Orvan::DeltaWriter delta;
    CarShopPlayerState::Car car;
    const bool found = withPlayer_(c.Address(), [&](CarShopPlayerState& s) {
        const auto shop = rules_->shops.find(request.CarShopId);
        if (shop == rules_->shops.end()) {
            refusal = "no such car shop";
            return;
        }
        // The order of ContainCars decides the draw: with cars 3, 5, 8 and only 3 owned, the next
        // is 5.
        const auto next = std::find_if(shop->second.cars.begin(), shop->second.cars.end(),
                                       [&](int32_t id) { return !Owns(s, id); });
        if (next == shop->second.cars.end()) {
            refusal = "every car of the shop is owned";
            return;
        }
        const bool advert = shop->second.priceId <= 0;
        const bool watched = request.BonusType == EMAdBonusType::AdVideo;
        // Both mismatches are refused: an advert shop without a watched video, and a priced shop
        // with one.
        if (advert != watched) {
            refusal = advert ? "the shop sells for a watched advert" : "the shop sells for money";
            return;
        }
        const int32_t times = (*s.buyTimes)[request.CarShopId];
        if (!advert) {
            // Only gold is charged here: the shops' price items are gold.
            if (shop->second.priceId != GoldId) {
                refusal = "the shop's price item is not gold";
                return;
            }
            // With a configured cost of 500, the first purchase costs 0 and the second 500. Gold
            // equal to the price is enough.
            const int64_t price = times > 0 ? rules_->costNewVersion : 0;
            if (*s.gold < price) {
                refusal = "not enough gold";
                return;
            }
            *s.gold -= price;
            paid = price;
            delta.Int64(GoldField, *s.gold);
        }
        // The refusals are all behind this point, so the car, its count and its power change
        // together.
        carId = *next;
        (*s.unlockedCars)[carId] = true;
        (*s.buyTimes)[request.CarShopId] = times + 1;
        const auto row = rules_->cars.find(carId);
        const int32_t power = row == rules_->cars.end() ? 0 : row->second.maxCount;
        (*s.actionPoints)[carId] = power;
        // The drawn car is a car of the player like any other: the garage and the park list
        // it through its entity.
        if (s.carEntity) {
            car = s.carEntity(carId);
            // A car entity the player already had is not announced again.
            if (car.created) {
                delta.Map(CarsField, Orvan::MapDelta().Put(std::string_view(car.id), std::string_view(car.address)));
            }
        }
        // Only the changed keys are sent: 1 is ownership, 4 the shop's purchase count, 5 the car's
        // power.
        delta.Record(CarAtlasField, Orvan::DeltaWriter()
                                        .Map(1, Orvan::MapDelta().Put(carId, true))
                                        .Map(4, Orvan::MapDelta().Put(request.CarShopId, times + 1))
                                        .Map(5, Orvan::MapDelta().Put(carId, power)));
    });
    if (!found) {
        return RouteReply::Error(RefusedCode, "no such player");
    }
    if (!refusal.empty()) {
        return RouteReply::Error(RefusedCode, refusal);
    }
    // The new entity goes out before the player's update that refers to its address.
    if (car.created) {
        c.Notify(car.address + ".$update$", PlayerRecord::CarEntity(car.id, carId).Bytes());
    }
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    RespAtlasBuy answer;
    answer.CarId = carId;
    // The map is set even when nothing was paid, so a free draw answers with an empty list, not a
    // null one.
    answer.Awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    if (paid > 0) {
        // The spent gold as a negative award, which the client applies to its counters.
        auto award = std::make_shared<GDAward>();
        award->ItemId = GoldId;
        award->ItemCount = -paid;
        answer.Awards->Put(0, award);
    }
    return RouteReply::Ok(answer.Marshal());
}

}  // namespace emulator
