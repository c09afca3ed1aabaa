#pragma once

#include <memory>

#include "app/Delegates.h"
#include "cars/UICarMenuData.h"

class GDCar;

// Show data of the dialogs the car menu opens.
struct UICarInformationData {
    std::shared_ptr<GDCar> car;
    UICarInformationData() = default;
    explicit UICarInformationData(std::shared_ptr<GDCar> c) : car(std::move(c)) {}
};

struct UICarLevelUpData {
    std::shared_ptr<GDCar> car;
    UICarLevelUpData() = default;
    explicit UICarLevelUpData(std::shared_ptr<GDCar> c) : car(std::move(c)) {}
};

struct UICarSellData {
    std::shared_ptr<GDCar> car;
    UICarSellData() = default;
    explicit UICarSellData(std::shared_ptr<GDCar> c) : car(std::move(c)) {}
};

// Show data of the car-box shop and its dialogs.
struct UICarShopData {};
struct UICarShopLevelUpData {};

struct UICarShopGetNewCarData {
    std::shared_ptr<GDCar> newcar;
    bool isShowAD = false;     // offer the re-roll
    VoidDelegate closedFunc;  // runs after the dialog closes
};
