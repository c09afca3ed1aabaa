/*
 * Runs challenges as small state machines kept in challenges_ by address. Register creates an
 * entry, StartChallenge opens a round, NextRound fails it and opens another, and EndChallenge
 * either stops the challenge or draws for the award, with RerollAward as a single second try. Both
 * draws go through DrawLocked, which decides the result and marks the challenge, and then
 * PayLocked, which announces it and credits the gold. mutex_ guards the challenges, the cooldowns
 * and the generator, while player records need the game logic's own lock, taken second.
 * AddChallengeLog stands apart: it only pushes notifications and stores nothing.
 */
#include "tools/emulator/game/ChallengeLogic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqBeginChallenge.h"
#include "net/messages/ReqEndChallenge.h"
#include "net/messages/RespBeginChallenge.h"
#include "net/messages/RespEndChallenge.h"
#include "net/messages/RespNextRound.h"
#include "net/messages/RespRerollChallengeAward.h"
#include "tools/emulator/game/GameLogic.h"

namespace emulator {

namespace {

constexpr int32_t GoldId = 10001;
// Rounds and whole challenges number their states alike but separately: these values go into a
// round's record, the Status ones into field 5 of the challenge.
constexpr int32_t Running = 1, Successed = 2, Failed = 3;             // EMChallengeRecordStatus
constexpr int32_t StatusRunning = 1, StatusWin = 2, StatusLost = 3;   // EMChallengeStatus
// Compared with a buff's id and also used as the key of its amount in buffAwards. Other buff ids
// add nothing to the award.
constexpr int32_t BuffGoldFixed = 1, BuffGoldPercent = 2;             // EMBuffType

// Configuration numbers beyond this are refused, so the award arithmetic stays in range.
constexpr double MaxNumber = 1e6;

// A missing or null column reads as 0. The range test is written as a negated comparison so that
// NaN, which fails every comparison, is refused too.
float Number(const nlohmann::json& row, const char* key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) {
        return 0;
    }
    if (!it->is_number() || !(std::fabs(it->get<double>()) <= MaxNumber)) {
        throw std::runtime_error(std::string("configuration column ") + key + " is not a number within a million");
    }
    return it->get<float>();
}

// The range is tested on the 64-bit value before narrowing; otherwise 4294967297 would quietly
// become 1.
int32_t Whole(const nlohmann::json& row, const char* key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) {
        return 0;
    }
    if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
        throw std::runtime_error(std::string("configuration column ") + key + " is not a 32-bit integer");
    }
    return it->get<int32_t>();
}

// Keeps the list's order, since callers use the position as a level. An absent column gives an
// empty list, which later means no factor or no buff amount.
std::vector<float> Numbers(const nlohmann::json& row, const char* key)
{
    std::vector<float> out;
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) {
        return out;
    }
    if (!it->is_array()) {
        throw std::runtime_error(std::string("configuration column ") + key + " is not a list");
    }
    for (const auto& v : *it) {
        if (!v.is_number() || !(std::fabs(v.get<double>()) <= MaxNumber)) {
            throw std::runtime_error(std::string("configuration column ") + key + " holds a number outside a million");
        }
        out.push_back(v.get<float>());
    }
    return out;
}

const nlohmann::json& Rows(const nlohmann::json& config, const char* name)
{
    // Static because the function returns a reference: a local empty array would be gone before
    // the caller's loop reads it.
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

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

using AwardMap = Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>;

// An amount of 0, as passed for a lost draw, gives an empty map and not a null pointer.
std::shared_ptr<AwardMap> GoldAward(int64_t amount)
{
    auto awards = std::make_shared<AwardMap>();
    if (amount > 0) {
        auto award = std::make_shared<GDAward>();
        award->ItemId = GoldId;
        award->ItemCount = amount;
        awards->Put(GoldId, award);
    }
    return awards;
}

std::shared_ptr<Orvan::OrderedMap<int32_t, int64_t>> BuffMap(const std::map<int32_t, int64_t>& buffs)
{
    auto out = std::make_shared<Orvan::OrderedMap<int32_t, int64_t>>();
    for (const auto& [id, amount] : buffs) {
        out->Put(id, amount);
    }
    return out;
}

}  // namespace

ChallengeRules ChallengeRules::FromConfig(const nlohmann::json& config)
{
    ChallengeRules rules;
    for (const auto& row : Rows(config, "Cars")) {
        if (!row.is_object()) {
            throw std::runtime_error("configuration table Cars holds a non-object");
        }
        // The initialiser is positional, so its order must follow the fields of Car. A repeated Id
        // overwrites the earlier row.
        rules.cars[Whole(row, "Id")] =
            Car{Number(row, "RewardTiaoZhan"), Whole(row, "DelayWin"), Whole(row, "SkillId"), Whole(row, "SkillLv")};
    }
    for (const auto& row : Rows(config, "Buff")) {
        if (!row.is_object()) {
            throw std::runtime_error("configuration table Buff holds a non-object");
        }
        rules.buffs[Whole(row, "Id")] = Buff{Numbers(row, "Value")};
    }
    // Without BaseConfig the factor list stays empty, and each level then counts with factor 0.
    const auto base = config.find("BaseConfig");
    if (base != config.end() && base->is_object()) {
        rules.levelFactors = Numbers(*base, "Car_LevelUp_Value");
    }
    return rules;
}

ChallengeLogic::ChallengeLogic(GameServerEmulator& server, GameLogic& logic, ChallengeRules rules)
    : server_(server), logic_(logic), rules_(std::move(rules))
{
}

// The handlers capture this, so the object must outlive the route table.
void ChallengeLogic::Install(RouteTable& routes)
{
    routes.SetOperation("StartChallenge", [this](RequestContext& c) { return StartChallenge(c); });
    routes.SetOperation("NextRound", [this](RequestContext& c) { return NextRound(c); });
    routes.SetOperation("EndChallenge", [this](RequestContext& c) { return EndChallenge(c); });
    routes.SetOperation("RerollAward", [this](RequestContext& c) { return RerollAward(c); });
}

void ChallengeLogic::SetSeed(uint32_t seed)
{
    // Draws advance the generator under the same mutex. All challenges share one sequence, so a
    // repeatable result needs the same order of draws as well as the same seed.
    std::lock_guard lock(mutex_);
    random_.seed(seed);
}

void ChallengeLogic::EndCooldown(const std::string& carId)
{
    std::lock_guard lock(mutex_);
    // StartChallenge treats a car without an entry as never used, so erasing it lifts the wait. An
    // unknown car id does nothing.
    carLastUse_.erase(carId);
}

float ChallengeLogic::LossShare(int32_t failedRounds)
{
    // No failed round gives 0.05, two give 0.15, and from 18 on the share stays at 0.95, so
    // neither a win nor a loss is ever certain.
    const float share = static_cast<float>(failedRounds) * 0.05f + 0.05f;
    return std::clamp(share, 0.05f, 0.95f);
}

// A car without a row wins a flat tenth of the pool. Otherwise the share is a tenth plus a tenth
// of the car's percentage: reward 50 at factor 1 gives floor(2 * 50) = 100, percent 1.00, share
// 0.2, so 200 from a pool of 1000.
int64_t ChallengeLogic::BaseAward(int32_t templateId, int32_t level, int64_t prizePool) const
{
    const auto car = rules_.cars.find(templateId);
    if (car == rules_.cars.end()) {
        return static_cast<int64_t>(0.1f * static_cast<float>(prizePool));
    }
    // A level outside the factor list counts as factor 0, leaving the plain row value.
    const double factor = level >= 0 && static_cast<std::size_t>(level) < rules_.levelFactors.size()
                              ? rules_.levelFactors[static_cast<std::size_t>(level)]
                              : 0.0;
    const double whole = std::floor((factor + 1.0) * static_cast<double>(car->second.rewardTiaoZhan));
    // Clamped before the cast because two configured numbers of up to a million can multiply past
    // the int32 range, and such a cast is undefined.
    const auto award = static_cast<int32_t>(std::clamp(whole, -1e9, 1e9));
    // The client's rounding: the share to two decimals, in single precision.
    const float percent = std::round(static_cast<float>(award) / 100.0f * 100.0f) / 100.0f;
    return static_cast<int64_t>((percent * 0.1f + 0.1f) * static_cast<float>(prizePool));
}

void ChallengeLogic::Register(RequestContext& c, const std::string& challengeAddress, const std::string& challengerAddress)
{
    std::lock_guard lock(mutex_);
    Challenge ch;
    const auto hash = challengeAddress.find('#');
    const auto at = challengeAddress.find('@');
    // The id is the part between the two marks: "Kind#abc@Place" gives "abc". An address lacking
    // either mark serves as the id whole.
    ch.id = hash == std::string::npos || at == std::string::npos ? challengeAddress
                                                                   : challengeAddress.substr(hash + 1, at - hash - 1);
    ch.challengerAddress = challengerAddress;
    ch.prizePool = rules_.prizePool;
    // Registering an address again replaces its challenge, dropping the rounds and flags it had.
    challenges_[challengeAddress] = ch;
    c.Notify(challengeAddress + ".$update$", Orvan::DeltaWriter().Int64(12, ch.prizePool).Bytes());
}

// For id "abc" and index 2 this is "GDChallengeRecord#abc-2@GameSpace#1". The part after the first
// mark must equal the id SendRound puts in field 0.
std::string ChallengeLogic::RecordAddress(const Challenge& ch, int32_t index)
{
    return "GDChallengeRecord#" + ch.id + "-" + std::to_string(index) + "@GameSpace#1";
}

// Sends the status stored for the round, so callers must write it to rounds first; an index that
// is not there makes at() throw.
void ChallengeLogic::SendRound(RequestContext& c, const Challenge& ch, int32_t index)
{
    const std::string id = ch.id + "-" + std::to_string(index);
    c.Notify(RecordAddress(ch, index) + ".$update$",
             Orvan::DeltaWriter().String(0, id).Int32(1, index).Int32(3, ch.rounds.at(index)).Bytes());
}

// Checks the challenge, the car, the running round and the cooldown in that order, and changes
// nothing until all have passed. The car's template, level and buff are then copied into the
// challenge, so later draws do not depend on the player's record.
RouteReply ChallengeLogic::StartChallenge(RequestContext& c)
{
    const auto request = Decode<ReqBeginChallenge>(c);
    std::string carAddress;
    int32_t templateId = 0;
    int64_t now = 0;
    {
        // The challenge mutex comes first and the game logic's lock second, as in PayLocked.
        // Taking them the other way round elsewhere could deadlock.
        std::lock_guard own(mutex_);
        auto lock = logic_.Lock();
        const auto found = challenges_.find(c.Address());
        if (found == challenges_.end() || found->second.ended) {
            return RouteReply::Error(CompletedCode, "CHALLENGE_ALREADY_COMPLETED");
        }
        Challenge& ch = found->second;
        GameLogic::Player* player = logic_.PlayerAtLocked(ch.challengerAddress);
        if (!player) {
            return RouteReply::Error(NoSuchCarCode, "NO_SUCH_CAR");
        }
        // cars is keyed by template, so finding a car by its id takes a scan. Empty ids are
        // skipped, or a request with an empty id could match one. boxCars is keyed by car id and
        // is tried only when the scan found nothing.
        for (const auto& [t, id] : player->cars) {
            if (id == request.CarId && !id.empty()) {
                templateId = t;
            }
        }
        if (const auto box = player->boxCars.find(request.CarId); templateId == 0 && box != player->boxCars.end()) {
            templateId = box->second;
        }
        if (templateId == 0) {
            return RouteReply::Error(NoSuchCarCode, "NO_SUCH_CAR");
        }
        PlayerRecord::CarGrowth growth;
        if (const auto g = player->carGrowth.find(request.CarId); g != player->carGrowth.end()) {
            growth = g->second;
        }
        // At most one round may run at a time; the other routes look for the first Running round
        // and rely on this.
        for (const auto& [index, status] : ch.rounds) {
            if (status == Running) {
                return RouteReply::Error(StillRunningCode, "LAST_CHALLENGE_STILL_RUNNING");
            }
        }
        now = logic_.ServerTimeMs();
        // The cooldown belongs to the car and not to the challenge, so a start in one challenge
        // delays the same car in another.
        const auto last = carLastUse_.find(request.CarId);
        if (last != carLastUse_.end()) {
            const auto car = rules_.cars.find(templateId);
            const double factor = growth.level >= 0 && static_cast<std::size_t>(growth.level) < rules_.levelFactors.size()
                                      ? rules_.levelFactors[static_cast<std::size_t>(growth.level)]
                                      : 0.0;
            // The level factor shortens the wait, rounded up to whole seconds: a delay of 10 at
            // factor 0.25 gives ceil(7.5) = 8, so 8000 ms. A factor of 1 or more, or a car without
            // a row, means no wait.
            const int64_t seconds = car == rules_.cars.end()
                                        ? 0
                                        : static_cast<int64_t>(std::ceil((1.0 - factor) * car->second.delayWin));
            if (now < last->second + seconds * 1000) {
                return RouteReply::Error(StillRunningCode, "the car is not free");
            }
        }
        // No refusal follows, so the cooldown starts only for a round that really opens.
        carLastUse_[request.CarId] = now;
        carAddress = PlayerRecord::CarAddressOf(request.CarId);
        ch.carId = request.CarId;
        ch.carTemplateId = templateId;
        ch.carLevel = growth.level;
        ch.buffId = growth.skillId;
        ch.buffLevel = growth.skillLevel;
        // Skill id 0 means the car has none of its own. The id and level are replaced together,
        // since a level only makes sense for its own buff.
        if (ch.buffId == 0) {
            const auto row = rules_.cars.find(templateId);
            ch.buffId = row == rules_.cars.end() ? 0 : row->second.skillId;
            ch.buffLevel = row == rules_.cars.end() ? 0 : row->second.skillLv;
        }
        // Rounds are added but never removed, so the size plus one is always a fresh index,
        // starting at 1.
        const int32_t index = static_cast<int32_t>(ch.rounds.size()) + 1;
        ch.rounds[index] = Running;
        // The record's content goes out before the challenge's map points to its address.
        SendRound(c, ch, index);
        c.Notify(c.Address() + ".$update$",
                 Orvan::DeltaWriter()
                     .Int32(5, StatusRunning)
                     .Int32(9, templateId)
                     .Map(10, Orvan::MapDelta().Put(index, std::string_view(RecordAddress(ch, index))))
                     .Int64(11, now)
                     .Bytes());
    }
    // Both locks are released by now, which is why the address and the time were copied into
    // locals.
    c.Notify(carAddress + ".$update$", Orvan::DeltaWriter().Int64(5, now).Bytes());
    return RouteReply::Ok(RespBeginChallenge().Marshal());
}

RouteReply ChallengeLogic::NextRound(RequestContext& c)
{
    std::lock_guard own(mutex_);
    const auto found = challenges_.find(c.Address());
    if (found == challenges_.end() || found->second.ended) {
        return RouteReply::Error(CompletedCode, "CHALLENGE_ALREADY_COMPLETED");
    }
    Challenge& ch = found->second;
    // No running round means that none was started or that the last one is already decided.
    const auto running = std::find_if(ch.rounds.begin(), ch.rounds.end(), [](const auto& r) { return r.second == Running; });
    if (running == ch.rounds.end()) {
        return RouteReply::Error(NotStartedCode, "CHALLENGE_NOT_STARTED");
    }
    // The old round must stop Running before the next opens, to keep a single running round. As a
    // failed one it adds 0.05 to the loss share of a later draw.
    running->second = Failed;
    SendRound(c, ch, running->first);
    const int32_t index = static_cast<int32_t>(ch.rounds.size()) + 1;
    ch.rounds[index] = Running;
    SendRound(c, ch, index);
    c.Notify(c.Address() + ".$update$",
             Orvan::DeltaWriter().Map(10, Orvan::MapDelta().Put(index, std::string_view(RecordAddress(ch, index)))).Bytes());
    return RouteReply::Ok(RespNextRound().Marshal());
}

// The caller must hold mutex_, because this advances the shared generator and changes the
// challenge. It computes the awards for a lost draw too, so the answer can show what was at stake,
// but pays nothing itself.
ChallengeLogic::Draw ChallengeLogic::DrawLocked(Challenge& ch)
{
    int32_t failed = 0;
    for (const auto& [index, status] : ch.rounds) {
        failed += status == Failed ? 1 : 0;
    }
    Draw draw;
    // A whole number in 0..9999 against the share in ten-thousandths: the same on every machine.
    const uint32_t roll = static_cast<uint32_t>(random_() % 10000u);
    // Rounded and not truncated, so a float just under its decimal value does not lose a step. Two
    // failed rounds give 1500, so rolls 0 to 1499 lose and 1500 to 9999 win.
    const auto lose = static_cast<uint32_t>(std::lround(LossShare(failed) * 10000.0f));
    draw.index = roll < lose ? 2 : 1;
    draw.baseAward = BaseAward(ch.carTemplateId, ch.carLevel, ch.prizePool);
    const auto buff = rules_.buffs.find(ch.buffId);
    const int32_t lv = ch.buffLevel;
    // Buff levels count from 1 while the list counts from 0, so level 3 reads values[2]. Level 0
    // or one past the list gives no buff award.
    if (buff != rules_.buffs.end() && lv >= 1 && static_cast<std::size_t>(lv) <= buff->second.values.size()) {
        const float value = buff->second.values[static_cast<std::size_t>(lv) - 1];
        if (ch.buffId == BuffGoldFixed) {
            draw.buffAwards[BuffGoldFixed] = static_cast<int64_t>(value);
        } else if (ch.buffId == BuffGoldPercent) {
            // A percentage of the base award: base 200 with value 50 adds 100, making maxAward
            // 300. Fractions are cut off.
            draw.buffAwards[BuffGoldPercent] = static_cast<int64_t>(static_cast<float>(draw.baseAward) * value / 100.0f);
        }
    }
    draw.maxAward = draw.baseAward;
    for (const auto& [id, amount] : draw.buffAwards) {
        draw.maxAward += amount;
    }
    // These two flags are what RerollAward checks to tell a lost draw from a won one or none.
    ch.drawn = true;
    ch.lostDraw = draw.index != 1;
    return draw;
}

// The caller holds mutex_; the game logic's lock is taken here, only around the gold. The
// challenge's result is announced on a loss as well, with an amount of 0.
void ChallengeLogic::PayLocked(RequestContext& c, Challenge& ch, const Draw& draw)
{
    c.Notify(c.Address() + ".$update$",
             Orvan::DeltaWriter()
                 .Int32(5, draw.index == 1 ? StatusWin : StatusLost)
                 .Int64(7, draw.index == 1 ? draw.maxAward : 0)
                 .Bytes());
    if (draw.index != 1) {
        return;
    }
    int64_t gold = 0;
    {
        auto lock = logic_.Lock();
        GameLogic::Player* player = logic_.PlayerAtLocked(ch.challengerAddress);
        if (!player) {
            return;
        }
        player->gold += draw.maxAward;
        // The new total is copied out because the update carries the balance, not the gain, and is
        // sent after the player's lock is released.
        gold = player->gold;
    }
    c.Notify(ch.challengerAddress + ".$update$", Orvan::DeltaWriter().Int64(2, gold).Bytes());
}

RouteReply ChallengeLogic::EndChallenge(RequestContext& c)
{
    const auto request = Decode<ReqEndChallenge>(c);
    std::lock_guard own(mutex_);
    const auto found = challenges_.find(c.Address());
    if (found == challenges_.end() || found->second.ended) {
        return RouteReply::Error(CompletedCode, "CHALLENGE_ALREADY_COMPLETED");
    }
    Challenge& ch = found->second;
    const auto running = std::find_if(ch.rounds.begin(), ch.rounds.end(), [](const auto& r) { return r.second == Running; });
    // Any result other than Win stops the challenge, even between rounds, so a missing running
    // round is no error on this path.
    if (request.Result != EMChallengeResult::Win) {
        // Stopped by the player: the round counts as failed and the challenge is over.
        if (running != ch.rounds.end()) {
            running->second = Failed;
            SendRound(c, ch, running->first);
        }
        ch.ended = true;
        c.Notify(c.Address() + ".$update$", Orvan::DeltaWriter().Int32(5, StatusLost).Bytes());
        return RouteReply::Ok(RespEndChallenge().Marshal());
    }
    if (running == ch.rounds.end()) {
        return RouteReply::Error(NotStartedCode, "CHALLENGE_NOT_STARTED");
    }
    // The round stays won even if the draw is lost: the draw decides the gold, not the round.
    running->second = Successed;
    SendRound(c, ch, running->first);
    const Draw draw = DrawLocked(ch);
    PayLocked(c, ch, draw);
    // A lost draw leaves the challenge open.
    ch.ended = draw.index == 1;
    RespEndChallenge answer;
    // The award holds gold only for a won draw, while the amounts below are filled in either way.
    answer.Award = GoldAward(draw.index == 1 ? draw.maxAward : 0);
    answer.Index = draw.index;
    answer.MaxAwardGold = draw.maxAward;
    answer.BaseAward = draw.baseAward;
    answer.BuffAwards = BuffMap(draw.buffAwards);
    return RouteReply::Ok(answer.Marshal());
}

RouteReply ChallengeLogic::RerollAward(RequestContext& c)
{
    std::lock_guard own(mutex_);
    const auto found = challenges_.find(c.Address());
    if (found == challenges_.end() || !found->second.drawn || !found->second.lostDraw || found->second.rerolled) {
        return RouteReply::Error(CompletedCode, "CHALLENGE_ALREADY_COMPLETED");
    }
    Challenge& ch = found->second;
    // Set apart from lostDraw because DrawLocked writes that flag anew: a second loss would
    // otherwise allow another reroll.
    ch.rerolled = true;
    const Draw draw = DrawLocked(ch);
    PayLocked(c, ch, draw);
    // Won or lost, the second draw is final, and later starts, rounds and ends are refused.
    ch.ended = true;
    RespRerollChallengeAward answer;
    answer.Award = GoldAward(draw.index == 1 ? draw.maxAward : 0);
    answer.Index = draw.index;
    answer.BaseAward = draw.baseAward;
    answer.BuffAwards = BuffMap(draw.buffAwards);
    return RouteReply::Ok(answer.Marshal());
}

// Accepts an address or a player id, trying the address first. An unknown player returns false
// before anything is pushed.
bool ChallengeLogic::AddChallengeLog(const std::string& playerAddressOrId, const ChallengeLogEntry& entry)
{
    std::string address, ownerId, ownerInfo;
    {
        auto lock = logic_.Lock();
        GameLogic::Player* player = logic_.PlayerAtLocked(playerAddressOrId);
        if (!player) {
            player = logic_.PlayerByIdLocked(playerAddressOrId);
        }
        if (!player) {
            return false;
        }
        // Copied under the lock, since the player pointer must not be used once it is released.
        address = player->address;
        ownerId = player->id;
        ownerInfo = player->userInfoAddress;
    }
    const std::string challengerInfo = "GDUserInfo#" + entry.challengerId + "@GameSpace#1";
    // The profile goes first so that the address in field 5 of the log entry already has its
    // content.
    server_.PushNotify(challengerInfo + ".$update$", Orvan::DeltaWriter()
                                                        .String(0, entry.challengerId)
                                                        .String(1, entry.challengerName)
                                                        .String(2, entry.challengerImg)
                                                        .Bytes());
    const auto record = Orvan::DeltaWriter()
                            .String(1, entry.challengeId)
                            .String(2, ownerId)
                            .String(3, ownerInfo)
                            .String(4, entry.challengerId)
                            .String(5, challengerInfo)
                            .Int64(6, entry.gotGold)
                            .Int64(7, entry.startTime)
                            .Int64(8, entry.times)
                            .Int64(9, entry.lostGold);
    // The entry is keyed by its challenge id, so a second entry with the same id goes to the same
    // key.
    server_.PushNotify(address + ".$update$",
                       Orvan::DeltaWriter().Map(14, Orvan::MapDelta().Put(std::string_view(entry.challengeId), record)).Bytes());
    return true;
}

}  // namespace emulator
