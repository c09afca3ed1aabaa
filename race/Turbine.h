#pragma once

class Engine;

// The turbocharger: spins up towards its share of the engine's rpm and adds power.
class Turbine {
public:
    float rpm = 0.0f;
    float spinupSpeedMod = 0.5f;
    float maxRpm = 100000.0f;
    float startRpm = 0.0f;
    float powerModifier = 0.3f;

    // One step of dt seconds against the engine's current rpm.
    void Main(const Engine& engine, float dt);
};
