/*
 * Picks the gear and carries torque from the engine to the wheels. Main works in the order rpm,
 * torque, timers, gear choice, so a newly chosen gear first changes the torque in the next step.
 * Two flags pace the shifts: isShifting cuts the wheel torque, and isDisabled makes ShiftUp and
 * ShiftDown refuse.
 */
#include "race/Transmission.h"

#include <cmath>

#include "race/TruckController.h"

bool Transmission::ShiftUp()
{
    if (!isShifting && !isDisabled && gear < static_cast<int>(gearRatios.size()) - 1) {
        ++gear;
        return true;
    }
    return false;
}

bool Transmission::ShiftDown()
{
    // Stops at gear 2, the lowest forward gear; neutral and reverse are set directly in Main.
    if (!isShifting && !isDisabled && gear >= 3) {
        --gear;
        return true;
    }
    return false;
}

float Transmission::Ratio(int gearIndex) const
{
    return gearIndex >= 0 && gearIndex < static_cast<int>(gearRatios.size()) ? gearRatios[gearIndex] : 0.0f;
}

void Transmission::Main(TruckController& truck, float dt)
{
    const float d = truck.inputs.direction;
    const float v = truck.velocity;
    const float s = truck.speed;

    // A truck without driven axles has no wheel speed to turn the engine (and nothing to
    // divide by).
    toEngineRpm = 0.0f;
    if (truck.motorAxleCount > 0) {
        float sum = 0.0f;
        for (const auto& axle : truck.axleInfos) {
            if (axle.motor) {
                sum += axle.axleRpm;
            }
        }
        // An average of 100 rpm gives 100 * 7 * 3.7 = 2590 in gear 2. In reverse the negative
        // ratio makes the result negative.
        toEngineRpm = sum / static_cast<float>(truck.motorAxleCount) * Ratio(gear) * finalGearRatio;
    }

    if (isShifting) {
        toWheelTorque = 0.0f;
        shiftTimer += dt;
        isDisabled = true;
        if (shiftTimer > shiftDuration) {
            isShifting = false;
        }
    } else {
        toWheelTorque = fromEngineTorque * finalGearRatio * Ratio(gear);
        if (gear == 0 && std::fabs(toEngineRpm) > truck.engine.maxRpm) {
            toWheelTorque = 0.0f;
        }
        shiftTimer = 0.0f;
    }

    if (isDisabled) {
        // Counts from the same step as shiftTimer, so with the defaults, 0.7 s against 0.4 s,
        // shifts stay refused after the torque returns.
        disableTimer += dt;
        if (disableTimer > shiftDisableDuration) {
            isDisabled = false;
        }
    } else {
        disableTimer = 0.0f;
    }

    if (d == 0.0f && v < 0.0f) {
        gear = 0;
        isShifting = true;
    } else if (gear == 0) {
        // Leaving reverse takes two shifts, 0 to 1 and 1 to 2, and the second waits until
        // isDisabled clears.
        if (d > 0.0f) {
            isShifting = ShiftUp();
        }
    } else if (gear == 1) {
        if (d > 0.0f) {
            isShifting = ShiftUp();
        } else if (d < 0.0f) {
            isShifting = false;
        }
    } else if (d < 0.0f) {
        if (v < 0.4f) {
            gear = 0;
            isShifting = true;
        }
    } else {
        float r = 0.0f;
        if (!truck.axleInfos.empty()) {
            if (const auto* wheel = truck.axleInfos.front().leftWheel.collider.Get()) {
                r = wheel->radius;
            }
        }
        const float ratio = Ratio(gear);
        // Turns an engine rpm into the road speed it gives in this gear, raised by load. With
        // radius 0.5 and no load, gear 2 shifts up above about 5.46, while gear 3 shifts down
        // below about 3.96; the gap keeps the box from shifting straight back.
        const float factor = (1.0f + truck.engine.load / 10.0f) / finalGearRatio / ratio * r * 0.10472f;
        const float up = static_cast<float>(shiftUpRpm) * factor;
        const float down = static_cast<float>(shiftDownRpm) * factor;
        if (s > up && s > 4.0f) {
            isShifting = ShiftUp();
        } else if (s < down) {
            isShifting = ShiftDown();
        }
    }

    if (gear != 1 && toEngineRpm < 400.0f && d == 0.0f) {
        gear = 1;
        isShifting = true;
    }
    if (gear == 1 && d < 0.0f && v < 1.0f) {
        gear = 0;
        isShifting = true;
    }
}
