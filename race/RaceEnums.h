#pragma once

#include <cstdint>

// The race's enumerations; the numbers are the values stored, sent and compared.

enum class RaceState : int32_t {
    Init = 0,
    Running = 1,
    Failed = 2,
    Succeed = 3,
};

enum class RaceEndReason : int32_t {
    Completed = 0,
    Collided = 1,
    Timeout = 2,
};

// The parking grade.
enum class RaceEndEffect : int32_t {
    Unkow = 0,
    Commom = 1,
    YouXiu = 2,
    Perfect = 3,
};

enum class RaceGearValue : int32_t {
    P = 0,
    R = 1,
    N = 2,
    D = 3,
};

enum class CarspotState : int32_t {
    Disabled = 0,
    Target = 1,
    Completed = 2,
};

// Which race an obstacle or a toll trigger belongs to.
enum class RaceUIType : int32_t {
    BianJi = 0,      // park editor
    BianJiRace = 1,  // validation drive
    TiaoZhan = 2,    // challenge
    Commom = 3,      // normal and custom stages
    ETC = 4,         // toll-lane trigger
};
