/*
 * Serves the requests that build, upgrade and destroy park buildings and that move a park to
 * another layout. Each handler decodes its request and hands Settle a change to run on the
 * sender's player, plus a function that makes the answer. A change checks its conditions, takes
 * the price if there is one, then edits the state and writes the same edits to a shared delta.
 * Nothing is rolled back, so every refusal has to come before the first edit.
 */
#include "tools/emulator/game/BuildingLogic.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqBuildBuilding.h"
#include "net/messages/ReqChangeParkingMap.h"
#include "net/messages/ReqDestroyBuilding.h"
#include "net/messages/ReqUpgradeBuilding.h"
#include "net/messages/ReqUpgradeParkingMap.h"
#include "net/messages/RespBuildBuilding.h"
#include "net/messages/RespChangeParkingMap.h"
#include "net/messages/RespDestroyBuilding.h"
#include "net/messages/RespUpgradeBuilding.h"
#include "net/messages/RespUpgradeParkingMap.h"

namespace emulator {

namespace {

// These two items are the currencies that Purse knows; their balances travel in the player's delta
// as field 2 for gold and field 3 for diamonds.
constexpr int32_t GoldId = 10001;
constexpr int32_t DiamondId = 10002;
// Building types as the rules number them. Zero is not among them: TypeOf returns it for an
// unknown building, and SlotCount then gives no slots.
constexpr int32_t CommonType = 1;
constexpr int32_t SpecialType = 2;
constexpr int32_t MoneyType = 3;

using Awards = Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>;
using Poses = std::shared_ptr<Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>>;

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

// What a refusal answers: the code and the server's name for it.
struct Refusal {
    int32_t code = 0;
    std::string text;
};

RouteReply Refuse(const Refusal& r) { return RouteReply::Error(r.code, r.text); }

const Refusal NoPlayer{ParkLogic::NoPlayerCode, "no such player"};
const Refusal NoSuchBuilding{BuildingLogic::NoSuchBuildingCode, "NO_SUCH_BUILDING"};
const Refusal NotEnough{BuildingLogic::ItemNotEnoughCode, "ITEM_NOT_ENOUGH"};
const Refusal LevelLimited{BuildingLogic::LevelLimitedCode, "BUILDING_LEVEL_LIMITED"};
const Refusal NoSuchMap{BuildingLogic::NoSuchMapCode, "NO_SUCH_MAP"};
const Refusal NoSuchCar{BuildingLogic::NoSuchCarCode, "NO_SUCH_CAR"};

// The player's purse of one currency; none for an item the park does not take.
int64_t* Purse(ParkPlayerState& player, int32_t itemId)
{
    // The balances are reached through pointers, so a write through the returned pointer changes
    // the player's own balance.
    if (itemId == GoldId) {
        return player.gold;
    }
    if (itemId == DiamondId) {
        return player.diamond;
    }
    return nullptr;
}

// Takes the price; false (nothing taken) when the player cannot pay it. A price of nothing is free.
bool Pay(ParkPlayerState& player, int32_t itemId, int64_t amount, Orvan::DeltaWriter& delta)
{
    // Tested before the purse is looked up, so a free price passes even with an item id that has
    // no purse, and no balance is written to the delta.
    if (amount <= 0) {
        return true;
    }
    int64_t* purse = Purse(player, itemId);
    // Paying the whole balance is allowed: a purse of 500 covers a price of 500 and ends at 0,
    // while 499 is refused untouched.
    if (!purse || *purse < amount) {
        return false;
    }
    *purse -= amount;
    // The delta carries the new balance, not the difference: 800 less a price of 300 is sent as
    // 500.
    delta.Int64(itemId == GoldId ? 2 : 3, *purse);
    return true;
}

// How many slots of a type the layout's group has; the gold building has one.
int32_t SlotCount(const ParkRules::Group& group, int32_t type)
{
    switch (type) {
    case CommonType:
        return group.buildingNum;
    case SpecialType:
        return group.buildingTeshuNum;
    case MoneyType:
        return 1;
    default:
        return 0;
    }
}

int32_t TypeOf(const ParkRules& rules, int32_t buildingId)
{
    const auto it = rules.buildings.find(buildingId);
    return it == rules.buildings.end() ? 0 : it->second.type;
}

std::shared_ptr<Awards> NoAwards() { return std::make_shared<Awards>(); }

// An amount of zero or less gives an empty map rather than an entry with no count, so a refund of
// nothing lists no item.
std::shared_ptr<Awards> Award(int32_t itemId, int64_t amount)
{
    auto awards = NoAwards();
    if (amount > 0) {
        auto award = std::make_shared<GDAward>();
        award->ItemId = itemId;
        award->ItemCount = amount;
        awards->Put(itemId, award);
    }
    return awards;
}

// The sent poses, each car kept with its old rotation or position where only one is sent;
// none when an id is not one of the player's cars.
std::optional<std::map<std::string, ParkPose>> SentPoses(const ParkPlayerState& player, const Poses& positions,
                                                         const Poses& rotations)
{
    std::map<std::string, ParkPose> poses;
    // Merges one of the two sent maps into poses; the flag tells whether its vectors are positions
    // or rotations. A missing map counts as nothing sent and succeeds.
    auto take = [&](const Poses& sent, bool position) {
        if (!sent) {
            return true;
        }
        for (const auto& [id, v] : *sent) {
            if (std::find(player.carIds.begin(), player.carIds.end(), id) == player.carIds.end()) {
                return false;
            }
            // Only the first mention of a car loads its old pose. Loading it again in the rotation
            // pass would overwrite the position taken in the first pass. A car not yet in the park
            // starts from a default pose.
            if (!poses.count(id)) {
                const auto was = player.park->cars.find(id);
                poses[id] = was == player.park->cars.end() ? ParkPose{} : was->second;
            }
            // An id sent with a null vector changes neither half, but the car still has an entry
            // and so is written to the park with its old pose.
            if (v) {
                (position ? poses[id].position : poses[id].rotation) = {v->X, v->Y, v->Z};
            }
        }
        return true;
    };
    if (!take(positions, true) || !take(rotations, false)) {
        return std::nullopt;
    }
    // An empty map is a success with no cars to move, distinct from the nullopt that refuses the
    // request.
    return poses;
}

// A route's change to the sender's player: a refusal, or nothing when it went through (its
// fields then written to the delta).
using Change = std::function<std::optional<Refusal>(ParkPlayerState&, Orvan::DeltaWriter&)>;

// Runs the change; a refusal answers alone, a change reaches the client as the player's
// "$update$" before the answer (made by answer()).
template <typename MakeAnswer>
RouteReply Settle(RequestContext& c, const ParkLogic::WithPlayer& withPlayer, const Change& change,
                  const MakeAnswer& answer)
{
    // Both are filled by the callback while withPlayer runs and are read only after it returns. A
    // false result from withPlayer becomes the refusal for a missing player.
    std::optional<Refusal> refused;
    Orvan::DeltaWriter delta;
    if (!withPlayer(c.Address(), [&](ParkPlayerState& player) { refused = change(player, delta); })) {
        return Refuse(NoPlayer);
    }
    if (refused) {
        return Refuse(*refused);
    }
    // The answer maker is called after the change has run, which lets it read results the change
    // left in the handler's locals, such as a new building's id or the refund.
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    return RouteReply::Ok(answer().Marshal());
}

// Handlers whose answer needs nothing from the change pass this function to Settle directly as the
// answer maker.
template <typename Answer>
Answer WithoutAwards()
{
    Answer answer;
    answer.Awards = NoAwards();
    return answer;
}

}  // namespace

BuildingLogic::BuildingLogic(const ParkLogic& park, std::shared_ptr<const ParkRules> rules,
                             ParkLogic::WithPlayer withPlayer, ParkLogic::Clock clock)
    : park_(park), rules_(std::move(rules)), withPlayer_(std::move(withPlayer)), clock_(std::move(clock))
{
}

// The operations capture this, so the object must stay alive and at the same address as long as
// the route table can call them.
void BuildingLogic::Install(RouteTable& routes)
{
    routes.SetOperation("BuildBuilding", [this](RequestContext& c) { return BuildBuilding(c); });
    routes.SetOperation("UpgradeBuilding", [this](RequestContext& c) { return UpgradeBuilding(c); });
    routes.SetOperation("DestroyBuilding", [this](RequestContext& c) { return DestroyBuilding(c); });
    routes.SetOperation("UpgradeParkingMap", [this](RequestContext& c) { return UpgradeParkingMap(c); });
    routes.SetOperation("ChangeParkingMap", [this](RequestContext& c) { return ChangeParkingMap(c); });
}

// Puts a new level 1 building in a free slot. The template must be unlocked, not yet standing in
// this park, and priced by a level 1 row in the rules.
RouteReply BuildingLogic::BuildBuilding(RequestContext& c)
{
    const auto request = Decode<ReqBuildBuilding>(c);
    std::string builtId;
    const auto build = [&](ParkPlayerState& player, Orvan::DeltaWriter& delta) -> std::optional<Refusal> {
        ParkState& park = *player.park;
        const int32_t type = TypeOf(*rules_, request.TemplateId);
        const ParkRules::Group* group = rules_->GroupOfMap(park.mapTemplateId);
        const ParkRules::Level* first = rules_->LevelOf(request.TemplateId, 1);
        const bool used = std::any_of(park.buildings.begin(), park.buildings.end(),
                                      [&](const auto& b) { return b.second.templateId == request.TemplateId; });
        // Slots are numbered separately for each type, so a common and a special building may both
        // stand in slot 2, but two common ones may not.
        const bool taken = std::any_of(park.buildings.begin(), park.buildings.end(), [&](const auto& b) {
            return b.second.slot == request.Slot && TypeOf(*rules_, b.second.templateId) == type;
        });
        // The null tests come first because the slot test dereferences group. Slots count from 1:
        // a group with four common slots takes 1 to 4 and refuses 0 and 5.
        if (!first || !group || !park.unlockedBuildings.count(request.TemplateId) || used || taken ||
            request.Slot < 1 || request.Slot > SlotCount(*group, type)) {
            return NoSuchBuilding;
        }
        if (!Pay(player, first->levelupCostId, first->levelupCostNum, delta)) {
            return NotEnough;
        }
        ParkBuildingState b;
        // The counter moves only once the price is paid, so a refused build uses no number. Player
        // "p7" with the counter at 3 gets "p7-b3" and the next building "p7-b4". Destroying a
        // building does not lower the counter, so its id is not given out again.
        b.id = player.id + "-b" + std::to_string(park.nextBuildingId++);
        b.templateId = request.TemplateId;
        b.level = 1;
        b.slot = request.Slot;
        b.lastUpdateTime = clock_();
        park.buildings[b.id] = b;
        builtId = b.id;
        // Field 12 of the player is the park, and field 2 in it is the map of buildings by id. The
        // whole record is put there, since the client has no earlier one for this id.
        delta.Record(12, Orvan::DeltaWriter().Map(2, Orvan::MapDelta().Put(b.id, ParkLogic::BuildingRecord(b))));
        return std::nullopt;
    };
    return Settle(c, withPlayer_, build, [&] {
        auto answer = WithoutAwards<RespBuildBuilding>();
        answer.BuildingId = builtId;
        return answer;
    });
}

// Raises one building by a level. An unknown id, or a building whose present level has no row in
// the rules, is refused as no such building.
RouteReply BuildingLogic::UpgradeBuilding(RequestContext& c)
{
    const auto request = Decode<ReqUpgradeBuilding>(c);
    const auto upgrade = [&](ParkPlayerState& player, Orvan::DeltaWriter& delta) -> std::optional<Refusal> {
        const auto it = player.park->buildings.find(request.BuildingId);
        const ParkRules::Level* level =
            it == player.park->buildings.end() ? nullptr : rules_->LevelOf(it->second.templateId, it->second.level);
        if (!level) {
            return NoSuchBuilding;
        }
        ParkBuildingState& b = it->second;
        // The highest level is not stored as a number: a building is at its limit when the rules
        // have no row for the next level. Testing this before Pay keeps a refused upgrade from
        // costing anything.
        if (!rules_->LevelOf(b.templateId, b.level + 1)) {
            return LevelLimited;
        }
        if (!Pay(player, level->levelupCostId, level->levelupCostNum, delta)) {
            return NotEnough;
        }
        ++b.level;
        // The client already has this building, so only its level, field 3 of the record, is sent
        // under its id.
        delta.Record(12, Orvan::DeltaWriter().Map(2, Orvan::MapDelta().Put(b.id, Orvan::DeltaWriter().Int32(3, b.level))));
        return std::nullopt;
    };
    return Settle(c, withPlayer_, upgrade, WithoutAwards<RespUpgradeBuilding>);
}

RouteReply BuildingLogic::DestroyBuilding(RequestContext& c)
{
    const auto request = Decode<ReqDestroyBuilding>(c);
    // Kept outside the change so that the answer maker can read them. If no level row is found
    // they stay at gold and 0, and the answer has no awards.
    int32_t refundId = GoldId;
    int64_t refund = 0;
    const auto destroy = [&](ParkPlayerState& player, Orvan::DeltaWriter& delta) -> std::optional<Refusal> {
        const auto it = player.park->buildings.find(request.BuildingId);
        if (it == player.park->buildings.end()) {
            return NoSuchBuilding;
        }
        int64_t spent = 0;
        for (int32_t level = 1; level <= it->second.level; ++level) {
            if (const ParkRules::Level* row = rules_->LevelOf(it->second.templateId, level)) {
                spent += row->levelupCostNum;
                refundId = row->levelupCostId;
            }
        }
        // Integer division rounds down, so a total of 251 refunds 125.
        refund = spent / 2;
        // Erasing invalidates the iterator, so the loop that reads the template and level has to
        // come before it; the removal in the delta takes the id from the request instead.
        player.park->buildings.erase(it);
        if (int64_t* purse = Purse(player, refundId); purse && refund > 0) {
            *purse += refund;
            delta.Int64(refundId == GoldId ? 2 : 3, *purse);
        }
        delta.Record(12, Orvan::DeltaWriter().Map(2, Orvan::MapDelta().Remove(request.BuildingId)));
        return std::nullopt;
    };
    return Settle(c, withPlayer_, destroy, [&] {
        RespDestroyBuilding answer;
        answer.Awards = Award(refundId, refund);
        return answer;
    });
}

namespace {

// Moves the park to another layout: the price, the layout on both records, the sent poses as
// parked and validated; the buildings keep their slots.
std::optional<Refusal> MoveParkTo(const ParkLogic& park, ParkPlayerState& player, int32_t mapId, int32_t costId,
                                  int64_t cost, const Poses& positions, const Poses& rotations,
                                  Orvan::DeltaWriter& delta)
{
    // Resolved before the price is taken, so a request that names a car the player does not own
    // costs nothing and leaves the layout alone.
    const auto poses = SentPoses(player, positions, rotations);
    if (!poses) {
        return NoSuchCar;
    }
    if (!Pay(player, costId, cost, delta)) {
        return NotEnough;
    }
    // ParkRecord is given the park both as it was and as it is now, so this copy must be made
    // before the first write below.
    const ParkState before = *player.park;
    player.park->mapTemplateId = mapId;
    // The player's own layout field is optional here; when the pointer is null only the park's
    // field changes.
    if (player.parkingMapId) {
        *player.parkingMapId = mapId;
    }
    // Only cars named in the request are written; the others keep their parked and validated
    // poses.
    for (const auto& [id, pose] : *poses) {
        player.park->cars[id] = pose;
        player.park->validatedCars[id] = pose;
    }
    delta.Int32(11, mapId).Record(12, park.ParkRecord(*player.park, &before));
    return std::nullopt;
}

}  // namespace

// Moves the park to the layout that its present one names in kuoJianId, so the client sends only
// car poses and cannot pick the target. The price comes from the group of the present layout.
RouteReply BuildingLogic::UpgradeParkingMap(RequestContext& c)
{
    const auto request = Decode<ReqUpgradeParkingMap>(c);
    const auto expand = [&](ParkPlayerState& player, Orvan::DeltaWriter& delta) -> std::optional<Refusal> {
        const auto current = rules_->maps.find(player.park->mapTemplateId);
        const ParkRules::Group* group = rules_->GroupOfMap(player.park->mapTemplateId);
        // The end test must stay first, as the last test reads the found row. A layout whose
        // kuoJianId is not in the rules cannot be expanded and is refused before any payment.
        if (current == rules_->maps.end() || !group || !rules_->maps.count(current->second.kuoJianId)) {
            return NoSuchMap;
        }
        return MoveParkTo(park_, player, current->second.kuoJianId, group->upgradeCostId, group->upgradeCostCount,
                          request.CarPositions, request.CarRotations, delta);
    };
    return Settle(c, withPlayer_, expand, WithoutAwards<RespUpgradeParkingMap>);
}

// Moves the park to a layout the client names, at the price in that layout's own row.
RouteReply BuildingLogic::ChangeParkingMap(RequestContext& c)
{
    const auto request = Decode<ReqChangeParkingMap>(c);
    const auto change = [&](ParkPlayerState& player, Orvan::DeltaWriter& delta) -> std::optional<Refusal> {
        const auto target = rules_->maps.find(request.MapId);
        const ParkRules::Group* from = rules_->GroupOfMap(player.park->mapTemplateId);
        const ParkRules::Group* to = rules_->GroupOfMap(request.MapId);
        // The two groups must hold the same number of cars: from a layout for 6 another for 6 is
        // accepted, while one for 8 is refused as no such map. Larger parks are thus reached
        // through UpgradeParkingMap, if the rules link to one.
        if (target == rules_->maps.end() || !from || !to || from->carNum != to->carNum) {
            return NoSuchMap;
        }
        return MoveParkTo(park_, player, request.MapId, target->second.usedCostId, target->second.usedCostNum,
                          request.CarPositions, request.CarRotations, delta);
    };
    return Settle(c, withPlayer_, change, WithoutAwards<RespChangeParkingMap>);
}

}  // namespace emulator
