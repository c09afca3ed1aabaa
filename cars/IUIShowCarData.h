#pragma once

#include "app/Delegates.h"

// The new-car reveal: the car and what runs when it closes (never empty).
struct IUIShowCarData {
    int carId = 0;
    VoidDelegate closedFunc;
};
