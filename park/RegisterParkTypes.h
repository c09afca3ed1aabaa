#pragma once

class GameApplication;

// Registers the component types that the park's templates name (with the race, physics and
// widget types they use) and installs the locator of the own park view. Safe to call more
// than once.
void RegisterParkTypes();

// Lets the application root open the park hub (GameApplication::showUIMain).
void InstallParkHub(GameApplication& game);
