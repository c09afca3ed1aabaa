#pragma once

#include <cstdint>

// Enumerations of the configuration columns. CommonEnum is shared with the other layers,
// each adding its own kinds in its own header.
namespace CommonEnum {

// The kind of a park slot and of a building (the `Type` column of `Building`).
enum class BuildingType : int32_t { Commom = 1, Tehu = 2, Money = 3 };

// What unlocks a building level (the `AccessId` column of `BuildingLevelUp`).
enum class BuildingAccessType : int32_t { MoneyBuy = 0, Map = 1, Task = 2, ChengJiu = 3 };

// The display language chosen at start from the system language; the string table's texts
// are kept per language.
enum class LanguageUIType : int32_t {
    Chinese = 0,
    English = 1,
};

}  // namespace CommonEnum

// Tutorial function types (the `FunType` column of `Guide` and `NewGuide`).
enum class GuideFuncType : int32_t { Map = 1, MapUIResult = 2, CarShop = 3, ChallengeSucc = 4, BianJi = 5 };

// The in-race moment of a tutorial step (the `TriggerCondition` column).
enum class GuideConditionType : int32_t { EnterPackingCar = 1, PackingCar = 2 };
