#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/Math.h"
#include "net/Promise.h"
#include "ui/framework/AwardRecord.h"

class GameApplication;

// Shows rewards: gold and diamonds fly as coin showers to the visible money counter, other
// items and spending refresh the counters at once. The queued entry points play one award
// after another through the root's serial task chain.
class AwardManager {
public:
    using Award = std::shared_ptr<GDAward>;
    using Awards = std::vector<Award>;

    explicit AwardManager(GameApplication* game);
    ~AwardManager();
    AwardManager(const AwardManager&) = delete;
    AwardManager& operator=(const AwardManager&) = delete;

    GameApplication* game;
    static inline const std::set<int> AnimateItemIds = {10001, 10002};

    void ShowAward(const Award& award, const engine::Vector3& source = engine::Vector3(0, 0, 0));
    // Queues each award, then sends MoneyChanged at once.
    void ShowAwards(const Awards& awards, const engine::Vector3& source = engine::Vector3(0, 0, 0));
    // Displays one award; resolves when it is done (at once when nothing flies).
    Orvan::Promise<> showAward(const Award& award, const engine::Vector3& source);
    // Displays every award at once, outside the task chain.
    void ShowRewardNoPromise(const Awards& awards, const engine::Vector3& source = engine::Vector3(0, 0, 0));
    // Refreshes the counters after spending; nothing flies.
    void setCost(const Awards& awards);

private:
    // Flies one award when it flies; otherwise (or when no shower can be opened) applies it
    // at once. done runs once the award has landed.
    void Display(const Award& award, const engine::Vector3& source, std::function<void()> done);
    void ApplyToTargets(const GDAward& award);
};
