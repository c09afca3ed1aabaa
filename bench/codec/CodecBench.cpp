// Encoding and decoding speed of the field codec on the bodies the game handles most:
// the player entity fully populated with its maps and records (its first "$update$"),
// a large response with a map of records, and a small login answer. BM_PlayerRatios times
// encode and both decodes side by side and prints decode time as a multiple of encode time.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/entities/GDPlayer.h"
#include "net/messages/RespLoadEditorMap.h"
#include "net/messages/RespLogin.h"
#include "bench/MedianTime.h"
#include "tests/codec/ProtocolValues.h"

namespace {

// Builds a filled player and a large map response in memory, then times Marshal and Unmarshal on
// them. The builders derive every value from loop indexes, so each run encodes the same data.
// Encode and DecodeNew are shared by the player and response benchmarks, while the in-place and
// ratio benchmarks keep one mirror alive and decode the same body into it repeatedly. The bodies
// decoded here come from this program's own Marshal, so each decode benchmark encodes once before
// its timed loop.
std::shared_ptr<GDMapCar> MapCar(const std::string& id, int i)
{
    auto car = std::make_shared<GDMapCar>();
    car->CarId = id;
    // Gives every car a different place: i = 2 yields position (3, 0, -4.5) and a rotation of 20
    // about the second axis.
    car->Position = Vec(i * 1.5f, 0, -i * 2.25f);
    car->Rotation = Vec(0, i * 10.0f, 0);
    return car;
}

// A player of a long-running account: every map filled the way a server sends it.
std::shared_ptr<GDPlayer> FullPlayer()
{
    auto p = std::make_shared<GDPlayer>();
    p->Id = "5f1c2a9e7b3d4c8a9e0f1a2b";
    // Larger than a 32-bit integer can hold, hence the LL suffix; the millisecond-sized times
    // below need 64 bits too.
    p->Gold = 12345678901LL;
    p->Diamond = 4321;
    p->UserInfo = "GDUserInfo#5f1c2a9e7b3d4c8a9e0f1a2b@GameSpace#1";
    p->MaxCompletedMapId = 87;
    p->CarShopLevel = 6;
    p->ParkingMapId = 3;
    p->CurrentChallenge = "GDChallenge#c1@ChallengeSpace#7";
    p->Authorized = true;
    p->AuthorizedPlatform = EMPlatform::Google;
    p->Ranks = "GDRank#5f1c2a9e7b3d4c8a9e0f1a2b@RankSpace#1";
    p->DynamicConfig = "GDDynamicConfig#global@GlobalSpace#global";
    p->EditorMapList = "GDEditorMapList#global@GlobalSpace#global";
    p->AdControl = "GDAdControl#global@GlobalSpace#global";
    p->Cars = MapOf<std::string, std::string>();
    for (int i = 0; i < 60; ++i) {
        // Ids run from car100000 to car100059, all the same length, and each value embeds its own
        // key.
        const std::string id = "car" + std::to_string(100000 + i);
        p->Cars->Put(id, "GDCar#" + id + "@GameSpace#1");
    }
    p->ShopItems = MapOf<int32_t, std::shared_ptr<GDShopItem>>();
    for (int i = 0; i < 40; ++i) {
        auto item = std::make_shared<GDShopItem>();
        item->TemplateId = 1000 + i;
        item->LastBuyTime = 1700000000000LL + i;
        item->BuyTimes = i;
        p->ShopItems->Put(item->TemplateId, item);
    }
    p->DailyTasks = MapOf<std::string, std::shared_ptr<GDDailyTask>>();
    for (int i = 0; i < 30; ++i) {
        auto task = std::make_shared<GDDailyTask>();
        task->TemplateId = 200 + i;
        task->Progress = i * 3;
        task->Id = "task" + std::to_string(i);
        // Even indexes are true, so 15 of the 30 tasks carry a set flag and 15 a cleared one.
        task->IsGot = i % 2 == 0;
        p->DailyTasks->Put(task->Id, task);
    }
    p->Achievements = MapOf<int32_t, std::shared_ptr<GDAchievement>>();
    for (int i = 0; i < 120; ++i) {
        auto a = std::make_shared<GDAchievement>();
        a->Id = "ach" + std::to_string(i);
        a->TemplateId = 3000 + i;
        a->Progress = i * 1000;
        // True for every third entry: 40 of the 120 achievements.
        a->IsGot = i % 3 == 0;
        a->GotTime = 1700000000000LL + i;
        p->Achievements->Put(a->TemplateId, a);
    }
    auto park = std::make_shared<GDParkingMap>();
    park->MapTemplateId = 3;
    park->Buildings = MapOf<std::string, std::shared_ptr<GDBuilding>>();
    for (int i = 0; i < 24; ++i) {
        auto b = std::make_shared<GDBuilding>();
        b->Id = "b" + std::to_string(i);
        // Template ids cycle through 10 to 15 and levels through 1 to 5, so values repeat across
        // buildings while Id and Slot stay unique. Building 7 gets template 11 and level 3.
        b->TemplateId = 10 + i % 6;
        b->Level = 1 + i % 5;
        b->Slot = i;
        b->Gold = 50000 + i;
        b->LastUpdateTime = 1700000000000LL + i;
        park->Buildings->Put(b->Id, b);
    }
    park->Cars = MapOf<std::string, std::shared_ptr<GDMapCar>>();
    park->ValidatedCars = MapOf<std::string, std::shared_ptr<GDMapCar>>();
    for (int i = 0; i < 30; ++i) {
        // Uses the same id formula as the player's Cars map, so these thirty are the first thirty
        // of its sixty keys.
        const std::string id = "car" + std::to_string(100000 + i);
        park->Cars->Put(id, MapCar(id, i));
        // A second MapCar call gives this map its own record; the two maps hold equal values but
        // share no objects.
        park->ValidatedCars->Put(id, MapCar(id, i));
    }
    park->UnlockedBuildings = MapOf<int32_t, int32_t>();
    for (int i = 0; i < 20; ++i) park->UnlockedBuildings->Put(10 + i, 1);
    p->ParkingMap = park;
    p->ClientSaves = MapOf<std::string, std::string>();
    p->ClientSaves->Put("guide", "1|2|3|4|5|6|7|8|9|10|11|12");
    p->ClientSaves->Put("HuiFangMapIds", "3|5|8|13|21|34|55|89");
    p->ChallangeLogs = MapOf<std::string, std::shared_ptr<GDChallengeLog>>();
    for (int i = 0; i < 30; ++i) {
        auto log = std::make_shared<GDChallengeLog>();
        log->ChallengeId = "ch" + std::to_string(i);
        log->OwnerId = "owner" + std::to_string(i);
        log->OwnerUserInfo = "GDUserInfo#owner" + std::to_string(i) + "@GameSpace#1";
        log->ChallengerId = "5f1c2a9e7b3d4c8a9e0f1a2b";
        // Reads the field set near the top of this function, so that assignment has to stay ahead
        // of this loop.
        log->ChallengerUserInfo = p->UserInfo;
        // Odd indexes gain and even ones lose, which puts both signs in the body: i = 1 gives
        // 1500, i = 2 gives -3000, and i = 0 gives 0.
        log->GotGold = (i % 2 ? 1 : -1) * 1500 * i;
        log->StartTime = 1700000000000LL + i;
        log->Times = i;
        log->LostGold = 300 * i;
        p->ChallangeLogs->Put(log->ChallengeId, log);
    }
    p->Guides = MapOf<int32_t, std::shared_ptr<GDGuide>>();
    p->Badges = MapOf<int32_t, int32_t>();
    for (int i = 0; i < 10; ++i) {
        auto g = std::make_shared<GDGuide>();
        g->TemplateId = i;
        g->IsFinish = true;
        p->Guides->Put(i, g);
        p->Badges->Put(i, i * 2);
    }
    auto atlas = std::make_shared<GDCarAtlas>();
    atlas->SelectedCarId = 1001;
    atlas->UnlockedCars = MapOf<int32_t, bool>();
    atlas->ActionPoints = MapOf<int32_t, int32_t>();
    atlas->BuyTimes = MapOf<int32_t, int32_t>();
    for (int i = 0; i < 80; ++i) {
        atlas->UnlockedCars->Put(1001 + i, i % 4 != 0);
        // Points fall from 100 for key 1001 to 21 for key 1080, so no entry is zero or negative.
        atlas->ActionPoints->Put(1001 + i, 100 - i);
    }
    atlas->BuyTimes->Put(1, 12);
    atlas->BuyTimes->Put(2, 3);
    p->CarAtlas = atlas;
    p->BestRecords = MapOf<int32_t, std::shared_ptr<GDBestRecord>>();
    // Starts at 1 and ends at 87, the same number as MaxCompletedMapId above, giving one record
    // per map id up to it.
    for (int i = 1; i <= 87; ++i) {
        auto r = std::make_shared<GDBestRecord>();
        r->MapId = i;
        // Car ids wrap within 1001 to 1007: map 6 gets 1007 and map 7 is back at 1001.
        r->CarId = 1001 + i % 7;
        r->Time = 20000 + i * 37;
        p->BestRecords->Put(i, r);
    }
    return p;
}

std::shared_ptr<RespLoadEditorMap> LargeResponse()
{
    auto r = std::make_shared<RespLoadEditorMap>();
    r->Name = "Harbour at night";
    r->BaseId = 2;
    r->Code = "482913";
    r->CreatedAt = 1700000000000LL;
    r->Items = MapOf<std::string, std::shared_ptr<GDEditorMapItem>>();
    for (int i = 0; i < 2000; ++i) {
        auto item = std::make_shared<GDEditorMapItem>();
        item->Id = "item" + std::to_string(i);
        item->TemplateId = 1 + i % 40;
        // Items lie along a line with both signs present: i = 3 gives (300, 0, -150).
        item->Position = Vec(i * 100.0f, 0, i * -50.0f);
        // The remainder keeps the angle in 0 to 359, so item 725 gets 5.
        item->Rotation = Vec(0, static_cast<float>(i % 360), 0);
        r->Items->Put(item->Id, item);
    }
    return r;
}

template <typename T>
void Encode(benchmark::State& state, const T& message)
{
    // Kept outside the loop because each body dies with its iteration; the message does not
    // change, so the last size stands for all of them.
    size_t bytes = 0;
    for (auto _ : state) {
        auto body = message.Marshal();
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    // Total bytes over all iterations, from which the library reports throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["body_bytes"] = static_cast<double>(bytes);
}

// Decoding into a new object: the entity's first update, or a response.
template <typename T>
void DecodeNew(benchmark::State& state, const T& message)
{
    const auto body = message.Marshal();
    for (auto _ : state) {
        // Declared inside the loop, so constructing and destroying the object count towards the
        // measured time along with the decode.
        T decoded;
        decoded.Unmarshal(body, 0, static_cast<int32_t>(body.size()));
        benchmark::DoNotOptimize(&decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_PlayerEncode(benchmark::State& state)
{
    // The temporary player lives until the end of this full expression, so the reference Encode
    // receives stays valid for the whole run.
    Encode(state, *FullPlayer());
}

void BM_PlayerDecodeNew(benchmark::State& state)
{
    DecodeNew(state, *FullPlayer());
}

// The whole state again over an existing mirror: every record is patched in place, with a
// listener on the player's gold as a screen would have.
void BM_PlayerDecodeInPlace(benchmark::State& state)
{
    const auto body = FullPlayer()->Marshal();
    GDPlayer mirror;
    int64_t gold = 0;
    // The listener captures gold by reference, so gold must stay in scope for as long as the
    // mirror is being decoded into.
    mirror.OnGoldChanged.Add([&](GDPlayer&, int64_t value) { gold = value; });
    // The first decode fills the empty mirror off the clock; without it the first timed pass would
    // also pay for creating the records.
    mirror.Unmarshal(body, 0, static_cast<int32_t>(body.size()));
    for (auto _ : state) {
        mirror.Unmarshal(body, 0, static_cast<int32_t>(body.size()));
        benchmark::DoNotOptimize(gold);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_LargeResponseEncode(benchmark::State& state)
{
    Encode(state, *LargeResponse());
}

void BM_LargeResponseDecode(benchmark::State& state)
{
    DecodeNew(state, *LargeResponse());
}

void BM_LoginResponseDecode(benchmark::State& state)
{
    RespLogin login;
    // The only field set here, which keeps the body small and makes the fixed cost per decode
    // weigh more.
    login.PlayerAddress = "GDPlayer#5f1c2a9e7b3d4c8a9e0f1a2b@GameSpace#1";
    DecodeNew(state, login);
}

// One run, three figures: encode, decode into a fresh player, decode into the held mirror,
// and the two decode times as multiples of the encode time.
void BM_PlayerRatios(benchmark::State& state)
{
    const auto player = FullPlayer();
    const auto body = player->Marshal();
    const auto size = static_cast<int32_t>(body.size());
    GDPlayer mirror;
    int64_t gold = 0;
    mirror.OnGoldChanged.Add([&](GDPlayer&, int64_t value) { gold = value; });
    mirror.Unmarshal(body, 0, size);
    std::vector<std::vector<double>> rounds;
    for (auto _ : state) {
        // The order of the entries matters: the counters below read rounds[0] as encode, rounds[1]
        // as decode into a fresh player and rounds[2] as decode into the mirror. The number beside
        // each entry differs because the three operations are not repeated equally.
        rounds = bench_support::AlternatingRounds(
            {
                {[&] { benchmark::DoNotOptimize(player->Marshal()); }, 100},
                {[&] {
                     // A new player per call, so its construction and destruction are part of the
                     // fresh decode figure.
                     GDPlayer decoded;
                     decoded.Unmarshal(body, 0, size);
                     benchmark::DoNotOptimize(&decoded);
                 },
                 25},
                {[&] { mirror.Unmarshal(body, 0, size); }, 50},
            },
            31);
    }
    benchmark::DoNotOptimize(gold);
    // Medians are in nanoseconds; dividing by 1000 gives the microseconds the counter name
    // promises, so 5000 is shown as 5.
    state.counters["encode_us"] = bench_support::Median(rounds[0]) / 1000;
    state.counters["decode_new_us"] = bench_support::Median(rounds[1]) / 1000;
    state.counters["decode_held_us"] = bench_support::Median(rounds[2]) / 1000;
    // The decode rounds go first and the encode rounds second: 2 means decoding takes twice as
    // long as encoding. Swapping them would turn the figure upside down.
    state.counters["new_per_encode"] = bench_support::MedianRatio(rounds[1], rounds[0]);
    state.counters["held_per_encode"] = bench_support::MedianRatio(rounds[2], rounds[0]);
}

}  // namespace

// One iteration is enough because the loop body does its own repeats, and each further iteration
// would overwrite rounds. Read the counters, not the reported time, which covers all three
// operations together.
BENCHMARK(BM_PlayerRatios)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerEncode);
BENCHMARK(BM_PlayerDecodeNew);
BENCHMARK(BM_PlayerDecodeInPlace);
BENCHMARK(BM_LargeResponseEncode);
BENCHMARK(BM_LargeResponseDecode);
BENCHMARK(BM_LoginResponseDecode);
