#pragma once

// Registers the wheel-collider vehicle's component types ("TruckController",
// "TrailerController") with their template fields, and the dynamics they stand on.
// Safe to call more than once.
void RegisterVehicleTypes();
