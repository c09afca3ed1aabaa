#pragma once

class GUIManager;

// Registers the custom-stage screens' components and hands the race its result screen.
void RegisterCustomStageTypes();
// Gives the panel manager the openers of the custom stage list, its unlock dialog and the
// code search, which the main menu uses.
void InstallCustomStageOpeners(GUIManager& gui);
