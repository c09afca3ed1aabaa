#pragma once

// Registers the component types that car and stage templates name (with the physics,
// renderer and widget types they use) and hands the root model its race maker. Safe to call
// more than once.
void RegisterRaceTypes();
// The race screen and its controls (RegisterRaceTypes calls it).
void RegisterRaceScreenTypes();

// Registers the race screens, stage flow, custom stages and challenge race with the panel manager. Safe to call more than once.
void RegisterRaceScreens();
