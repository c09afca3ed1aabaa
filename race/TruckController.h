#pragma once

#include <memory>

#include "engine/Component.h"

class RaceCarModel;

// The wheel-collider vehicle of a car template whose isRealPhysics flag is set. Its
// driving comes with the physics engine's dynamics; the kinematic car only hands it the
// race car model to read.
class TruckController : public engine::Component {
public:
    std::shared_ptr<RaceCarModel> carModel;
};
