#pragma once

#include <memory>
#include <vector>

#include "data/config/ConfigRows.h"
#include "data/config/ItemNumData.h"
#include "data/config/ProviderSupport.h"

// The daily and weekly tasks (Tasks), by id, with the task kinds in use per belonging.
class TaskDataProvider {
public:
    static std::unique_ptr<TaskDataProvider> m_Manager;
    static TaskDataProvider& GetInstance();

    IdMap<Tasks> _Datas;
    // The `Type` of every listed task, once each: daily tasks (Belong 1) and the others.
    std::vector<int32_t> _DayTypes;
    std::vector<int32_t> _WeekTypes;

    void InitJson(const IdMap<Tasks>& map);
    std::shared_ptr<Tasks> GetDataById(int32_t id) const;
    bool IsContainsDayType(int32_t type) const;
    bool IsContainsWeekType(int32_t type) const;
    // The listed tasks (IsShow above 0) of one belonging, in table order.
    RowList<Tasks> GetDatasByBelong(int32_t belong) const;
    // Three different listed daily tasks as (task id, 0), in the order drawn; there must be at
    // least three (std::out_of_range otherwise).
    std::vector<ItemNumData> GetRandomDays() const;
};
