#pragma once

#include <cstdint>

#include "app/ChangeHub.h"

// The kinds of the global hub; each sender's payload is noted beside it.
enum class IEventType : int32_t {
    Unknow = 0,
    PanelOpen = 1,               // the panel name, or "ReturnBianJiCar" / "UIStartTiaoZhan"
    PanelClosed = 2,
    MoneyChanged = 3,            // ""
    CarBuySucc = 4,              // car id text
    CarChangedSucc = 5,          // car id text
    CarDelSucc = 6,              // car id text
    CarLevelUpSucc = 7,          // a GDCar
    ShopBuySucc = 8,             // shop row id
    ShopFreeBuySucc = 9,         // shop row id
    ShopADBuySucc = 10,          // shop row id
    MapComplete = 11,            // stage id
    NewTask = 12,                // list of task template ids
    TaskGetRewardSucc = 13,      // task id text
    NewChengJiu = 14,            // list of achievement template ids
    ChengJiuGetRewardSucc = 15,  // achievement id text
    BianJiCarSavePosSucc = 16,
    KuoJianMapSucc = 17,
    ChangedMapSucc = 18,
    ClickCarInUIMain = 19,       // a GDCar
    ClickCarInBianJi = 20,       // a GDCar
    Dang = 21,                   // the gear
    SheeringWheel = 22,          // ""
    Brake = 23,                  // ""
    EditCarPackingState = 24,    // car id text
    intoETC = 25,                // true
    exitETC = 26,                // false
    GuideEnd = 27,
    BuildingAdd = 28,            // ItemNumData of building type and slot
    BuildingDestory = 29,
    BuildingLevelUp = 30,
    ShowBuildingMoneyPanel = 31, // BuildingMoneyPanelEventData
    HideBuildingMoneyPanel = 32,
    New_SelectCarSucc = 33,      // car template id
    New_BuyCarSucc = 34,         // car template id
    New_RotateCamera = 35,       // drag delta
    New_ZoomCamera = 36,         // zoom amount
    New_RaceOnCollided = 37,     // the obstacle's scene object
    New_ConnectFail = 38,
    New_ClickIUICustorMapItem = 39,  // stage code text
    New_ChangCarPower = 40,      // ""
};

// The global hub of the client.
class EventManager : public ChangeHub<IEventType> {
public:
    static EventManager& GetInstance();
};
