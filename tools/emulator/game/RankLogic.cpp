/*
 * Keeps the leaderboards in memory and turns them into entity deltas for the clients. The global
 * board is filled by the constructor, and stage boards appear when they are seeded or a player is
 * put on them. SendLogin sends a player the current boards and remembers the id, so later stage
 * changes can refresh that player's board index. BoardDelta and IndexDelta take no lock
 * themselves: their callers hold the mutex, since the rows and stages they read are shared. The
 * PutOn methods push their updates, while PutBestOnStage hands them to its caller.
 */
#include "tools/emulator/game/RankLogic.h"

#include <algorithm>

#include "net/OrvanDeltaWriter.h"
#include "tools/emulator/game/VersionManifest.h"

namespace emulator {

namespace {

// Ends each entity address built here: stage 7 gives "GDStageRank#7@GameSpace#1".
constexpr const char* Space = "@GameSpace#1";

// A 4 x 4 picture, the avatar of every sample player.
constexpr unsigned char AvatarPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0x26, 0x93, 0x09, 0x29, 0x00, 0x00, 0x00, 0x10, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0x11, 0xa0, 0x01, 0x47, 0x0c, 0xc4, 0x71, 0x00, 0x12, 0x52, 0x14, 0x01,
    0x14, 0x61, 0xb8, 0x05, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Samples are numbered from 1, so loops that count from 0 pass n + 1. The same number is used in
// the profile's id and in the name of its avatar file.
std::string SampleUserInfo(int n) { return "GDUserInfo#sample" + std::to_string(n) + Space; }

}  // namespace

// Entry n belongs to sample n + 1, and SendLogin reads SampleCount entries, so the list must not
// be shorter than that.
std::vector<std::string> RankLogic::SampleNames()
{
    // One name carries braces and markup: a board shows names as players wrote them.
    return {"Ace", "Blaze", "Comet", "{0}<b>Dash</b>", "Echo"};
}

std::string RankLogic::RankAddress(const std::string& playerId) { return "GDRank#" + playerId + Space; }
std::string RankLogic::GlobalAddress() { return std::string("GDGlobalRank#all") + Space; }
std::string RankLogic::StageAddress(int32_t stageId) { return "GDStageRank#" + std::to_string(stageId) + Space; }

RankLogic::RankLogic(GameServerEmulator& server) : server_(server)
{
    // Sample rows listed out of order, as a server's map gives them.
    const int32_t scores[SampleCount] = {900, 750, 600, 450, 300};
    // Stores sample5 with 300 points and index 4 first, and sample1 with 900 points and index 0
    // last. A row's place is its index field, not its position in the list.
    for (int n = SampleCount - 1; n >= 0; --n) {
        global_.push_back({SampleUserInfo(n + 1), scores[n], n});
    }
}

// A stageId of 0 stands for the global board, whose rows go without time and car and which carries
// no stage id. The caller holds the mutex.
std::vector<uint8_t> RankLogic::BoardDelta(const std::vector<Row>& rows, int32_t stageId) const
{
    Orvan::MapDelta players;
    for (size_t i = 0; i < rows.size(); ++i) {
        Orvan::DeltaWriter item;
        item.String(1, rows[i].userInfo).Int32(2, rows[i].score).Int32(3, rows[i].index);
        if (stageId != 0) {
            item.Int32(4, rows[i].time).Int32(5, rows[i].carId);
        }
        // The key is the row's position in the list, which says nothing about its place on the
        // board.
        players.Put(static_cast<int32_t>(i), item);
    }
    Orvan::DeltaWriter board;
    board.Map(1, players);
    if (stageId != 0) {
        board.Int32(2, stageId);
    }
    return board.Bytes();
}

// Lists each stage board that exists at this moment, so a new board must be in stages_ before this
// is called. The caller holds the mutex.
std::vector<uint8_t> RankLogic::IndexDelta(const std::string& playerId) const
{
    Orvan::MapDelta stages;
    for (const auto& [id, rows] : stages_) {
        stages.Put(id, StageAddress(id));
    }
    return Orvan::DeltaWriter().String(0, playerId).Map(1, stages).String(2, GlobalAddress()).Bytes();
}

// Sends the sample profiles first, then the boards whose rows name them, and last the index that
// names the boards. What an address refers to has thus gone out before the entity that mentions
// it.
void RankLogic::SendLogin(RequestContext& c, const std::string& playerId)
{
    std::lock_guard lock(mutex_);
    const auto names = SampleNames();
    for (int n = 0; n < SampleCount; ++n) {
        c.Notify(SampleUserInfo(n + 1) + ".$update$",
                 Orvan::DeltaWriter()
                     .String(0, "sample" + std::to_string(n + 1))
                     .String(1, names[n])
                     .String(2, server_.HttpBaseUrl() + AvatarPath + std::to_string(n + 1) + ".png")
                     .Bytes());
    }
    c.Notify(GlobalAddress() + ".$update$", BoardDelta(global_, 0));
    for (const auto& [id, rows] : stages_) {
        c.Notify(StageAddress(id) + ".$update$", BoardDelta(rows, id));
    }
    c.Notify(RankAddress(playerId) + ".$update$", IndexDelta(playerId));
    // An id is kept once however often the player logs in, so a stage change does not send the
    // same index twice.
    if (std::find(players_.begin(), players_.end(), playerId) == players_.end()) {
        players_.push_back(playerId);
    }
}

std::optional<std::string> RankLogic::HttpAnswer(const std::string& target, const std::string& version)
{
    // The query is cut off for the avatar comparison, so "/avatars/3.png?x=1" finds sample 3.
    // Without a '?' the whole target is kept. The manifest below gets the target with its query.
    const std::string path = target.substr(0, target.find('?'));
    for (int n = 1; n <= SampleCount; ++n) {
        if (path == AvatarPath + std::to_string(n) + ".png") {
            // The length is given explicitly because the picture contains zero bytes, at which a
            // plain C string would end.
            return std::string(reinterpret_cast<const char*>(AvatarPng), sizeof AvatarPng);
        }
    }
    std::string body = VersionManifest::Answer(target, version);
    // An empty manifest answer means that the path is not known here either.
    if (body.empty()) {
        return std::nullopt;
    }
    return body;
}

// HttpAnswer is static, so the handler holds just its own copy of the version and does not depend
// on any RankLogic object.
void RankLogic::Serve(GameServerEmulator& server, std::string version)
{
    server.ServeHttpGet([version = std::move(version)](const std::string& target) { return HttpAnswer(target, version); });
}

// The old row of the profile is removed first, so it appears once. The index is stored as given
// and other rows keep theirs. The delta is built under the lock and pushed after its release.
void RankLogic::PutOnGlobal(const std::string& userInfoAddress, int32_t score, int32_t index)
{
    std::vector<uint8_t> board;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(global_, [&](const Row& r) { return r.userInfo == userInfoAddress; });
        global_.push_back({userInfoAddress, score, index});
        board = BoardDelta(global_, 0);
    }
    server_.PushNotify(GlobalAddress() + ".$update$", board);
}

void RankLogic::PutOnStage(int32_t stageId, const std::string& userInfoAddress, int32_t score, int32_t index)
{
    std::vector<uint8_t> board;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> indexes;
    {
        std::lock_guard lock(mutex_);
        // Creates the board when the stage has none. This comes before the index deltas are built,
        // so they already list it.
        auto& rows = stages_[stageId];
        std::erase_if(rows, [&](const Row& r) { return r.userInfo == userInfoAddress; });
        rows.push_back({userInfoAddress, score, index});
        board = BoardDelta(rows, stageId);
        for (const auto& id : players_) {
            indexes.emplace_back(RankAddress(id), IndexDelta(id));
        }
    }
    server_.PushNotify(StageAddress(stageId) + ".$update$", board);
    for (const auto& [address, delta] : indexes) {
        server_.PushNotify(address + ".$update$", delta);
    }
}

// Whole-number division drops the last digit: 21000 and 21009 ms both score 7900. From 100000 ms
// on the score is 0.
int32_t RankLogic::ScoreOf(int32_t timeMs) { return std::max(0, 10000 - timeMs / 10); }

// Replaces whatever the boards held and sends nothing, so clients see the seeded rows with the
// next login or board update.
void RankLogic::SeedStages(const std::vector<int32_t>& stageIds, int32_t carId)
{
    std::lock_guard lock(mutex_);
    for (const int32_t id : stageIds) {
        auto& rows = stages_[id];
        rows.clear();
        // Listed third, first, second: a board's rows come in no particular order.
        static_assert(StageRivalCount == 3);
        for (const int n : {3, 1, 2}) {
            // Stage 2 gets times of 22000, 42000 and 62000 ms, hence scores of 7800, 5800 and
            // 3800. They grow with n, so n - 1 is the right place.
            const int32_t time = 20000 * n + 1000 * id;
            rows.push_back({SampleUserInfo(n), ScoreOf(time), n - 1, time, carId});
        }
    }
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> RankLogic::PutBestOnStage(int32_t stageId,
                                                                                   const std::string& userInfoAddress,
                                                                                   int32_t time, int32_t carId)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::lock_guard lock(mutex_);
    auto& rows = stages_[stageId];
    const auto mine = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.userInfo == userInfoAddress; });
    // An equal time is not an improvement either. Returning here leaves the board as it was and
    // gives the caller nothing to send.
    if (mine != rows.end() && mine->time <= time) {
        return out;
    }
    if (mine != rows.end()) {
        rows.erase(mine);
    }
    rows.push_back({userInfoAddress, ScoreOf(time), 0, time, carId});
    // Pointers are sorted instead of the rows, so the rows stay where they are and only their
    // index changes. The list must not grow or shrink while these pointers are in use.
    std::vector<Row*> order;
    for (auto& r : rows) {
        order.push_back(&r);
    }
    // On a seeded stage 1 with 21000, 41000 and 61000 ms, a new time of 30000 gets index 1 and the
    // slower two move to 2 and 3. On equal times the stable sort keeps the newcomer, stored last,
    // behind.
    std::stable_sort(order.begin(), order.end(), [](const Row* a, const Row* b) { return a->time < b->time; });
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->index = static_cast<int32_t>(i);
    }
    out.emplace_back(StageAddress(stageId) + ".$update$", BoardDelta(rows, stageId));
    for (const auto& id : players_) {
        out.emplace_back(RankAddress(id) + ".$update$", IndexDelta(id));
    }
    return out;
}

}  // namespace emulator
