#pragma once

#include <memory>

class GDCar;

// A parked car shown in a park scene; a slot asks the car standing on it which car it is.
class IParkCarView {
public:
    virtual ~IParkCarView() = default;
    virtual std::shared_ptr<GDCar> ParkCar() const = 0;
};
