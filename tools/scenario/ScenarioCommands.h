#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/scenario/ScenarioStep.h"

namespace scenario {

class ScenarioArgs;

// The commands a script may use: one row per command (name, usage, the maker of its step
// from the line's words). A new command is a new row in the table of ScenarioCommands.cpp
// and, where it needs one, a new step class; the reader and the player stay as they are.
//
//   click PATH                  a press and release at the object's centre, once it can be
//                               pointed at (waits up to 10 s for it to exist, be active and
//                               not be covered)
//   type PATH TEXT              clicks the input field, then types TEXT and presses Return
//   wait SECONDS                lets SECONDS of frame time pass
//   frames N                    lets N frames pass
//   panel NAME [SECONDS]        waits until the panel NAME is open (default time-out 30 s)
//   open NAME                   opens the panel NAME as the game's own opener does
//   text TEXT [SECONDS]         waits until an active text shows TEXT (default time-out 30 s)
//   tip TEXT [SECONDS]          waits until a tip with TEXT is shown
//   expect-text PATH TEXT       the text at PATH shows exactly TEXT now
//   stop-on NAME                from here on, ends the run as soon as the panel NAME is open
class ScenarioCommands {
public:
    struct Command {
        std::string name;
        std::string usage;
        std::function<std::unique_ptr<ScenarioStep>(const ScenarioArgs&)> make;
    };

    static const std::vector<Command>& All();
    static const Command* Find(std::string_view name);
    // The names, comma-separated, for messages.
    static std::string Names();

    static constexpr double PointTimeoutSeconds = 10.0;
    static constexpr double PanelTimeoutSeconds = 30.0;
    // How long open waits for the game to be able to open a panel (the login, the loading screen).
    static constexpr double OpenTimeoutSeconds = 60.0;
};

}  // namespace scenario
