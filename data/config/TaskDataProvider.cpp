/*
 * Loads the tasks and notes which types the listed ones use, so the type checks need not scan the
 * table. Daily picks are drawn from a filtered copy of the rows.
 */
#include "data/config/TaskDataProvider.h"

#include <stdexcept>

#include "engine/Random.h"

std::unique_ptr<TaskDataProvider> TaskDataProvider::m_Manager;

TaskDataProvider& TaskDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void TaskDataProvider::InitJson(const IdMap<Tasks>& map)
{
    std::vector<int32_t> dayTypes;
    std::vector<int32_t> weekTypes;
    for (const auto& [id, row] : map) {
        if (row && row->IsShow > 0) {
            // Belong 1 goes to the daily types and every other value to the weekly ones. Two daily
            // tasks of type 4 leave a single 4.
            AddOnce(row->Belong == 1 ? dayTypes : weekTypes, row->Type);
        }
    }
    _Datas = map;
    _DayTypes = std::move(dayTypes);
    _WeekTypes = std::move(weekTypes);
}

std::shared_ptr<Tasks> TaskDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

bool TaskDataProvider::IsContainsDayType(int32_t type) const
{
    return ListContains(_DayTypes, type);
}

bool TaskDataProvider::IsContainsWeekType(int32_t type) const
{
    return ListContains(_WeekTypes, type);
}

RowList<Tasks> TaskDataProvider::GetDatasByBelong(int32_t belong) const
{
    RowList<Tasks> rows;
    // Scans the table on every call and returns a new list, which the caller may change freely.
    for (const auto& [id, row] : _Datas) {
        if (row && row->IsShow > 0 && row->Belong == belong) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<ItemNumData> TaskDataProvider::GetRandomDays() const
{
    auto days = GetDatasByBelong(1);
    if (days.size() < 3) {
        throw std::out_of_range("three listed daily tasks are needed for a random pick");
    }
    std::vector<ItemNumData> picked;
    for (int i = 0; i < 3; ++i) {
        // The bound follows the shrinking list: with five daily tasks it is 5, then 4, then 3.
        const auto index = static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int>(days.size())));
        picked.emplace_back(days[index]->Id, 0);
        // Removing the drawn row keeps the three picks different; only the local list shrinks.
        days.erase(days.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
}
