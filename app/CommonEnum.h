#pragma once

#include <cstdint>

// The display language lives with the string table, the lowest folder that uses it.
#include "data/config/ConfigEnums.h"

// The game's shared enumerations of the application core. A namespace rather than a
// class, so other folders can add theirs beside these.
namespace CommonEnum {

// Kinds of the client models' own hub (BaseModel); ordinal from 0.
enum class SendEventType : int32_t {
    SelectCarInUIMain,
    updateMoney,
    Map_PlaySucc,
    ShowUIMain,
    Car_BuySucc,
    Car_BuyRandomSucc,
    Car_SellSucc,
    Car_LevelUp,
    Car_FnisedTime,
    Task_UpdateRed,
    Task_GetRewardSucc,
    Task_Update,
    ChengJiu_UpdateRed,
    ChengJiu_GetRewardSucc,
    Pvp_UpdateInfo,
    BianJi_ChangedMap,
    BianJi_AddCar,
    BianJi_DelCar,
    BianJi_ChangedPlaySuccTime,
    BianJi_FaBuSucc,
    BianJi_Car_Succ,
    Building_LevelUp,
    Building_Create,
    Building_Destory,
    Building_TimeUpdate,
    Building_Gold,
    CarBox_LevelUp_Succ,
    CarBox_BuyNewCar_Succ,
};

// How a countdown calls back: every second with the seconds left, or only at its end.
enum class TimerType : int32_t {
    unkown = 0,
    Second = 1,
};

}  // namespace CommonEnum
