#pragma once

#include <string>

namespace scenario {

class ScenarioPlayer;

// One command of a script, run by the player after every frame until it says it is done.
// A step that cannot go on calls ScenarioPlayer::Fail; the player then stops the script.
class ScenarioStep {
public:
    virtual ~ScenarioStep() = default;
    // Called once after each frame while this step is the current one; true when done
    // (the next step gets its first call after the following frame).
    virtual bool Tick(ScenarioPlayer& player) = 0;

    int line = 0;          // where the command stands in the script
    std::string command;   // the command's name, for messages
};

}  // namespace scenario
