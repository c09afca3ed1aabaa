#pragma once

// Registers the component types of the car screens and the car pictures that templates
// name (also the race and widget types they build on). Safe to call more than once.
void RegisterCarsTypes();

// Registers the car, garage, shop, ranking, task and achievement screens with the panel manager. Safe to call more than once.
void RegisterCarsScreens();
