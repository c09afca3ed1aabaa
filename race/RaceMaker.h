#pragma once

// Hands the root model the maker of the race models (RegisterRaceTypes calls it).
void InstallRaceMaker();
