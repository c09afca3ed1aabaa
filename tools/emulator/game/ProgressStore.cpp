/*
 * Holds each player's task, achievement and shop progress by address and builds the records that
 * carry it to the client. StateOf creates a player's entry on first use from the configured rules,
 * and FullDelta writes out whatever that entry holds. Gold, diamonds and the completed stage are
 * reached through Shared, which goes to the outside access when one was given.
 */
#include "tools/emulator/game/ProgressStore.h"

#include <chrono>

namespace emulator {

namespace {

uint64_t SystemMs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

}  // namespace

// An empty clock falls back to the system time in milliseconds.
ProgressStore::ProgressStore(ProgressRules rules, std::function<uint64_t()> clock, SharedAccess shared)
    : rules_(std::move(rules)),
      clock_(clock ? std::move(clock) : std::function<uint64_t()>(SystemMs)),
      shared_(std::move(shared))
{
}

// With outside access set, p is not touched and the result is that access's own; otherwise f runs
// on p's values and the call always succeeds.
bool ProgressStore::Shared(const std::string& address, PlayerProgress& p, const std::function<void(SharedFields&)>& f)
{
    if (shared_) {
        return shared_(address, f);
    }
    SharedFields own{p.gold, p.diamond, p.maxCompletedMapId};
    f(own);
    return true;
}

PlayerProgress& ProgressStore::StateOf(const std::string& address)
{
    auto [it, created] = players_.try_emplace(address);
    // Seeded once, with a row for every configured id, so FullDelta also lists untouched ones.
    // Task 7 starts with the id "7", no progress and its reward not taken.
    if (created) {
        PlayerProgress& p = it->second;
        for (const auto& task : rules_.tasks) {
            p.tasks[task.id] = {std::to_string(task.id), 0, false};
        }
        for (const auto& achievement : rules_.achievements) {
            p.achievements[achievement.id] = {std::to_string(achievement.id), 0, false, 0};
        }
        for (const auto& item : rules_.shop) {
            p.shop[item.id] = {};
        }
    }
    return it->second;
}

// Any item other than gold or diamonds gives nullptr, so check before paying through it.
int64_t* ProgressStore::Currency(SharedFields& s, int32_t itemId)
{
    return itemId == GoldId ? &s.gold : itemId == DiamondId ? &s.diamond : nullptr;
}

Orvan::DeltaWriter ProgressStore::TaskRecord(int32_t templateId, const PlayerProgress::Task& t)
{
    return Orvan::DeltaWriter().Int32(1, templateId).Int64(2, t.progress).String(4, t.id).Bool(5, t.isGot);
}

Orvan::DeltaWriter ProgressStore::AchievementRecord(int32_t templateId, const PlayerProgress::Achievement& a)
{
    return Orvan::DeltaWriter()
        .String(0, a.id)
        .Int32(1, templateId)
        .Int64(2, a.progress)
        .Bool(3, a.isGot)
        .Int64(4, a.gotTime);
}

Orvan::DeltaWriter ProgressStore::ShopRecord(int32_t templateId, const PlayerProgress::ShopItem& s)
{
    return Orvan::DeltaWriter().Int32(1, templateId).Int64(2, s.lastBuyTime).Int32(3, s.buyTimes);
}

Orvan::DeltaWriter ProgressStore::FullDelta(const PlayerProgress& p)
{
    Orvan::MapDelta shop;
    for (const auto& [id, item] : p.shop) {
        shop.Put(id, ShopRecord(id, item));
    }
    Orvan::MapDelta tasks;
    for (const auto& [id, task] : p.tasks) {
        // Tasks are keyed by their string id, the other two maps by the integer template id.
        tasks.Put(task.id, TaskRecord(id, task));
    }
    Orvan::MapDelta achievements;
    for (const auto& [id, achievement] : p.achievements) {
        achievements.Put(id, AchievementRecord(id, achievement));
    }
    return Orvan::DeltaWriter()
        .Map(player_fields::ShopItems, shop)
        .Map(player_fields::DailyTasks, tasks)
        .Map(player_fields::Achievements, achievements);
}

}  // namespace emulator
