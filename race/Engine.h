#pragma once

#include <vector>

#include "race/Turbine.h"

class TruckController;

// The truck's engine: rpm from the gearbox, torque from the power curve.
class Engine {
public:
    float maxRpm = 4200.0f;
    float currentRpm = 0.0f;
    float minRpm = 700.0f;
    float load = 0.0f;
    bool hasTurbine = false;
    Turbine turbine;
    // Power at 0, 1000, ... rpm.
    std::vector<float> powerArray{0.0f, 30.0f, 60.0f, 80.0f, 95.0f, 105.0f, 100.0f};

    // Element floor(rpm / 1000) plus the fraction of the current rpm's thousand times the
    // next element (the templates are tuned to this sum, which is not an interpolation).
    // Past the end of the curve the last element stands in.
    float getPowerAtRpm(float rpm, const std::vector<float>& powerArray) const;

    // One step of dt seconds: rpm, torque to the gearbox and load.
    void Main(TruckController& truck, float dt);
};
