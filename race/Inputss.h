#pragma once

class TruckController;

// The truck's driving inputs: tilt on Android, the "Horizontal" and "Vertical" axes
// elsewhere, and a few keys for testing on a desktop.
class Inputss {
public:
    float xAxis = 0.0f;
    float yAxis = 0.0f;
    float direction = 0.0f;  // sign of yAxis: 1, -1 or 0

    void Main(TruckController& truck);
};
