#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "net/OrvanDeltaWriter.h"
#include "tools/emulator/game/ProgressRules.h"

namespace emulator {

// What the server keeps of one player for tasks, achievements and the shop, and the two
// currencies those pay and charge.
struct PlayerProgress {
    struct Task {
        std::string id;
        int64_t progress = 0;
        bool isGot = false;
    };
    struct Achievement {
        std::string id;
        int64_t progress = 0;
        bool isGot = false;
        int64_t gotTime = 0;  // server milliseconds
    };
    struct ShopItem {
        int64_t lastBuyTime = 0;  // server milliseconds
        int32_t buyTimes = 0;
    };
    std::map<int32_t, Task> tasks;                // by template id
    std::map<int32_t, Achievement> achievements;  // by template id
    std::map<int32_t, ShopItem> shop;             // by shop row id
    // Used only when the store is given no shared record (see ProgressStore::SharedAccess).
    int64_t gold = 0;
    int64_t diamond = 0;
    int32_t maxCompletedMapId = 0;
};

// The player's fields these logics share with the rest of the server: the currencies and
// the highest completed stage.
struct SharedFields {
    int64_t& gold;
    int64_t& diamond;
    int32_t& maxCompletedMapId;
};

// The progress of every player by entity address, behind one lock. A player seen for the
// first time gets a task per task row, an achievement per achievement row and an item per
// shop row, all at progress 0.
class ProgressStore {
public:
    static constexpr int32_t GoldId = 10001;
    static constexpr int32_t DiamondId = 10002;

    // Runs f on the shared fields of the player at an address; false when there is no such
    // player. The game logic gives its player records through it.
    using SharedAccess = std::function<bool(const std::string& address, const std::function<void(SharedFields&)>& f)>;

    ProgressStore(ProgressRules rules, std::function<uint64_t()> clock, SharedAccess shared = nullptr);

    const ProgressRules& Rules() const { return rules_; }
    int64_t NowMs() const { return static_cast<int64_t>(clock_()); }

    // Runs f(PlayerProgress&) under the lock and returns what it returns. f must not call
    // into the emulator: notifications go out after the lock is released.
    template <typename F>
    auto With(const std::string& address, F&& f)
    {
        std::lock_guard lock(mutex_);
        return f(StateOf(address));
    }

    // The player's whole progress as one player delta, as the login sends it.
    std::vector<uint8_t> LoginDelta(const std::string& address)
    {
        return With(address, [](PlayerProgress& p) { return FullDelta(p).Bytes(); });
    }

    // Runs f on the player's shared fields: the game logic's record when the store was given
    // one, else the store's own. Call it inside With: it takes the game logic's lock after
    // the store's, never the other way round. False when the player has no record.
    bool Shared(const std::string& address, PlayerProgress& p, const std::function<void(SharedFields&)>& f);

    // The currency of an item id; none for other items.
    static int64_t* Currency(SharedFields& s, int32_t itemId);

    // Player delta pieces: the whole progress (login; the currencies go with the player's
    // own record), one entry of each map.
    static Orvan::DeltaWriter FullDelta(const PlayerProgress& p);
    static Orvan::DeltaWriter TaskRecord(int32_t templateId, const PlayerProgress::Task& t);
    static Orvan::DeltaWriter AchievementRecord(int32_t templateId, const PlayerProgress::Achievement& a);
    static Orvan::DeltaWriter ShopRecord(int32_t templateId, const PlayerProgress::ShopItem& s);

private:
    PlayerProgress& StateOf(const std::string& address);

    ProgressRules rules_;
    std::function<uint64_t()> clock_;
    SharedAccess shared_;
    std::mutex mutex_;
    std::map<std::string, PlayerProgress> players_;
};

// GDPlayer's field numbers that these logics write.
namespace player_fields {
inline constexpr int32_t Gold = 2;
inline constexpr int32_t Diamond = 3;
inline constexpr int32_t MaxCompletedMapId = 6;
inline constexpr int32_t ShopItems = 7;
inline constexpr int32_t DailyTasks = 8;
inline constexpr int32_t Achievements = 9;
}  // namespace player_fields

}  // namespace emulator
