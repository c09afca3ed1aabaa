#pragma once

#include <memory>

class GDCar;

// The car menu "UICarMenu" over the park: the parked car it opens on.
struct UICarMenuData {
    std::shared_ptr<GDCar> car;
    UICarMenuData() = default;
    explicit UICarMenuData(std::shared_ptr<GDCar> c) : car(std::move(c)) {}
};
