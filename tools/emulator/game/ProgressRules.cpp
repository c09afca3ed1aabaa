/*
 * Reads the task, achievement and shop tables of the parsed configuration into plain rows and
 * finds them by id. FromConfig gives Rows one reader per table, and each reader fetches its
 * columns through Number. An absent table just leaves its list empty, while a malformed row ends
 * the whole load with an exception. The lookups return pointers into the lists, which hold only as
 * long as those lists are not changed.
 */
#include "tools/emulator/game/ProgressRules.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace emulator {

namespace {

// Accepts JSON integers only: 3.0 or "3" counts as absent. An optional column then reads as 0,
// also when it holds a value of the wrong type.
int64_t Number(const nlohmann::json& row, const char* table, size_t index, const char* column, bool required = true)
{
    const auto it = row.find(column);
    if (it == row.end() || !it->is_number_integer()) {
        if (!required) {
            return 0;
        }
        throw std::runtime_error(std::string("the configuration table ") + table + " row " + std::to_string(index) +
                                 " has no whole number " + column);
    }
    return it->get<int64_t>();
}

// The row index passed to the reader counts from 0 and serves the error messages. A table that is
// there but is not an array is treated like a missing one.
template <typename Row, typename Read>
std::vector<Row> Rows(const nlohmann::json& config, const char* table, Read read)
{
    std::vector<Row> rows;
    const auto it = config.find(table);
    if (it == config.end() || !it->is_array()) {
        return rows;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& row = (*it)[i];
        if (!row.is_object()) {
            throw std::runtime_error(std::string("the configuration table ") + table + " row " + std::to_string(i) +
                                     " is not an object");
        }
        rows.push_back(read(row, i));
    }
    return rows;
}

// Walks the rows in table order, so with a duplicate id the first row wins; an unknown id gives
// nullptr.
template <typename Row>
const Row* Find(const std::vector<Row>& rows, int32_t id)
{
    for (const auto& row : rows) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

const ProgressRules::Task* ProgressRules::FindTask(int32_t id) const { return Find(tasks, id); }
const ProgressRules::Achievement* ProgressRules::FindAchievement(int32_t id) const { return Find(achievements, id); }
const ProgressRules::ShopItem* ProgressRules::FindShopItem(int32_t id) const { return Find(shop, id); }

ProgressRules ProgressRules::FromConfig(const nlohmann::json& config)
{
    ProgressRules rules;
    if (!config.is_object()) {
        return rules;
    }
    rules.tasks = Rows<Task>(config, "Tasks", [](const nlohmann::json& r, size_t i) {
        Task t;
        t.id = static_cast<int32_t>(Number(r, "Tasks", i, "Id"));
        t.belong = static_cast<int32_t>(Number(r, "Tasks", i, "Belong"));
        // The one optional task column: a row without it gets type 0 instead of failing the load.
        t.type = static_cast<int32_t>(Number(r, "Tasks", i, "Type", false));
        t.target = Number(r, "Tasks", i, "Target");
        t.rewardId = static_cast<int32_t>(Number(r, "Tasks", i, "RewardId"));
        t.rewardNum = Number(r, "Tasks", i, "RewardNum");
        return t;
    });
    rules.achievements = Rows<Achievement>(config, "Chengjius", [](const nlohmann::json& r, size_t i) {
        Achievement a;
        a.id = static_cast<int32_t>(Number(r, "Chengjius", i, "Id"));
        a.type = static_cast<int32_t>(Number(r, "Chengjius", i, "Type"));
        a.target = Number(r, "Chengjius", i, "Target");
        a.rewardId = static_cast<int32_t>(Number(r, "Chengjius", i, "RewardId"));
        a.rewardNum = Number(r, "Chengjius", i, "RewardNum");
        return a;
    });
    rules.shop = Rows<ShopItem>(config, "Shop", [](const nlohmann::json& r, size_t i) {
        ShopItem s;
        s.id = static_cast<int32_t>(Number(r, "Shop", i, "Id"));
        s.type = static_cast<int32_t>(Number(r, "Shop", i, "Type"));
        // Required, because a missing cap read as 0 would differ from a negative one, which stands
        // for no cap. The cooldown below can be optional, since 0 already means none there.
        s.time = static_cast<int32_t>(Number(r, "Shop", i, "Time"));
        s.buyCdTime = static_cast<int32_t>(Number(r, "Shop", i, "BuyCDTime", false));
        s.priceId = static_cast<int32_t>(Number(r, "Shop", i, "PriceId", false));
        s.priceNum = Number(r, "Shop", i, "PriceNum", false);
        s.rewardId = static_cast<int32_t>(Number(r, "Shop", i, "RewardId"));
        s.rewardNum = Number(r, "Shop", i, "RewardNum");
        s.rewardAddNum = Number(r, "Shop", i, "RewardAddNum", false);
        return s;
    });
    return rules;
}

}  // namespace emulator
