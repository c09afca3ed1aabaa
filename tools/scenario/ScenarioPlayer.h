#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "tools/scenario/ScenarioScript.h"

namespace engine {
class GameObject;
}

namespace scenario {

// Plays a script against the current world, one call of Tick after every frame: the steps
// queue their input for the next frame, so the player never steps frames itself and works
// the same under the headless runner and under a test's driver.
//
//     scenario::ScenarioPlayer player(scenario::ScenarioScript::ReadFile(path), isPanelOpen);
//     runner.SetStopCondition([&] { player.Tick(); return player.Ended(); });
// What the game answers when a script asks it to open a panel: opened, not yet (the game
// is not at a point where it could; the line waits and asks again) or refused (the line
// fails with the reason). A plain bool is opened or "no opener of that name".
struct OpenAnswer {
    enum class Kind { Opened, NotYet, Refused };
    Kind kind = Kind::Refused;
    std::string why;

    OpenAnswer(bool opened)  // NOLINT(google-explicit-constructor): the openers' plain answer
        : kind(opened ? Kind::Opened : Kind::Refused), why(opened ? "" : "the game has no opener of that name")
    {
    }
    static OpenAnswer NotYet(std::string why) { return OpenAnswer(Kind::NotYet, std::move(why)); }
    static OpenAnswer Refused(std::string why) { return OpenAnswer(Kind::Refused, std::move(why)); }

private:
    OpenAnswer(Kind k, std::string w) : kind(k), why(std::move(w)) {}
};

class ScenarioPlayer {
public:
    enum class State {
        Running,   // steps left
        Finished,  // every step done; the game goes on
        Stopped,   // a panel named by stop-on opened
        Failed,    // a step could not go on (Failure() says why)
    };

    using PanelProbe = std::function<bool(const std::string& panelName)>;
    ScenarioPlayer(ScenarioScript script, PanelProbe panelOpen);

    void Tick();
    State GetState() const { return state_; }
    // Stopped or failed: the run should end.
    bool Ended() const { return state_ == State::Stopped || state_ == State::Failed; }
    const std::string& Failure() const { return failure_; }
    const std::string& StoppedOn() const { return stoppedOn_; }
    // Where the player writes what it does; the engine's info log by default.
    std::function<void(const std::string&)> log;
    // The game's side, filled by whoever runs the script: opening a panel by name (see
    // OpenAnswer) and what the player sees now (open panels, the last tips, the requests
    // sent), which every finished or failed line is logged with.
    std::function<OpenAnswer(const std::string& panelName)> openPanel;
    std::function<std::string()> sight;
    // The game reports each tip it shows; the tip command waits for one.
    void NoteTip(const std::string& text) { tips_.push_back(text); }
    const std::vector<std::string>& Tips() const { return tips_; }

    // For the steps.
    engine::GameObject* Find(std::string_view path) const;
    // The first active text anywhere that shows `text` (as a part of it); none when no text does.
    engine::GameObject* FindText(std::string_view text) const;
    // True with the object's centre when the pointer there would reach it; else why not.
    bool Reachable(std::string_view path, engine::Vector2& at, std::string& why) const;
    bool PanelOpen(const std::string& name) const { return panelOpen_ && panelOpen_(name); }
    void StopOnPanel(std::string name) { stopPanel_ = std::move(name); }
    void Fail(std::string reason);
    void Log(const std::string& text) const;

private:
    ScenarioScript script_;
    PanelProbe panelOpen_;
    std::size_t next_ = 0;
    State state_ = State::Running;
    std::string failure_;
    std::string stopPanel_;
    std::string stoppedOn_;
    std::vector<std::string> tips_;
    std::string Sees() const;
};

}  // namespace scenario
