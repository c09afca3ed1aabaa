#pragma once

#include <string>

class GameLauncher;

// The game as shipped, put together in one place: the program, the game tests and the
// benchmarks all build it through here, so what they run is what players run.
namespace GameComposition {

// Registers every folder's component types and screens and makes the start scene's
// launcher build the ui layer beside the root. Safe to call more than once.
void Register();

// The start scene's asset key.
inline constexpr const char* kStartScene = "Assets/Scenes/Start.prefab";

// Registers (as Register) and builds the content pack's start scene in the current world:
// its launcher wakes, builds the root with its panel manager and runs the start-up routine;
// its main camera is tagged "MainCamera". Returns the launcher, or none with the reason
// in error when the scene does not load or has no launcher.
GameLauncher* LoadStartScene(std::string& error);

}  // namespace GameComposition
