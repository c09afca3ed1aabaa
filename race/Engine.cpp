/*
 * Turns the rpm asked for by the gearbox into torque, load and a new current rpm, once per step.
 * Main reads the gearbox and inputs of the truck and writes fromEngineTorque back, using
 * getPowerAtRpm for the curve.
 */
#include "race/Engine.h"

#include <algorithm>
#include <cmath>

#include "race/TruckController.h"

// Example with the default curve: at 2500 rpm the index is 2 and f is 0.5, giving 60 + 0.5 * 80 =
// 100.
float Engine::getPowerAtRpm(float rpm, const std::vector<float>& powerArray) const
{
    if (powerArray.empty()) {
        return 0.0f;
    }
    const float last = static_cast<float>(powerArray.size() - 1);
    const float index = std::isfinite(rpm) ? std::clamp(std::floor(rpm / 1000.0f), 0.0f, last) : 0.0f;
    const auto i = static_cast<std::size_t>(index);
    // A curve that ends before maxRpm (a 6000 rpm engine reaches the last element) keeps
    // its last value instead of reading past the end.
    const std::size_t next = std::min(i + 1, powerArray.size() - 1);
    const float f = std::isfinite(currentRpm) ? std::fmod(currentRpm, 1000.0f) / 1000.0f : 0.0f;
    return powerArray[i] + f * powerArray[next];
}

void Engine::Main(TruckController& truck, float dt)
{
    Transmission& gearbox = truck.transmission;
    const Inputss& in = truck.inputs;
    if (hasTurbine) {
        turbine.Main(*this, dt);
    }
    const float wanted = std::fabs(gearbox.toEngineRpm);
    // The inner max keeps the bounds of clamp in order, which clamp requires; a non-finite request
    // falls back to minRpm.
    currentRpm = std::isfinite(wanted) ? std::clamp(wanted, minRpm, std::max(minRpm, maxRpm)) : minRpm;
    gearbox.fromEngineTorque = getPowerAtRpm(currentRpm, powerArray) * 9549.0f / (currentRpm + 1.0f);
    if (hasTurbine && turbine.maxRpm != 0.0f) {
        gearbox.fromEngineTorque *= turbine.rpm / turbine.maxRpm * turbine.powerModifier + 1.0f;
    }
    if (gearbox.isShifting) {
        currentRpm = minRpm;
    }
    // At maxRpm the torque term vanishes, so k is 0.2 and load equals a positive yAxis.
    const float k = 0.2f - (gearbox.fromEngineTorque - gearbox.toWheelTorque) * (1.0f - currentRpm / maxRpm);
    load = std::max(std::clamp(5.0f * k, 0.0f, 1.0f) * in.yAxis, 0.0f);
    if (k > 0.0f && in.direction != 0.0f) {
        currentRpm += load * 2000.0f / (truck.speed * truck.speed + 2.0f);
        currentRpm = std::min(currentRpm, maxRpm);
    }
}
