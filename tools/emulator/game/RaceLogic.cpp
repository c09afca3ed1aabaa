/*
 * Builds race rules from the configuration tables and answers the requests sent during a drive.
 * Each route first keeps a copy of the request through Record and then answers. The end of a race
 * runs in a fixed order: stage lookup, player change inside the withPlayer_ callback, delta to the
 * client, stage callback, answer. The mutex guards the request list, the hints, the replay folder
 * and the log function, while the rules are constant and read without it. Log takes that same
 * mutex, so it must be called without holding it.
 */
#include "tools/emulator/game/RaceLogic.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/RegularFile.h"
#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqEndRaceAtlas.h"
#include "net/messages/ReqGetMapHint.h"
#include "net/messages/RespGetMapHint.h"
#include "net/messages/RespEndRaceAtlas.h"

namespace emulator {

namespace {

// A null result means the table is absent, which callers treat as having no rows. The pointer
// leads into config, so it is good only while config lives unchanged.
const nlohmann::json* Table(const nlohmann::json& config, const char* name)
{
    const auto it = config.find(name);
    if (it == config.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        throw std::runtime_error(std::string("the configuration's ") + name + " is not a list");
    }
    return &*it;
}

// A missing field counts as 0, so a row may leave out what it does not need. A field that is there
// must be an integer: null, "5" and 1.5 all throw.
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

}  // namespace

// Absent tables leave their part of the rules empty. With no stages loaded, each race end is
// refused as an unknown stage.
RaceRules RaceRules::FromConfig(const nlohmann::json& config)
{
    RaceRules rules;
    if (!config.is_object()) {
        return rules;
    }
    if (const auto* maps = Table(config, "Maps")) {
        for (const auto& row : *maps) {
            if (!row.is_object()) {
                throw std::runtime_error("the configuration's Maps has a row that is not an object");
            }
            // Rows are stored by Id, so when two rows share one, the later replaces the earlier.
            rules.stages[IntOf(row, "Id", "Maps")] = {IntOf(row, "FirstReward", "Maps"), IntOf(row, "PassReward", "Maps")};
        }
    }
    if (const auto* cars = Table(config, "Cars")) {
        for (const auto& row : *cars) {
            if (!row.is_object()) {
                throw std::runtime_error("the configuration's Cars has a row that is not an object");
            }
            rules.carPower[IntOf(row, "Id", "Cars")] = IntOf(row, "MaxCount", "Cars");
        }
    }
    // BaseConfig is a single object rather than a list of rows, so it does not go through Table.
    // Without it the cost stays 0 and a collision takes no power.
    if (const auto base = config.find("BaseConfig"); base != config.end() && base->is_object()) {
        rules.durabilityLoseCost = IntOf(*base, "DurabilityLoseCost", "BaseConfig");
    }
    return rules;
}

// A null rules pointer is replaced by empty rules, so the rest of the class can dereference rules_
// without a check.
RaceLogic::RaceLogic(std::shared_ptr<const RaceRules> rules, WithPlayer withPlayer, StageRaised stageRaised)
    : rules_(rules ? std::move(rules) : std::make_shared<const RaceRules>()),
      withPlayer_(std::move(withPlayer)),
      stageRaised_(std::move(stageRaised))
{
}

// The body is copied because the record outlives the request. Handlers call this before decoding,
// so the bytes are kept just as they arrived.
void RaceLogic::Record(const RequestContext& c)
{
    std::lock_guard lock(mutex_);
    requests_.push_back({c.Operation(), std::vector<uint8_t>(c.Body().begin(), c.Body().end())});
}

// Returns a copy, so a caller can walk through it while handlers go on appending.
std::vector<RaceRequestRecord> RaceLogic::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

// The handlers capture this object by pointer, so it must outlive their use by the route table.
void RaceLogic::Install(RouteTable& routes)
{
    for (const char* op : {"StartRace", "Parking", "PassRegion", "Crash"}) {
        routes.SetOperation(op, [this](RequestContext& c) {
            Record(c);
            return RouteReply::Ok();
        });
    }
    routes.SetOperation("GetMapHint", [this](RequestContext& c) {
        Record(c);
        ReqGetMapHint request;
        request.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
        RespGetMapHint answer;
        std::filesystem::path folder;
        {
            // The lock covers just the lookup and the copy of the folder path. It has to be
            // released before the file is read, both to keep disk access out of it and because the
            // refusal below calls Log.
            std::lock_guard lock(mutex_);
            // Presence decides, not content: a hint stored as an empty text is still answered and
            // hides a file of the same slot.
            if (const auto it = hints_.find({request.MapId, request.Index}); it != hints_.end()) {
                answer.Data = it->second;
                return RouteReply::Ok(answer.Marshal());
            }
            folder = replayFolder_;
        }
        if (!folder.empty()) {
            // The name is made of two numbers, so a request cannot reach outside the folder.
            const auto file = folder / (std::to_string(request.MapId) + "-" + std::to_string(request.Index) + ".txt");
            const auto read = engine::RegularFile::Read(file, MaxReplayBytes);
            if (read.status == engine::RegularFile::Status::TooLarge) {
                // Served whole it would not fit the client's message; served empty the
                // client could not tell it from a slot without a replay.
                Log(fmt::format("hint replay {} not served: {}", file.filename().string(), read.error));
                return RouteReply::Error(InternalErrorCode, "REPLAY_TOO_LONG");
            }
            // Any other status, such as that of a file that cannot be read, leaves Data empty and
            // the answer is still Ok.
            if (read.status == engine::RegularFile::Status::Ok) {
                answer.Data = read.text;
                // Line ends that an editor adds at the end of the file are not part of the replay:
                // "abc\r\n" is served as "abc". Line breaks inside the text stay.
                while (!answer.Data.empty() && (answer.Data.back() == '\n' || answer.Data.back() == '\r')) {
                    answer.Data.pop_back();
                }
            }
        }
        return RouteReply::Ok(answer.Marshal());
    });
    routes.SetOperation("EndRaceAtlas", [this](RequestContext& c) {
        Record(c);
        return EndRaceAtlas(c);
    });
}

void RaceLogic::SetReplayFolder(std::filesystem::path folder)
{
    std::lock_guard lock(mutex_);
    replayFolder_ = std::move(folder);
}

bool RaceLogic::SetMapHint(int32_t mapId, int32_t index, std::string data)
{
    // Checked before the lock is taken, as Log locks the same mutex. A text of exactly
    // MaxReplayBytes is accepted.
    if (data.size() > MaxReplayBytes) {
        Log(fmt::format("hint replay {}-{} not stored: {} bytes, more than the {} allowed", mapId, index, data.size(),
                        MaxReplayBytes));
        return false;
    }
    std::lock_guard lock(mutex_);
    hints_[{mapId, index}] = std::move(data);
    return true;
}

void RaceLogic::SetLog(std::function<void(const std::string&)> log)
{
    std::lock_guard lock(mutex_);
    log_ = std::move(log);
}

// The function is copied under the lock and called outside it, so a log function may itself call
// back into this class without a deadlock.
void RaceLogic::Log(const std::string& line) const
{
    std::function<void(const std::string&)> log;
    {
        std::lock_guard lock(mutex_);
        log = log_;
    }
    if (log) {
        log(line);
    } else {
        std::fprintf(stderr, "carspot-emulator: %s\n", line.c_str());
    }
}

// A result other than Completed or Collided changes nothing in the player and is answered Ok with
// no awards.
RouteReply RaceLogic::EndRaceAtlas(RequestContext& c)
{
    ReqEndRaceAtlas request;
    request.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    const auto stage = rules_->stages.find(request.MapId);
    if (stage == rules_->stages.end()) {
        return RouteReply::Error(UnknownStageCode, "unknown stage");
    }
    int64_t paid = 0;
    bool raised = false;
    int32_t maxCompleted = 0;
    Orvan::DeltaWriter delta;
    const bool found = withPlayer_(c.Address(), [&](RacePlayerState& player) {
        if (request.Result == EMRaceResult::Completed) {
            // Must be decided before the highest stage is raised below. With the highest at 3 and
            // rewards of 100 and 20, completing stage 4 pays 100 and raises it to 4; stage 2 then
            // pays 20 and leaves it at 4, even if it was never driven before.
            const bool first = request.MapId > *player.maxCompletedMapId;
            paid = first ? stage->second.firstReward : stage->second.passReward;
            *player.gold += paid;
            raised = first;
            *player.maxCompletedMapId = std::max(*player.maxCompletedMapId, request.MapId);
            // Copied out because the player's state may be used only inside the callback, while
            // the stage callback runs after it.
            maxCompleted = *player.maxCompletedMapId;
            // The delta carries the resulting totals, not the amounts added.
            delta.Int64(2, *player.gold).Int32(6, *player.maxCompletedMapId);
        } else if (request.Result == EMRaceResult::Collided) {
            // A car without an entry yet starts from its full power, or from 0 when the
            // configuration does not know it.
            const auto full = rules_->carPower.find(request.CarId);
            auto points = player.actionPoints->find(request.CarId);
            if (points == player.actionPoints->end()) {
                points = player.actionPoints->emplace(request.CarId, full == rules_->carPower.end() ? 0 : full->second).first;
            }
            // Power stops at 0. With a full power of 5 and a cost of 2, collisions leave 3, 1 and
            // then 0.
            points->second = std::max(0, points->second - rules_->durabilityLoseCost);
            delta.Record(21, Orvan::DeltaWriter().Map(5, Orvan::MapDelta().Put(request.CarId, points->second)));
        }
    });
    // Leaves before anything is sent, so an unknown player gets just the error.
    if (!found) {
        return RouteReply::Error(NoPlayerCode, "no such player");
    }
    // The new state reaches the client before the answer, as a server sends it.
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    // Stage-progress achievements follow the new highest stage; the player's lock is
    // released by now, as the achievement store takes its own lock before it.
    if (raised && stageRaised_) {
        stageRaised_(c, maxCompleted);
    }
    RespEndRaceAtlas answer;
    // The map is created even when nothing was paid, so the answer carries an empty list of awards
    // rather than a null pointer.
    answer.Awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    if (paid > 0) {
        auto award = std::make_shared<GDAward>();
        // This is the gold's item id, the same as ProgressStore::GoldId. NoPlayerCode has the same
        // number but is unrelated.
        award->ItemId = 10001;
        award->ItemCount = paid;
        answer.Awards->Put(10001, award);
    }
    return RouteReply::Ok(answer.Marshal());
}

}  // namespace emulator
