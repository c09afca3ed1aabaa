/*
 * Runs the player's park: it loads the layout and building rules from configuration, creates the
 * starting park, serialises park state into delta records, and answers gold collection, car
 * placement and challenge searches. Handlers reach the player through withPlayer_, whose callback
 * makes the changes and fills a delta; results leave the callback in captured flags, which are
 * turned into errors before any update is sent. The field numbers in the handlers' partial deltas
 * must agree with those in ParkRecord, BuildingRecord and PoseRecord, because they describe the
 * same client records. Building routes are delegated to a BuildingLogic that shares the rules,
 * player access and clock.
 */
#include "tools/emulator/game/ParkLogic.h"

#include "tools/emulator/game/BuildingLogic.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqCollectBuildingGold.h"
#include "net/messages/ReqSaveParkingMap.h"
#include "net/messages/RespCollectBuildingGold.h"
#include "net/messages/RespSaveParkingMap.h"
#include "net/messages/RespSearchChallengeTarget.h"

namespace emulator {

namespace {

constexpr int32_t GoldId = 10001;
constexpr int32_t AccessNone = 0;
constexpr int32_t AccessMap = 1;

// A missing or null column reads as 0, so optional columns can be left out. Anything else must be
// a JSON integer: 3 passes, while 3.0 and "3" throw.
int32_t Int(const nlohmann::json& row, const char* key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) {
        return 0;
    }
    if (!it->is_number_integer()) {
        throw std::runtime_error(std::string("configuration column ") + key + " is not an integer");
    }
    return it->get<int32_t>();
}

// A value that is absent or not a three-element list yields zeros, while a three-element list with
// a non-number in it throws.
std::array<float, 3> Vec(const nlohmann::json& config, const char* key)
{
    std::array<float, 3> out{};
    const auto it = config.find(key);
    if (it != config.end() && it->is_array() && it->size() == 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(*it)[i].is_number()) {
                throw std::runtime_error(std::string("configuration value ") + key + " is not three numbers");
            }
            out[i] = (*it)[i].get<float>();
        }
    }
    return out;
}

// Returns a reference into config, so the caller must keep config alive while iterating. The
// static empty array gives a missing table something to refer to after the call returns, and the
// loops over it do nothing.
const nlohmann::json& Table(const nlohmann::json& config, const char* name)
{
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = config.find(name);
    if (it == config.end()) {
        return empty;
    }
    if (!it->is_array()) {
        throw std::runtime_error(std::string("configuration table ") + name + " is not a list");
    }
    return *it;
}

Orvan::DeltaWriter Vector(const std::array<float, 3>& v)
{
    return Orvan::DeltaWriter().Float32(1, v[0]).Float32(2, v[1]).Float32(3, v[2]);
}

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>> GoldAward(int64_t amount)
{
    auto awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    auto award = std::make_shared<GDAward>();
    award->ItemId = GoldId;
    award->ItemCount = amount;
    awards->Put(GoldId, award);
    return awards;
}

}  // namespace

// Rows are stored with operator[], so a repeated Id keeps the last row and a row without an Id
// lands under key 0. The brace lists fill Map, Group and Level by position, so their order must
// follow the field order in the struct.
ParkRules ParkRules::FromConfig(const nlohmann::json& config)
{
    ParkRules rules;
    const auto base = config.find("BaseConfig");
    if (base != config.end() && base->is_object()) {
        rules.defaultMapId = Int(*base, "BianJi_Default_MapId");
        rules.buildChanTime = Int(*base, "BuildChanTime");
        rules.firstCarPos = Vec(*base, "NewPlayerFristCarPos");
        rules.firstCarRot = Vec(*base, "NewPlayerFristCarRot");
    }
    for (const auto& row : Table(config, "MapEdit")) {
        rules.mapGroup[Int(row, "Id")] = Int(row, "MapGroup");
        rules.maps[Int(row, "Id")] =
            Map{Int(row, "MapGroup"), Int(row, "KuoJianId"), Int(row, "UsedCostId"), Int(row, "UsedCostNum")};
    }
    for (const auto& row : Table(config, "MapEditGroup")) {
        rules.groups[Int(row, "Id")] =
            Group{Int(row, "MonetyBuldingId"), Int(row, "SearchCost"),       Int(row, "CarNum"),
                  Int(row, "BuildingNum"),     Int(row, "BuildingTeshuNum"), Int(row, "UpgradeCostId"),
                  Int(row, "UpgradeCostCount")};
    }
    for (const auto& row : Table(config, "Building")) {
        Building b;
        b.type = Int(row, "Type");
        if (const auto ids = row.find("BuildIds"); ids != row.end() && ids->is_array()) {
            for (const auto& id : *ids) {
                if (!id.is_number_integer()) {
                    throw std::runtime_error("configuration column BuildIds holds a non-integer");
                }
                b.levels.push_back(id.get<int32_t>());
            }
        }
        rules.buildings[Int(row, "Id")] = std::move(b);
    }
    for (const auto& row : Table(config, "BuildingLevelUp")) {
        rules.levels[Int(row, "Id")] =
            Level{Int(row, "Chan"),     Int(row, "MaxCun"),        Int(row, "AccessId"),
                  Int(row, "AccessNum"), Int(row, "LevelupCostId"), Int(row, "LevelupCostNum")};
    }
    return rules;
}

const ParkRules::Group* ParkRules::GroupOfMap(int32_t mapId) const
{
    const auto map = mapGroup.find(mapId);
    const auto group = map == mapGroup.end() ? groups.end() : groups.find(map->second);
    return group == groups.end() ? nullptr : &group->second;
}

// Levels count from 1 and index the building's list of row ids. With ids 101 and 102, level 2
// looks up row 102, while levels 0 and 3 give nullptr; so does an id that has no BuildingLevelUp
// row.
const ParkRules::Level* ParkRules::LevelOf(int32_t buildingId, int32_t level) const
{
    const auto b = buildings.find(buildingId);
    if (b == buildings.end() || level < 1 || static_cast<std::size_t>(level) > b->second.levels.size()) {
        return nullptr;
    }
    const auto row = levels.find(b->second.levels[static_cast<std::size_t>(level) - 1]);
    return row == levels.end() ? nullptr : &row->second;
}

ParkLogic::ParkLogic(std::shared_ptr<const ParkRules> rules, WithPlayer withPlayer, OtherPark otherPark, Clock clock)
    : rules_(std::move(rules)), withPlayer_(std::move(withPlayer)), otherPark_(std::move(otherPark)), clock_(std::move(clock))
{
    // Passes the members, not the parameters, because the parameters were moved from in the
    // initialiser list.
    buildings_ = std::make_unique<BuildingLogic>(*this, rules_, withPlayer_, clock_);
}

// Defaulted here because destroying buildings_ needs the complete BuildingLogic type, which this
// file includes.
ParkLogic::~ParkLogic() = default;

void ParkLogic::Install(RouteTable& routes)
{
    routes.SetOperation("CollectBuildingGold", [this](RequestContext& c) { return CollectBuildingGold(c); });
    routes.SetOperation("SaveParkingMap", [this](RequestContext& c) { return SaveParkingMap(c); });
    routes.SetOperation("SearchChallengeTarget", [this](RequestContext& c) { return SearchChallengeTarget(c); });
    buildings_->Install(routes);
}

void ParkLogic::NewPark(ParkState& park, const std::string& playerId, const std::string& firstCarId,
                        int32_t maxCompletedMapId) const
{
    park = ParkState{};
    park.mapTemplateId = rules_->defaultMapId;
    // The money building is placed only if the layout's group exists and names a known building;
    // otherwise the park starts without one.
    if (const ParkRules::Group* group = rules_->GroupOfMap(park.mapTemplateId); group && rules_->buildings.count(group->moneyBuildingId)) {
        ParkBuildingState gold;
        gold.id = playerId + "-b" + std::to_string(park.nextBuildingId++);
        gold.templateId = group->moneyBuildingId;
        gold.level = 1;
        gold.slot = 1;
        gold.lastUpdateTime = clock_();
        park.buildings[gold.id] = gold;
    }
    if (!firstCarId.empty()) {
        park.cars[firstCarId] = ParkPose{rules_->firstCarPos, rules_->firstCarRot};
        park.validatedCars[firstCarId] = park.cars[firstCarId];
    }
    for (const auto& [id, building] : rules_->buildings) {
        const ParkRules::Level* first = rules_->LevelOf(id, 1);
        // A building whose first level has accessId AccessMap and accessNum 3 stays locked for a
        // player at stage 2 and is unlocked at stage 3. Buildings without a level 1 row are
        // skipped.
        if (first && (first->accessId == AccessNone || (first->accessId == AccessMap && first->accessNum <= maxCompletedMapId))) {
            park.unlockedBuildings[id] = 1;
        }
    }
}

Orvan::DeltaWriter ParkLogic::BuildingRecord(const ParkBuildingState& b)
{
    return Orvan::DeltaWriter()
        .String(1, b.id)
        .Int32(2, b.templateId)
        .Int32(3, b.level)
        .Int32(4, b.slot)
        .Int64(5, b.gold)
        .Int64(6, b.lastUpdateTime)
        .Bool(7, false);
}

Orvan::DeltaWriter ParkLogic::PoseRecord(const std::string& carId, const ParkPose& pose)
{
    return Orvan::DeltaWriter().String(1, carId).Record(2, Vector(pose.position)).Record(3, Vector(pose.rotation));
}

// Writes the entire park. Given an earlier state, it also removes the keys that are no longer
// present: cars a and b before and b now give Remove(a) and Put(b). Without before, no removals
// are written, so entries deleted from the park wouldn't be reported.
Orvan::DeltaWriter ParkLogic::ParkRecord(const ParkState& park, const ParkState* before) const
{
    Orvan::MapDelta buildings, cars, validated, unlocked;
    if (before) {
        auto gone = [](const auto& was, const auto& now, Orvan::MapDelta& delta) {
            for (const auto& [key, value] : was) {
                if (!now.count(key)) {
                    delta.Remove(key);
                }
            }
        };
        gone(before->buildings, park.buildings, buildings);
        gone(before->cars, park.cars, cars);
        gone(before->validatedCars, park.validatedCars, validated);
        gone(before->unlockedBuildings, park.unlockedBuildings, unlocked);
    }
    for (const auto& [id, b] : park.buildings) {
        buildings.Put(id, BuildingRecord(b));
    }
    for (const auto& [id, pose] : park.cars) {
        cars.Put(id, PoseRecord(id, pose));
    }
    for (const auto& [id, pose] : park.validatedCars) {
        validated.Put(id, PoseRecord(id, pose));
    }
    for (const auto& [id, value] : park.unlockedBuildings) {
        unlocked.Put(id, value);
    }
    return Orvan::DeltaWriter()
        .Int32(1, park.mapTemplateId)
        .Map(2, buildings)
        .Map(3, cars)
        .Map(4, unlocked)
        .Bool(5, false)
        .Map(6, validated);
}

RouteReply ParkLogic::CollectBuildingGold(RequestContext& c)
{
    const auto request = Decode<ReqCollectBuildingGold>(c);
    int64_t paid = 0;
    bool known = false;
    Orvan::DeltaWriter delta;
    const bool found = withPlayer_(c.Address(), [&](ParkPlayerState& player) {
        const auto it = player.park->buildings.find(request.BuildingId);
        if (it == player.park->buildings.end()) {
            return;
        }
        known = true;
        ParkBuildingState& b = it->second;
        const ParkRules::Level* level = rules_->LevelOf(b.templateId, b.level);
        const int64_t now = clock_();
        int64_t gold = b.gold;
        // The buildChanTime check also keeps the code below from dividing by zero; a clock that
        // hasn't moved past the last update adds nothing.
        if (level && rules_->buildChanTime > 0 && now > b.lastUpdateTime) {
            // Counts whole periods: with buildChanTime 60 and chan 5, 150000 ticks of the clock
            // make 150000 / 60000 = 2 periods and 10 gold. The remainder isn't carried over, since
            // lastUpdateTime is set to now below.
            const int64_t periods = (now - b.lastUpdateTime) / (rules_->buildChanTime * 1000);
            gold += periods * level->chan;
        }
        // The cap applies to stored and newly produced gold together: 80 + 30 with maxCun 100 pays
        // 100, and the other 10 is gone because the building is emptied. Without a level row there
        // is no cap.
        paid = std::min<int64_t>(gold, level ? level->maxCun : gold);
        paid = std::max<int64_t>(paid, 0);
        *player.gold += paid;
        b.gold = 0;
        b.lastUpdateTime = now;
        delta.Int64(2, *player.gold)
            .Record(12, Orvan::DeltaWriter().Map(
                            2, Orvan::MapDelta().Put(b.id, Orvan::DeltaWriter().Int64(5, b.gold).Int64(6, b.lastUpdateTime))));
    });
    if (!found) {
        return RouteReply::Error(NoPlayerCode, "no such player");
    }
    if (!known) {
        return RouteReply::Error(NoSuchBuildingCode, "NO_SUCH_BUILDING");
    }
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    RespCollectBuildingGold answer;
    answer.Awards = paid > 0 ? GoldAward(paid)
                             : std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    return RouteReply::Ok(answer.Marshal());
}

// Works in two passes: the first checks the cars and builds the new poses aside, the second stores
// them. One car the player doesn't own therefore rejects the whole save with the park unchanged.
RouteReply ParkLogic::SaveParkingMap(RequestContext& c)
{
    const auto request = Decode<ReqSaveParkingMap>(c);
    bool unknownCar = false;
    Orvan::DeltaWriter delta;
    const bool found = withPlayer_(c.Address(), [&](ParkPlayerState& player) {
        std::map<std::string, ParkPose> poses;
        if (request.CarPositions) {
            for (const auto& [id, position] : *request.CarPositions) {
                if (std::find(player.carIds.begin(), player.carIds.end(), id) == player.carIds.end()) {
                    unknownCar = true;
                    return;
                }
                // Starts from the stored pose so that a missing position or rotation keeps its old
                // value; a car not yet in the park starts from a default ParkPose. Testing with
                // count first avoids inserting an entry during the checking pass.
                ParkPose pose = player.park->cars.count(id) ? player.park->cars[id] : ParkPose{};
                if (position) {
                    pose.position = {position->X, position->Y, position->Z};
                }
                // Rotations are looked up by the ids in CarPositions, so a rotation sent without a
                // position entry has no effect.
                const auto* rotation = request.CarRotations ? request.CarRotations->Find(id) : nullptr;
                if (rotation && *rotation) {
                    pose.rotation = {(*rotation)->X, (*rotation)->Y, (*rotation)->Z};
                }
                poses[id] = pose;
            }
        }
        Orvan::MapDelta cars, validated;
        for (const auto& [id, pose] : poses) {
            player.park->cars[id] = pose;
            cars.Put(id, PoseRecord(id, pose));
            // validatedCars follows the new poses just when SyncBuyCar is set; otherwise it keeps
            // the previous ones, and field 6 is left out of the update.
            if (request.SyncBuyCar) {
                player.park->validatedCars[id] = pose;
                validated.Put(id, PoseRecord(id, pose));
            }
        }
        Orvan::DeltaWriter park;
        park.Map(3, cars);
        if (request.SyncBuyCar) {
            park.Map(6, validated);
        }
        delta.Record(12, park);
    });
    if (!found) {
        return RouteReply::Error(NoPlayerCode, "no such player");
    }
    if (unknownCar) {
        return RouteReply::Error(NoSuchCarCode, "NO_SUCH_CAR");
    }
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    RespSaveParkingMap answer;
    answer.Awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    return RouteReply::Ok(answer.Marshal());
}

// Takes the search price first, then chooses a park to visit, publishes a challenge built from it,
// and answers with the challenge's id and address. delta is begun in the callback and finished at
// the end, so the gold and the challenge address reach the client in one update.
RouteReply ParkLogic::SearchChallengeTarget(RequestContext& c)
{
    bool poor = false;
    int64_t cost = 0;
    std::string playerId;
    Orvan::DeltaWriter delta;
    const bool found = withPlayer_(c.Address(), [&](ParkPlayerState& player) {
        playerId = player.id;
        const ParkRules::Group* group = rules_->GroupOfMap(player.park->mapTemplateId);
        // A layout without a group costs nothing. A balance equal to the cost is enough: 50 gold
        // at a cost of 50 leaves 0.
        cost = group ? group->searchCost : 0;
        if (*player.gold < cost) {
            poor = true;
            return;
        }
        *player.gold -= cost;
        delta.Int64(2, *player.gold);
    });
    if (!found) {
        return RouteReply::Error(NoPlayerCode, "no such player");
    }
    if (poor) {
        return RouteReply::Error(NotEnoughGoldCode, "NOT_ENOUGH_GOLD");
    }
    ParkState other;
    ParkOwner owner;
    std::map<std::string, int32_t> templates;
    // An unset otherPark_ and one that returns false both lead to the sample park. The test for
    // unset must come first, because calling an empty std::function throws.
    if (!otherPark_ || !otherPark_(playerId, other, owner, templates)) {
        // Nobody else to visit: a sample park on the default layout, owned by nobody known.
        NewPark(other, "sample", "sample-1", 0);
        owner = ParkOwner{"sample", "", "", ""};
        templates["sample-1"] = rules_->firstCarTemplateId;
    }
    const std::string& ownerId = owner.id;
    if (!owner.userInfo.empty()) {
        // The owner's profile comes before the challenge that names it.
        c.Notify(owner.userInfo + ".$update$",
                 Orvan::DeltaWriter().String(0, owner.id).String(1, owner.name).String(2, owner.avatar).Bytes());
    }
    const std::string id = "c" + std::to_string(nextChallenge_++);
    const std::string address = "GDChallenge#" + id + "@GameSpace#1";
    Orvan::MapDelta common, special, money, cars;
    for (const auto& [bid, b] : other.buildings) {
        const auto kind = rules_->buildings.find(b.templateId);
        // Buildings with an unknown template or a level outside the list are left out, which keeps
        // the index below in range.
        if (kind == rules_->buildings.end() || b.level < 1 ||
            static_cast<std::size_t>(b.level) > kind->second.levels.size()) {
            continue;
        }
        // The challenge holds level row ids by slot rather than building records; type 2 goes to
        // special, type 3 to money, and the rest to common.
        const int32_t row = kind->second.levels[static_cast<std::size_t>(b.level) - 1];
        (kind->second.type == 2 ? special : kind->second.type == 3 ? money : common).Put(b.slot, row);
    }
    // Cars are numbered from 1 rather than keyed by their owner's ids; one without a known
    // template is sent as template 0.
    int32_t index = 1;
    for (const auto& [carId, pose] : other.cars) {
        const auto t = templates.find(carId);
        cars.Put(index++, Orvan::DeltaWriter()
                              .Int32(2, t == templates.end() ? 0 : t->second)
                              .Record(3, Vector(pose.position))
                              .Record(4, Vector(pose.rotation)));
    }
    c.Notify(address + ".$update$", Orvan::DeltaWriter()
                                        .String(0, id)
                                        .String(1, ownerId)
                                        .String(2, owner.userInfo)
                                        .String(3, playerId)
                                        .Record(8, Orvan::DeltaWriter()
                                                       .Int32(1, other.mapTemplateId)
                                                       .Map(2, common)
                                                       .Map(3, special)
                                                       .Map(4, money)
                                                       .Map(5, cars))
                                        .Bytes());
    if (challengeMade_) {
        challengeMade_(c, address, c.Address());
    }
    // Sent after the challenge record, so the client has the challenge before the address that
    // points to it.
    delta.String(15, address);
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    RespSearchChallengeTarget answer;
    answer.ChallengeId = id;
    answer.ChallengeAddress = address;
    // The price reaches the client through the gold update; nothing is awarded.
    answer.Awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    return RouteReply::Ok(answer.Marshal());
}

}  // namespace emulator
