#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace emulator {

// The rows of the task, achievement and shop tables the server side needs, read from the
// same configuration file the client loads, so targets, rewards, prices and caps agree.
struct ProgressRules {
    struct Task {
        int32_t id = 0;
        int32_t belong = 0;  // 1 daily, 2 weekly
        int32_t type = 0;    // what it counts (TaskLogic::TaskKind)
        int64_t target = 0;
        int32_t rewardId = 0;
        int64_t rewardNum = 0;
    };
    struct Achievement {
        int32_t id = 0;
        int32_t type = 0;  // 12: the highest completed stage
        int64_t target = 0;
        int32_t rewardId = 0;
        int64_t rewardNum = 0;
    };
    struct ShopItem {
        int32_t id = 0;
        int32_t type = 0;       // 1 advert, 2 price, 3 free
        int32_t time = -1;      // purchase cap; negative: none
        int32_t buyCdTime = 0;  // seconds after a purchase; 0 or less: none
        int32_t priceId = 0;
        int64_t priceNum = 0;
        int32_t rewardId = 0;
        int64_t rewardNum = 0;
        int64_t rewardAddNum = 0;
    };

    static constexpr int32_t StageProgressType = 12;

    std::vector<Task> tasks;
    std::vector<Achievement> achievements;
    std::vector<ShopItem> shop;

    const Task* FindTask(int32_t id) const;
    const Achievement* FindAchievement(int32_t id) const;
    const ShopItem* FindShopItem(int32_t id) const;

    // The tables "Tasks", "Chengjius" and "Shop" of the parsed configuration; a missing table
    // gives no rows. Throws std::runtime_error naming the table and row when a row lacks a
    // number it needs.
    static ProgressRules FromConfig(const nlohmann::json& config);
};

}  // namespace emulator
