/*
 * Runs the garage part of the emulated game: levelling up and selling cars, drawing and re-rolling
 * cars from the car-box shop, and raising that shop's level. GarageRules is built once from the
 * configuration JSON and is only read afterwards, while everything that changes lives in the
 * PlayerRecord. Each route handler gives Run two functions, a change that edits the record or
 * returns a refusal text, and an answer built only after the change went through. Run has no undo,
 * so a change must make all its checks before its first write, with Pay as the last step that can
 * refuse. Draws follow the player's boxDraws counter instead of chance, so the same record gives
 * the same car.
 */
#include "tools/emulator/game/GarageLogic.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/entities/GDAward.h"
#include "net/messages/ReqBuyRandomCar.h"
#include "net/messages/ReqRerollLastCar.h"
#include "net/messages/RespBuyRandomCar.h"
#include "net/messages/RespRerollLastCar.h"
#include "net/messages/RespSellCar.h"
#include "net/messages/RespUpgradeCar.h"
#include "net/messages/RespUpgradeCarShop.h"

namespace emulator {

namespace {

constexpr int32_t GoldId = 10001;
constexpr int32_t DiamondId = 10002;

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

// A missing field counts as 0, so rows may leave out what they don't use. A field that is present
// but null, a string or a fraction throws, naming the table and field.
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

// A missing list reads as empty, but one wrong element rejects the whole configuration instead of
// being skipped, which would shift the later entries against a parallel list.
std::vector<int32_t> IntsOf(const nlohmann::json& row, const char* field, const char* table)
{
    std::vector<int32_t> out;
    const auto it = row.find(field);
    if (it == row.end()) {
        return out;
    }
    if (!it->is_array()) {
        throw std::runtime_error(std::string("the configuration's ") + table + " row field " + field + " is not a list");
    }
    for (const auto& v : *it) {
        if (!v.is_number_integer()) {
            throw std::runtime_error(std::string("the configuration's ") + table + " row field " + field +
                                     " holds a value that is not a whole number");
        }
        out.push_back(v.get<int32_t>());
    }
    return out;
}

// Calls f for each row of a top-level table, in file order. An absent table simply yields no rows;
// a table of the wrong shape throws.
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

// Takes a price from the player; a refusal when it is not gold or diamonds or is short.
std::string Pay(PlayerRecord& p, const GarageRules::Price& price)
{
    if (price.num < 0) {
        return "the price is negative";
    }
    // Points at the balance to charge, so the check and the subtraction below work on the same
    // one. Any other item id leaves it null, which passes only for a price of 0, such as a row
    // without cost fields.
    int64_t* purse = price.id == GoldId ? &p.gold : price.id == DiamondId ? &p.diamond : nullptr;
    if (!purse) {
        return price.num == 0 ? std::string() : "the price item is neither gold nor diamonds";
    }
    // Checked before subtracting, so a refusal leaves the balance untouched and a balance equal to
    // the price is spent down to 0.
    if (*purse < price.num) {
        return price.id == GoldId ? "not enough gold" : "not enough diamonds";
    }
    *purse -= price.num;
    return {};
}

// An empty map rather than a null pointer: SellCar puts its award into it without a further check.
std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>> NoAwards()
{
    return std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
}

// Both stores count towards the park's limit: cars is keyed by template id and so holds one car
// per template, while boxCars is keyed by car id and may hold several of one template.
int32_t OwnedCount(const PlayerRecord& p) { return static_cast<int32_t>(p.cars.size() + p.boxCars.size()); }

std::string CarIdOfAddress(const std::string& address)
{
    // "GDCar#<id>@GameSpace#1"
    const auto hash = address.find('#');
    const auto at = address.find('@');
    // For "GDCar#7@GameSpace#1" the first '#' is at 5 and the '@' at 7, so one character from
    // index 6 is returned, "7". Any other form gives an empty string, as does an empty id, and
    // callers treat that as no such car.
    if (address.rfind("GDCar#", 0) != 0 || hash == std::string::npos || at == std::string::npos || at <= hash) {
        return {};
    }
    return address.substr(hash + 1, at - hash - 1);
}

}  // namespace

GarageRules GarageRules::FromConfig(const nlohmann::json& config)
{
    GarageRules rules;
    // Without a configuration object the rules stay empty, and the handlers then refuse for want
    // of a car, box or group.
    if (!config.is_object()) {
        return rules;
    }
    Rows(config, "Cars", [&](const nlohmann::json& row) {
        Car car;
        car.price = {IntOf(row, "PriceId", "Cars"), IntOf(row, "PriceNum", "Cars")};
        const auto ids = IntsOf(row, "LevelupCostId", "Cars");
        const auto nums = IntsOf(row, "LevelupCostNum", "Cars");
        // The two lists are parallel: ids 10001, 10002 with amounts 100, 5 mean 100 gold for the
        // first step and 5 diamonds for the second. Unequal lengths would leave a cost without its
        // currency or amount.
        if (ids.size() != nums.size()) {
            throw std::runtime_error("the configuration's Cars row has LevelupCostId and LevelupCostNum of different lengths");
        }
        for (size_t i = 0; i < ids.size(); ++i) {
            car.levelUp.push_back({ids[i], nums[i]});
        }
        car.skills = IntsOf(row, "RandomSkillId", "Cars");
        // A repeated Id replaces the earlier row, here and in the tables below.
        rules.cars[IntOf(row, "Id", "Cars")] = std::move(car);
    });
    Rows(config, "Carbox", [&](const nlohmann::json& row) {
        Box box;
        box.cars = IntsOf(row, "Cars", "Carbox");
        box.buy = {IntOf(row, "BuyCarCostId", "Carbox"), IntOf(row, "BuyCarCostNum", "Carbox")};
        box.levelUp = {IntOf(row, "LevelUpCostId", "Carbox"), IntOf(row, "LevelUpCostNum", "Carbox")};
        box.condition = IntOf(row, "Condition", "Carbox");
        // The row's Id is the shop level: the handlers look boxes up by the player's carShopLevel.
        rules.boxes[IntOf(row, "Id", "Carbox")] = std::move(box);
    });
    Rows(config, "MapEdit", [&](const nlohmann::json& row) {
        rules.mapGroup[IntOf(row, "Id", "MapEdit")] = IntOf(row, "MapGroup", "MapEdit");
    });
    Rows(config, "MapEditGroup", [&](const nlohmann::json& row) {
        rules.groups[IntOf(row, "Id", "MapEditGroup")] = {IntOf(row, "Level", "MapEditGroup"), IntOf(row, "CarNum", "MapEditGroup")};
    });
    if (const auto base = config.find("BaseConfig"); base != config.end() && base->is_object()) {
        rules.diamondToGold = IntOf(*base, "Diamond_To_Gold", "BaseConfig");
    }
    return rules;
}

// Goes from park map to group id to group, and returns null when either step has no entry. The
// pointer refers into this object's own map, so it must not outlive the rules.
const GarageRules::Group* GarageRules::GroupOfMap(int32_t mapId) const
{
    const auto group = mapGroup.find(mapId);
    if (group == mapGroup.end()) {
        return nullptr;
    }
    const auto it = groups.find(group->second);
    return it == groups.end() ? nullptr : &it->second;
}

int64_t GarageRules::SellPrice(int32_t templateId, int32_t level) const
{
    const auto car = cars.find(templateId);
    if (car == cars.end()) {
        return 0;
    }
    // Summed modulo 2^64 and read as 32 bits, as the client reads the price: the same amount
    // as its sum whenever that fits, and no overflow on any configuration.
    const auto worth = [this](const Price& p) -> uint64_t {
        return p.id == DiamondId ? static_cast<uint64_t>(int64_t{p.num}) * static_cast<uint64_t>(diamondToGold)
                                 : static_cast<uint64_t>(int64_t{p.num});
    };
    // With a price of 100 gold and level-up costs of 10, 20 and 30 gold, a level 3 car adds
    // entries 0 and 1 and comes to 130. Levels 0 and 1 add nothing, and a level beyond the list
    // stops at its end. Diamond amounts are first multiplied by diamondToGold.
    uint64_t price = worth(car->second.price);
    // Level L has paid the level-ups 0 .. L - 2.
    for (int64_t i = 0; i <= int64_t{level} - 2 && i < static_cast<int64_t>(car->second.levelUp.size()); ++i) {
        price += worth(car->second.levelUp[static_cast<size_t>(i)]);
    }
    return static_cast<int32_t>(price);
}

// Null rules are replaced by empty ones, so the handlers can use rules_ without checking it.
GarageLogic::GarageLogic(std::shared_ptr<const GarageRules> rules, EditPlayer edit)
    : rules_(rules ? std::move(rules) : std::make_shared<const GarageRules>()), edit_(std::move(edit))
{
}

// The handlers keep a bare pointer to this object, so it must outlive their entries in the route
// table.
void GarageLogic::Install(RouteTable& routes)
{
    routes.SetOperation("UpgradeCar", [this](RequestContext& c) { return UpgradeCar(c); });
    routes.SetOperation("SellCar", [this](RequestContext& c) { return SellCar(c); });
    routes.SetOperation("BuyRandomCar", [this](RequestContext& c) { return BuyRandomCar(c); });
    routes.SetOperation("RerollLastCar", [this](RequestContext& c) { return RerollLastCar(c); });
    routes.SetOperation("UpgradeCarShop", [this](RequestContext& c) { return UpgradeCarShop(c); });
}

// Three outcomes: edit_ returns false when it finds nothing to edit, a non-empty refusal becomes
// an error carrying that text, and otherwise the notifications go out in order ahead of the
// answer. The answer function must run last, because it reads locals that the change fills in,
// such as the car id or the sum paid.
RouteReply GarageLogic::Run(RequestContext& c, const Change& change, const std::function<std::vector<uint8_t>()>& answer)
{
    std::string refusal;
    Notes notes;
    if (!edit_(c.Address(), change, refusal, notes)) {
        return RouteReply::Error(RefusedCode, "no such player or car");
    }
    if (!refusal.empty()) {
        return RouteReply::Error(RefusedCode, refusal);
    }
    for (const auto& [route, body] : notes) {
        c.Notify(route, body);
    }
    return RouteReply::Ok(answer());
}

RouteReply GarageLogic::UpgradeCar(RequestContext& c)
{
    const std::string carId = CarIdOfAddress(c.Address());
    return Run(
        c,
        [&](PlayerRecord& p) -> std::string {
            const auto car = rules_->cars.find(p.TemplateOf(carId));
            if (carId.empty() || car == rules_->cars.end()) {
                return "no such car";
            }
            // Works on a copy that is stored only after payment, so a refused charge leaves the
            // growth as it was.
            PlayerRecord::CarGrowth growth = p.GrowthOf(carId);
            const auto& costs = car->second.levelUp;
            // The last level-up cost is never paid: the car stops one level before it.
            if (growth.level < 0 || int64_t{growth.level} >= static_cast<int64_t>(costs.size()) - 1) {
                return "the car is at its last level";
            }
            if (std::string short_ = Pay(p, costs[static_cast<size_t>(growth.level)]); !short_.empty()) {
                return short_;
            }
            growth.level += 1;
            p.carGrowth[carId] = growth;
            return {};
        },
        [] {
            RespUpgradeCar answer;
            answer.Awards = NoAwards();
            return answer.Marshal();
        });
}

RouteReply GarageLogic::SellCar(RequestContext& c)
{
    const std::string carId = CarIdOfAddress(c.Address());
    int64_t paid = 0;
    return Run(
        c,
        [&](PlayerRecord& p) -> std::string {
            const int32_t templateId = p.TemplateOf(carId);
            if (carId.empty() || templateId == 0) {
                return "no such car";
            }
            // Must come before the erasing below, since the price depends on the level kept in
            // carGrowth.
            paid = rules_->SellPrice(templateId, p.GrowthOf(carId).level);
            p.gold += paid;
            // Box cars are tried first by their own id. Only when the id is not among them is the
            // template's entry in cars removed, so selling a box car keeps another car of the same
            // template.
            if (p.boxCars.erase(carId) == 0) {
                p.cars.erase(templateId);
            }
            p.carGrowth.erase(carId);
            p.park.cars.erase(carId);
            p.park.validatedCars.erase(carId);
            // Forgetting the last purchase ends its claim to a re-roll.
            if (p.lastBoxCarId == carId) {
                p.lastBoxCarId.clear();
            }
            return {};
        },
        [&] {
            RespSellCar answer;
            answer.Awards = NoAwards();
            auto award = std::make_shared<GDAward>();
            award->ItemId = GoldId;
            award->ItemCount = paid;
            answer.Awards->Put(0, award);
            return answer.Marshal();
        });
}

RouteReply GarageLogic::BuyRandomCar(RequestContext& c)
{
    const auto request = Decode<ReqBuyRandomCar>(c);
    std::string carId;
    return Run(
        c,
        [&](PlayerRecord& p) -> std::string {
            const auto box = rules_->boxes.find(p.carShopLevel);
            if (box == rules_->boxes.end() || box->second.cars.empty()) {
                return "the car-box shop has no cars at this level";
            }
            const GarageRules::Group* group = rules_->GroupOfMap(p.park.mapTemplateId);
            // Tested before any payment. A map without a group counts as full, and a limit of 0
            // refuses even the free first car.
            if (!group || OwnedCount(p) >= group->carNum) {
                return "the park is full";
            }
            // A player without a car gets one for nothing (the shop's free button).
            if (OwnedCount(p) > 0) {
                if (std::string short_ = Pay(p, box->second.buy); !short_.empty()) {
                    return short_;
                }
            }
            const auto& cars = box->second.cars;
            // The counter picks in turn: with three cars and boxDraws at 4, 4 % 3 = 1 takes the
            // second. The skill below uses the same counter value against its own list, so with
            // two skills 4 % 2 = 0 takes the first.
            const int32_t templateId = cars[static_cast<size_t>(p.boxDraws) % cars.size()];
            PlayerRecord::CarGrowth growth;
            if (const auto row = rules_->cars.find(templateId); row != rules_->cars.end() && !row->second.skills.empty()) {
                growth.skillId = row->second.skills[static_cast<size_t>(p.boxDraws) % row->second.skills.size()];
                growth.skillLevel = 1;
            }
            // Raised before the id is made, so a draw at 4 yields an id ending in "-box-5".
            // Purchases and re-rolls only ever raise the counter, so ids may skip numbers but
            // don't repeat.
            p.boxDraws += 1;
            carId = p.id + "-box-" + std::to_string(p.boxDraws);
            p.boxCars[carId] = templateId;
            p.carGrowth[carId] = growth;
            ParkPose pose;
            if (request.Position) {
                pose.position = {request.Position->X, request.Position->Y, request.Position->Z};
            }
            if (request.Rotation) {
                pose.rotation = {request.Rotation->X, request.Rotation->Y, request.Rotation->Z};
            }
            p.park.cars[carId] = pose;
            // Opens the re-roll for this car alone; an earlier purchase loses its chance even if
            // it was unused.
            p.lastBoxCarId = carId;
            p.lastBoxCarRerolled = false;
            return {};
        },
        [&] {
            RespBuyRandomCar answer;
            answer.CarId = carId;
            answer.Awards = NoAwards();
            return answer.Marshal();
        });
}

RouteReply GarageLogic::RerollLastCar(RequestContext& c)
{
    const auto request = Decode<ReqRerollLastCar>(c);
    return Run(
        c,
        [&](PlayerRecord& p) -> std::string {
            if (request.BonusType != EMAdBonusType::AdVideo) {
                return "a car is re-rolled only for a watched advert";
            }
            if (request.CarId.empty() || request.CarId != p.lastBoxCarId || !p.boxCars.count(request.CarId)) {
                return "only the car of the last purchase may be re-rolled";
            }
            if (p.lastBoxCarRerolled) {
                return "the car of this purchase was re-rolled already";
            }
            // Uses the shop level at the time of the re-roll, so a shop upgraded since the
            // purchase draws from the new level's cars.
            const auto box = rules_->boxes.find(p.carShopLevel);
            if (box == rules_->boxes.end() || box->second.cars.empty()) {
                return "the car-box shop has no cars at this level";
            }
            const auto& cars = box->second.cars;
            const int32_t old = p.boxCars[request.CarId];
            // The next of the level's cars in turn that differs from the one drawn, if any does.
            int32_t next = old;
            // At most one full round of the list. With cars 1001, 1001, 1002, an old car 1001 and
            // boxDraws at 3, it passes both 1001 entries, stops at 1002 and leaves the counter at
            // 6. If all entries equal the old car, it stays and the re-roll is still used up.
            for (size_t i = 0; i < cars.size() && next == old; ++i) {
                next = cars[static_cast<size_t>(p.boxDraws) % cars.size()];
                p.boxDraws += 1;
            }
            // Only the template changes; the car keeps its id, its place in the park and its
            // growth, including the skill drawn at purchase.
            p.boxCars[request.CarId] = next;
            p.lastBoxCarRerolled = true;
            return {};
        },
        [] {
            RespRerollLastCar answer;
            answer.Awards = NoAwards();
            return answer.Marshal();
        });
}

RouteReply GarageLogic::UpgradeCarShop(RequestContext& c)
{
    return Run(
        c,
        [&](PlayerRecord& p) -> std::string {
            const auto box = rules_->boxes.find(p.carShopLevel);
            if (box == rules_->boxes.end()) {
                return "no such car-box shop level";
            }
            // Levels must be numbered without gaps, as a missing next number is taken as the end.
            if (!rules_->boxes.count(p.carShopLevel + 1)) {
                return "the car-box shop is at its last level";
            }
            const GarageRules::Group* group = rules_->GroupOfMap(p.park.mapTemplateId);
            // Condition and cost both come from the row of the level being left, not the one being
            // reached.
            if (!group || group->level < box->second.condition) {
                return "the park level is below the shop level's condition";
            }
            if (std::string short_ = Pay(p, box->second.levelUp); !short_.empty()) {
                return short_;
            }
            p.carShopLevel += 1;
            return {};
        },
        [] {
            RespUpgradeCarShop answer;
            answer.Awards = NoAwards();
            return answer.Marshal();
        });
}

}  // namespace emulator
