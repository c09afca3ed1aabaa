/*
 * Handles starting a stage, finishing it, doubling its reward and keeping its trial car, by rules
 * reduced from the static configuration. A handler records the request with the race logic,
 * decodes the body, checks it against the rules, edits the player through the game logic and sends
 * the resulting notes before it returns its reply. Two routes are linked by a completed drive:
 * finishing adds a doubling claim for that player and stage, and the doubling route spends it.
 * Those claims live in memory here under their own mutex; the rest of the player's state belongs
 * to the game logic.
 */
#include "tools/emulator/game/StageLogic.h"

#include <algorithm>

#include "data/config/ConfigRows.h"
#include "data/config/StaticConfig.h"
#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqAtlasBuyTrial.h"
#include "net/messages/ReqEndRaceAtlas.h"
#include "net/messages/ReqEndRaceAtlasDouble.h"
#include "net/messages/ReqStartRace.h"
#include "net/messages/RespEndRaceAtlasDouble.h"
#include "tools/emulator/game/GameLogic.h"
#include "tools/emulator/game/PlayerRecord.h"
#include "tools/emulator/game/RaceLogic.h"
#include "tools/emulator/game/RankLogic.h"

namespace emulator {

namespace {

constexpr const char* Space = "@GameSpace#1";
constexpr int32_t GoldId = 10001;

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

void Send(RequestContext& c, const GameLogic::Notes& notes)
{
    for (const auto& [route, body] : notes) {
        c.Notify(route, body);
    }
}

}  // namespace

// Null rows are skipped, and of two rows with the same id the later one wins. Without a BaseConfig
// the car index stays empty and its numbers stay 0, so a start costs nothing and no stage has a
// leaderboard.
StageRules StageRules::FromConfig(const StaticConfig& config)
{
    StageRules rules;
    for (const auto& row : config.Maps) {
        if (row) {
            rules.stages[row->Id] = {row->FirstReward, row->CarTrial};
        }
    }
    for (const auto& row : config.Cars) {
        if (row) {
            rules.carPower[row->Id] = row->MaxCount;
        }
    }
    if (config.BaseConfig) {
        rules.carIndex = config.BaseConfig->CarIndex;
        rules.durabilityStartCost = config.BaseConfig->DurabilityStartCost;
        rules.openRankMapId = config.BaseConfig->OpenRankMapId;
        rules.doubleFactor = config.BaseConfig->MapDoubleRewatdBeiShu;
    }
    return rules;
}

int32_t StageRules::CurCanPlayMapId(int32_t maxCompletedMapId) const
{
    // With stages 1 to 3, a highest completed stage of 2 gives 3, and 3 gives 3 again because
    // there is no stage 4.
    return stages.count(maxCompletedMapId + 1) ? maxCompletedMapId + 1 : maxCompletedMapId;
}

StageLogic::StageLogic(GameLogic& logic, RankLogic& rank, RaceLogic& race, std::shared_ptr<const StageRules> rules)
    : logic_(logic), rank_(rank), race_(race), rules_(std::move(rules))
{
    // The body reads rules_ because the parameter has been moved from; the pointer must not be
    // null. An empty car index seeds the leaderboards with car 0.
    const int32_t car = rules_->carIndex.empty() ? 0 : rules_->carIndex.front();
    rank_.SeedStages(RankedStages(), car);
}

std::vector<int32_t> StageLogic::RankedStages() const
{
    std::vector<int32_t> ids;
    for (const auto& [id, stage] : rules_->stages) {
        // An opening id of 0 or less means no leaderboards at all. With 5 as the opening id,
        // stages 1 to 7 give 5, 6 and 7, ascending because the map is ordered by id.
        if (rules_->openRankMapId > 0 && id >= rules_->openRankMapId) {
            ids.push_back(id);
        }
    }
    return ids;
}

void StageLogic::NewPlayer(PlayerRecord& player) const
{
    // The atlas lists every car of the index; only those already bought are owned.
    for (const int32_t id : rules_->carIndex) {
        // emplace leaves an existing entry alone, so a car already marked owned is not reset to
        // false.
        player.unlockedCars.emplace(id, false);
    }
}

void StageLogic::SendLogin(RequestContext& c, const PlayerRecord& player) const
{
    c.Notify("GDDynamicConfig#" + player.id + Space + ".$update$",
             Orvan::DeltaWriter()
                 .String(0, player.id)
                 .Int32(1, InterstitialIntervalMs)
                 .String(2, EditorUrl)
                 .Bool(4, true)
                 .Bytes());
    Orvan::MapDelta levels;
    for (const auto& [id, stage] : rules_->stages) {
        levels.Put(id, Orvan::DeltaWriter().Int32(1, id).Int32(2, AdRequest).Int32(3, AdWin).Int32(4, AdLoss));
    }
    c.Notify("GDAdControl#" + player.id + Space + ".$update$",
             Orvan::DeltaWriter().String(0, player.id).Map(1, levels).Bytes());
}

void StageLogic::Install(RouteTable& routes)
{
    // The handlers capture this object, so it has to outlive the routes.
    routes.SetOperation("StartRace", [this](RequestContext& c) { return StartRace(c); });
    routes.SetOperation("EndRaceAtlas", [this](RequestContext& c) { return EndRaceAtlas(c); });
    routes.SetOperation("EndRaceAtlasDouble", [this](RequestContext& c) { return EndRaceAtlasDouble(c); });
    routes.SetOperation("AtlasBuyTrial", [this](RequestContext& c) { return AtlasBuyTrial(c); });
}

RouteReply StageLogic::StartRace(RequestContext& c)
{
    race_.Record(c);
    const auto request = Decode<ReqStartRace>(c);
    const int32_t cost = rules_->durabilityStartCost;
    const auto notes = logic_.EditForRequest(c.Address(), [&](PlayerRecord& p) {
        const auto owned = p.unlockedCars.find(request.CarId);
        if (cost <= 0 || owned == p.unlockedCars.end() || !owned->second) {
            return;  // a trial car, or a car the player does not have, costs nothing
        }
        const auto full = rules_->carPower.find(request.CarId);
        auto points = p.actionPoints.find(request.CarId);
        // A car with no points entry counts as full: with a MaxCount of 10 and a cost of 3 it ends
        // at 7. Points stop at 0, so 2 left at that cost gives 0 and the race still starts.
        if (points == p.actionPoints.end()) {
            points = p.actionPoints.emplace(request.CarId, full == rules_->carPower.end() ? 0 : full->second).first;
        }
        points->second = std::max(0, points->second - cost);
    });
    if (!notes) {
        return RouteReply::Error(RaceLogic::NoPlayerCode, "no such player");
    }
    Send(c, *notes);
    return RouteReply::Ok();
}

RouteReply StageLogic::EndRaceAtlas(RequestContext& c)
{
    race_.Record(c);
    const auto request = Decode<ReqEndRaceAtlas>(c);
    if (!rules_->stages.count(request.MapId)) {
        return RouteReply::Error(RaceLogic::UnknownStageCode, "unknown stage");
    }
    const auto before = logic_.PlayerByAddress(c.Address());
    if (!before) {
        return RouteReply::Error(RaceLogic::NoPlayerCode, "no such player");
    }
    // The check comes before the race logic handles the drive, so a locked stage pays nothing.
    // With stages 1 to 10 and 4 as the highest completed, 5 and the earlier stages pass while 6 is
    // refused.
    if (request.MapId > rules_->CurCanPlayMapId(before->maxCompletedMapId)) {
        return RouteReply::Error(LockedStageCode, "the stage is locked");
    }
    RouteReply reply = race_.EndRaceAtlas(c);
    // A refused or uncompleted drive ends here with the race logic's own reply: no record, no
    // doubling claim, no leaderboard entry.
    if (reply.code != 0 || request.Result != EMRaceResult::Completed) {
        return reply;
    }
    const int32_t time = std::max(0, request.Time);
    const auto notes = logic_.EditForRequest(c.Address(), [&](PlayerRecord& p) {
        const auto best = p.bestRecords.find(request.MapId);
        // Only a strictly lower time replaces the record, so an equal time keeps the earlier car.
        if (best == p.bestRecords.end() || time < best->second.time) {
            p.bestRecords[request.MapId] = {request.CarId, time};
        }
    });
    if (notes) {
        Send(c, *notes);
    }
    {
        std::lock_guard lock(mutex_);
        // A stage without an entry starts at 0, so the first completion leaves one claim; two
        // completions before any doubling leave two.
        doubles_[before->id][request.MapId] += 1;
    }
    const auto ranked = RankedStages();
    if (std::find(ranked.begin(), ranked.end(), request.MapId) != ranked.end()) {
        Send(c, rank_.PutBestOnStage(request.MapId, before->userInfoAddress, time, request.CarId));
    }
    return reply;
}

RouteReply StageLogic::EndRaceAtlasDouble(RequestContext& c)
{
    race_.Record(c);
    const auto request = Decode<ReqEndRaceAtlasDouble>(c);
    const auto stage = rules_->stages.find(request.MapId);
    if (stage == rules_->stages.end()) {
        return RouteReply::Error(RaceLogic::UnknownStageCode, "unknown stage");
    }
    const auto player = logic_.PlayerByAddress(c.Address());
    if (!player) {
        return RouteReply::Error(RaceLogic::NoPlayerCode, "no such player");
    }
    // Tested before the claim is taken, so a request without a watched advert does not use it up.
    if (request.Result != EMRaceResult::Completed || request.BonusType != EMAdBonusType::AdVideo) {
        return RouteReply::Error(RefusedCode, "only a completed drive's reward is doubled, for a watched advert");
    }
    {
        std::lock_guard lock(mutex_);
        // A stage this player has not completed gets a fresh 0 here and is refused like one whose
        // claims are spent. Test and decrement share one lock, so two simultaneous requests cannot
        // both take the last claim.
        int32_t& left = doubles_[player->id][request.MapId];
        if (left <= 0) {
            return RouteReply::Error(RefusedCode, "the reward of this drive was doubled already");
        }
        --left;
    }
    // Widened before the multiplication, so the product is formed in 64 bits: a FirstReward of 500
    // at factor 3 pays 1500.
    const int64_t paid = static_cast<int64_t>(stage->second.firstReward) * rules_->doubleFactor;
    const auto notes = logic_.EditForRequest(c.Address(), [&](PlayerRecord& p) { p.gold += paid; });
    if (notes) {
        Send(c, *notes);
    }
    RespEndRaceAtlasDouble answer;
    answer.Awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    auto award = std::make_shared<GDAward>();
    award->ItemId = GoldId;
    award->ItemCount = paid;
    answer.Awards->Put(GoldId, award);
    return RouteReply::Ok(answer.Marshal());
}

RouteReply StageLogic::AtlasBuyTrial(RequestContext& c)
{
    race_.Record(c);
    const auto request = Decode<ReqAtlasBuyTrial>(c);
    const auto stage = rules_->stages.find(request.MapId);
    // The test for 0 matters: a stage without a trial car stores 0, which a request with CarId 0
    // would otherwise match.
    if (stage == rules_->stages.end() || stage->second.carTrial == 0 || stage->second.carTrial != request.CarId) {
        return RouteReply::Error(RefusedCode, "the car is not this stage's trial car");
    }
    if (request.BonusType != EMAdBonusType::AdVideo) {
        return RouteReply::Error(RefusedCode, "a trial car is kept only for a watched advert");
    }
    const auto full = rules_->carPower.find(request.CarId);
    const int32_t power = full == rules_->carPower.end() ? 0 : full->second;
    const auto notes = logic_.EditForRequest(c.Address(), [&](PlayerRecord& p) {
        p.unlockedCars[request.CarId] = true;
        if (!p.cars.count(request.CarId)) {
            p.cars[request.CarId] = "";  // the edit gives the new car its entity id
        }
        // Sets the points instead of adding to them: a car at 3 of 10 goes to 10.
        p.actionPoints[request.CarId] = power;
    });
    if (!notes) {
        return RouteReply::Error(RaceLogic::NoPlayerCode, "no such player");
    }
    Send(c, *notes);
    return RouteReply::Ok();
}

}  // namespace emulator
