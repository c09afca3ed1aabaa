#pragma once

#include <vector>

#include "tools/scenario/ScenarioCommands.h"

namespace scenario {

// The input commands of the race screens, rows of the one command table:
//
//   active PATH [SECONDS]        waits until the object is active (default time-out 30 s)
//   key-down KEY / key-up KEY    a key goes down or up (KEY: A..Z, 0..9, Space, Return,
//                                Escape, Left, Right, Up, Down)
//   key KEY                      down in one frame, up in the next
//   pointer-down AT              the pointer goes down at AT: an object's PATH (its centre,
//   pointer-move AT              once it can be pointed at) or a screen point "@X,Y"
//   pointer-up AT
//   hold PATH SECONDS            a press on the object held for SECONDS, then released
//   drag PATH DX DY FRAMES       a press on the object moved by (DX, DY) over FRAMES frames,
//                                then released
std::vector<ScenarioCommands::Command> InputCommands();

}  // namespace scenario
