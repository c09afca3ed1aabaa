#pragma once

class GameApplication;

// Registers the component types that the park's templates name (with the race, physics and
// widget types they use) and installs the locator of the own park view. Safe to call more
// than once.
void RegisterParkTypes();

// Registers the park hub, building, facility, editor and challenge screens with the panel manager. Safe to call more than once.
void RegisterParkScreens();
