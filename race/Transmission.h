#pragma once

#include <vector>

class TruckController;

// The automatic gearbox: gear 0 reverse, 1 neutral, 2.. forward.
class Transmission {
public:
    float toEngineRpm = 0.0f;
    int shiftUpRpm = 2700;
    int shiftDownRpm = 1400;
    std::vector<float> gearRatios{-6.0f, 0.0f, 7.0f, 5.0f, 3.7f, 3.0f, 2.6f};
    float finalGearRatio = 3.7f;
    int gear = 0;
    float shiftDuration = 0.4f;
    float shiftTimer = 0.0f;
    bool isShifting = false;
    float shiftDisableDuration = 0.7f;
    float disableTimer = 0.0f;
    bool isDisabled = false;
    float fromEngineTorque = 0.0f;
    float toWheelTorque = 0.0f;

    bool ShiftUp();
    bool ShiftDown();
    // The ratio of a gear, 0 for a gear the table does not have.
    float Ratio(int gearIndex) const;

    // One step of dt seconds: engine rpm from the wheels, torque to the wheels, gear choice.
    void Main(TruckController& truck, float dt);
};
