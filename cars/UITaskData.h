#pragma once

#include <cstdint>

// The tab of the task screen.
enum class TaskType : int32_t { Unkown = 0, Day = 1, Week = 2 };

// The show data of the task screen: the tab it opens on.
struct UITaskData {
    TaskType type = TaskType::Day;
};
