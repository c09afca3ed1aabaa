/*
 * Turns a script line's command word into a step object and defines what those steps do in the
 * game. The reader looks the word up with Find and calls the row's make, which checks the argument
 * count and builds a new step. The player then calls that step's Tick, once per Tick of its own,
 * until it returns true. A step that cannot go on calls player.Fail and returns false. Waiting
 * steps keep their progress in their own fields, so a step object serves one line for one run.
 */
#include "tools/scenario/ScenarioCommands.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tools/scenario/InputCommands.h"
#include "tools/scenario/ScenarioArgs.h"
#include "tools/scenario/ScenarioPlayer.h"

namespace scenario {

namespace {

// Waits until the object at a path can be pointed at, then acts on it.
class PointStep : public ScenarioStep {
public:
    explicit PointStep(std::string path) : path_(std::move(path)) {}

    // Looks the path up again on every Tick, so an object that is created, activated or uncovered
    // later is picked up and no pointer is held between frames. Once it is reachable, the result
    // of Act becomes the result of the step: true ends the line, false keeps it for another Tick.
    bool Tick(ScenarioPlayer& player) override
    {
        engine::Vector2 at;
        std::string why;
        if (!player.Reachable(path_, at, why)) {
            // Unscaled time keeps the time-out running while the game is paused or slowed. With
            // frames of 0.5 s, waited_ is exactly 10.0 after the 20th failed try, which is still
            // allowed; the 21st makes it 10.5 and fails the line.
            waited_ += engine::Time::UnscaledDeltaTime();
            if (waited_ > ScenarioCommands::PointTimeoutSeconds) {
                // The reason comes from the latest try, so the message tells what was in the way
                // at the end of the wait, not at its start.
                player.Fail(fmt::format("line {}: {} {}: {} after {:.0f} s", line, command, path_, why,
                                        ScenarioCommands::PointTimeoutSeconds));
            }
            return false;
        }
        return Act(player, at);
    }

protected:
    // Called in the same Tick in which Reachable succeeded, so the point is fresh. Use it at once:
    // by a later frame the object may have moved.
    virtual bool Act(ScenarioPlayer& player, const engine::Vector2& at) = 0;
    std::string path_;

private:
    float waited_ = 0.0f;
};

class ClickStep : public PointStep {
public:
    using PointStep::PointStep;

protected:
    bool Act(ScenarioPlayer& player, const engine::Vector2& at) override
    {
        player.Log(fmt::format("click {}", path_));
        // Press comes before release, both at the same point, so that the pair makes one click.
        engine::Input::QueueMouseButton(0, true, at);
        engine::Input::QueueMouseButton(0, false, at);
        return true;
    }
};

// The click that focuses the field goes in one frame, the text in the next.
class TypeStep : public PointStep {
public:
    TypeStep(std::string path, std::string text) : PointStep(std::move(path)), text_(std::move(text)) {}

    // Ticks go to PointStep until Act has clicked; the Tick after that queues the text and ends
    // the line. The queued text carries no path, so it depends on the earlier click for its
    // target.
    bool Tick(ScenarioPlayer& player) override
    {
        if (clicked_) {
            engine::Input::QueueText(text_);
            // Return goes into the queue behind the text, so the entry is confirmed after the text
            // and not before it.
            engine::Input::QueueKey(engine::KeyCode::Return, true);
            engine::Input::QueueKey(engine::KeyCode::Return, false);
            return true;
        }
        return PointStep::Tick(player);
    }

protected:
    bool Act(ScenarioPlayer& player, const engine::Vector2& at) override
    {
        // What is typed may be private (a name, an ID number): the log gets its length only.
        player.Log(fmt::format("type {} ({} bytes)", path_, text_.size()));
        engine::Input::QueueMouseButton(0, true, at);
        engine::Input::QueueMouseButton(0, false, at);
        // The flag sends the next Tick to the typing branch. Returning false is what keeps the
        // line current until then; true would end it with the text never queued.
        clicked_ = true;
        return false;
    }

private:
    std::string text_;
    bool clicked_ = false;
};

// Adds up unscaled frame time, so a paused game does not hold the script. It ends on the first
// Tick at or past the limit: 0.5 s with frames of 0.2 s passes on the third Tick, and 0 s on the
// first.
class WaitStep : public ScenarioStep {
public:
    explicit WaitStep(double seconds) : seconds_(seconds) {}
    bool Tick(ScenarioPlayer&) override
    {
        elapsed_ += engine::Time::UnscaledDeltaTime();
        return elapsed_ >= seconds_;
    }

private:
    double seconds_;
    double elapsed_ = 0.0;
};

// The step's first Tick already counts as a frame: from 3, left_ goes 2, 1, 0 and the third Tick
// passes.
class FramesStep : public ScenarioStep {
public:
    explicit FramesStep(long long frames) : left_(frames) {}
    bool Tick(ScenarioPlayer&) override { return --left_ <= 0; }

private:
    long long left_;
};

// Waits until a panel is open (shown), or with `closed` until it is not.
class PanelStep : public ScenarioStep {
public:
    PanelStep(std::string name, double timeout, bool open = true) : name_(std::move(name)), timeout_(timeout), open_(open)
    {
    }
    bool Tick(ScenarioPlayer& player) override
    {
        // Tested before the clock moves, so a panel already in the wanted state passes on the
        // first Tick, even with a time-out of 0. Comparing with open_ serves both directions: when
        // open_ is false, the step passes once PanelOpen answers false, which it also does when
        // the player has no probe.
        if (player.PanelOpen(name_) == open_) {
            player.Log(fmt::format("panel {} is {}", name_, open_ ? "open" : "closed"));
            return true;
        }
        elapsed_ += engine::Time::UnscaledDeltaTime();
        if (elapsed_ > timeout_) {
            player.Fail(fmt::format("line {}: panel {} did not {} within {} s", line, name_, open_ ? "open" : "close",
                                    timeout_));
        }
        return false;
    }

private:
    std::string name_;
    double timeout_;
    bool open_;
    double elapsed_ = 0.0;
};

// A tap on the screen point where the main camera sees an object of the 3D scene (a parked
// car, a building slot), lifted by a height, once the object and the camera are there.
class TapWorldStep : public ScenarioStep {
public:
    TapWorldStep(std::string path, float height) : path_(std::move(path)), height_(height) {}
    // Does not go through Reachable as PointStep does, because that requires a rect transform,
    // which an object of the 3D scene need not have. Existence, activity and a main camera are the
    // conditions here.
    bool Tick(ScenarioPlayer& player) override
    {
        engine::GameObject* go = player.Find(path_);
        engine::Camera* camera = engine::Camera::main();
        if (!go || !go->ActiveInHierarchy() || !camera) {
            waited_ += engine::Time::UnscaledDeltaTime();
            if (waited_ > ScenarioCommands::PointTimeoutSeconds) {
                // When camera and object are both missing, the message names the camera.
                player.Fail(fmt::format("line {}: tap-world {}: {} after {:.0f} s", line, path_,
                                        !camera ? "no main camera" : "no such object shown",
                                        ScenarioCommands::PointTimeoutSeconds));
            }
            return false;
        }
        // The height is added on the world's y axis before projecting, so it is in world units,
        // not pixels, and does not turn with the object. With height 1.5, an object at (4, 0, 7)
        // is tapped where the camera sees (4, 1.5, 7).
        const engine::Vector3 s =
            camera->WorldToScreenPoint(go->GetTransform()->Position() + engine::Vector3(0.0f, height_, 0.0f));
        player.Log(fmt::format("tap-world {}", path_));
        engine::Input::QueueMouseButton(0, true, {s.x, s.y});
        engine::Input::QueueMouseButton(0, false, {s.x, s.y});
        return true;
    }

private:
    std::string path_;
    float height_;
    float waited_ = 0.0f;
};

class OpenStep : public ScenarioStep {
public:
    explicit OpenStep(std::string name) : name_(std::move(name)) {}
    bool Tick(ScenarioPlayer& player) override
    {
        if (!player.openPanel || !player.openPanel(name_)) {
            player.Fail(fmt::format("line {}: open {}: the game has no opener of that name", line, name_));
            return false;
        }
        player.Log(fmt::format("open {}", name_));
        return true;
    }

private:
    std::string name_;
};

// Waits until a text shows on screen, or until a tip with it was shown since the line began.
class TextStep : public ScenarioStep {
public:
    TextStep(std::string text, double timeout, bool tip) : text_(std::move(text)), timeout_(timeout), tip_(tip) {}
    bool Tick(ScenarioPlayer& player) override
    {
        // The count is taken on the first Tick and not in the constructor, because steps are built
        // when the script is read, before earlier lines have run. With 3 tips noted by then, the
        // search starts at index 3 and passes over the older ones.
        if (first_) {
            first_ = false;
            tipsBefore_ = player.Tips().size();
        }
        if (tip_) {
            const auto& tips = player.Tips();
            // The player's tip list only grows, so the start index stays valid for as long as the
            // step waits.
            for (std::size_t i = tipsBefore_; i < tips.size(); ++i) {
                if (tips[i].find(text_) != std::string::npos) {
                    return true;
                }
            }
        } else if (player.FindText(text_)) {
            return true;
        }
        elapsed_ += engine::Time::UnscaledDeltaTime();
        if (elapsed_ > timeout_) {
            // Two commands share this class, so the message takes its first word from command.
            player.Fail(fmt::format("line {}: {} \"{}\" did not show within {} s", line, command, text_, timeout_));
        }
        return false;
    }

private:
    std::string text_;
    double timeout_;
    bool tip_;
    bool first_ = true;
    std::size_t tipsBefore_ = 0;
    double elapsed_ = 0.0;
};

// The text at a path shows exactly TEXT now.
class ExpectTextStep : public ScenarioStep {
public:
    ExpectTextStep(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
    // Decides in a single Tick and never waits. A script that must give the text time to appear
    // needs a waiting line before this one.
    bool Tick(ScenarioPlayer& player) override
    {
        engine::GameObject* go = player.Find(path_);
        // A missing object and an object without a Text both end up as null here; the message
        // below uses go to tell them apart.
        const auto* label = go ? go->GetComponent<engine::Text>() : nullptr;
        if (!label) {
            player.Fail(fmt::format("line {}: expect-text {}: {}", line, path_, go ? "no text there" : "no such object"));
            return false;
        }
        // The whole text must be equal, including case and spaces, whereas FindText accepts a part
        // of it.
        if (label->text() != text_) {
            player.Fail(fmt::format("line {}: expect-text {}: \"{}\" expected, \"{}\" shown", line, path_, text_, label->text()));
            return false;
        }
        return true;
    }

private:
    std::string path_;
    std::string text_;
};

// The number of shown children of an object: the rows of a list, the lit stars of a car card
// (the row's hidden template star is not counted).
class ExpectChildrenStep : public ScenarioStep {
public:
    ExpectChildrenStep(std::string path, long long count) : path_(std::move(path)), count_(count) {}
    // Checks once without waiting, and looks at direct children, not at deeper descendants.
    bool Tick(ScenarioPlayer& player) override
    {
        engine::GameObject* go = player.Find(path_);
        if (!go) {
            player.Fail(fmt::format("line {}: expect-children {}: no such object", line, path_));
            return false;
        }
        int shown = 0;
        engine::Transform* t = go->GetTransform();
        for (std::size_t i = 0; i < t->ChildCount(); ++i) {
            // ActiveSelf reads the child's own switch, so the count does not depend on whether the
            // parents are shown. Four children of which one is switched off give 3.
            shown += t->GetChild(i)->GetGameObject()->ActiveSelf() ? 1 : 0;
        }
        if (shown != count_) {
            player.Fail(fmt::format("line {}: expect-children {}: {} expected, {} shown", line, path_, count_, shown));
            return false;
        }
        return true;
    }

private:
    std::string path_;
    long long count_;
};

// Passes at once; the watching is done by ScenarioPlayer::Tick from then on. The player holds one
// such name, so a later stop-on replaces an earlier one.
class StopOnStep : public ScenarioStep {
public:
    explicit StopOnStep(std::string name) : name_(std::move(name)) {}
    bool Tick(ScenarioPlayer& player) override
    {
        player.StopOnPanel(name_);
        return true;
    }

private:
    std::string name_;
};

// Builds the rows for the steps above. Each make returns a new step on every call, which matters
// because steps carry state such as elapsed time and must not be shared between lines. The usage
// text is repeated in Expect so that a wrong count can be answered with it.
std::vector<ScenarioCommands::Command> MakeTable()
{
    using Args = const ScenarioArgs&;
    return {
        {"click", "click PATH",
         [](Args a) {
             // The count is checked before the words are read by index; keep this order in new
             // rows.
             a.Expect(1, 1, "click PATH");
             return std::make_unique<ClickStep>(a.Word(0, "PATH"));
         }},
        {"type", "type PATH TEXT",
         [](Args a) {
             a.Expect(2, 2, "type PATH TEXT (quote a text with spaces)");
             return std::make_unique<TypeStep>(a.Word(0, "PATH"), a.Word(1, "TEXT"));
         }},
        {"wait", "wait SECONDS",
         [](Args a) {
             a.Expect(1, 1, "wait SECONDS");
             return std::make_unique<WaitStep>(a.Seconds(0, "SECONDS"));
         }},
        {"frames", "frames N",
         [](Args a) {
             a.Expect(1, 1, "frames N");
             return std::make_unique<FramesStep>(a.Integer(0, "N", 1, 1'000'000));
         }},
        {"panel", "panel NAME [SECONDS]",
         [](Args a) {
             a.Expect(1, 2, "panel NAME [SECONDS]");
             return std::make_unique<PanelStep>(a.Word(0, "NAME"),
                                                a.SecondsOr(1, "SECONDS", ScenarioCommands::PanelTimeoutSeconds));
         }},
        {"closed", "closed NAME [SECONDS]",
         [](Args a) {
             a.Expect(1, 2, "closed NAME [SECONDS]");
             // The last argument turns the wait round: the step passes once the panel is not open.
             return std::make_unique<PanelStep>(a.Word(0, "NAME"),
                                                a.SecondsOr(1, "SECONDS", ScenarioCommands::PanelTimeoutSeconds), false);
         }},
        {"tap-world", "tap-world PATH [HEIGHT]",
         [](Args a) {
             a.Expect(1, 2, "tap-world PATH [HEIGHT]");
             // Count is asked first because HEIGHT may be left out; the tap then goes to the
             // object's own position.
             return std::make_unique<TapWorldStep>(a.Word(0, "PATH"),
                                                   a.Count() > 1 ? static_cast<float>(a.Seconds(1, "HEIGHT")) : 0.0f);
         }},
        {"open", "open NAME",
         [](Args a) {
             a.Expect(1, 1, "open NAME");
             return std::make_unique<OpenStep>(a.Word(0, "NAME"));
         }},
        {"text", "text TEXT [SECONDS]",
         [](Args a) {
             a.Expect(1, 2, "text TEXT [SECONDS]");
             // The final flag picks the source: false searches the texts on screen, true the tips
             // noted by the player.
             return std::make_unique<TextStep>(a.Word(0, "TEXT"), a.SecondsOr(1, "SECONDS", ScenarioCommands::PanelTimeoutSeconds), false);
         }},
        {"tip", "tip TEXT [SECONDS]",
         [](Args a) {
             a.Expect(1, 2, "tip TEXT [SECONDS]");
             return std::make_unique<TextStep>(a.Word(0, "TEXT"), a.SecondsOr(1, "SECONDS", ScenarioCommands::PanelTimeoutSeconds), true);
         }},
        {"expect-text", "expect-text PATH TEXT",
         [](Args a) {
             a.Expect(2, 2, "expect-text PATH TEXT (quote a text with spaces)");
             return std::make_unique<ExpectTextStep>(a.Word(0, "PATH"), a.Word(1, "TEXT"));
         }},
        {"expect-children", "expect-children PATH N",
         [](Args a) {
             a.Expect(2, 2, "expect-children PATH N");
             return std::make_unique<ExpectChildrenStep>(a.Word(0, "PATH"), a.Integer(1, "N", 0, 1'000'000));
         }},
        {"stop-on", "stop-on NAME",
         [](Args a) {
             a.Expect(1, 1, "stop-on NAME");
             return std::make_unique<StopOnStep>(a.Word(0, "NAME"));
         }},
    };
}

}  // namespace

// The table is built on the first call and then stays unchanged until the program ends, so the
// pointers that Find returns into it remain valid.
const std::vector<ScenarioCommands::Command>& ScenarioCommands::All()
{
    // The race screens' input commands (InputCommands.cpp) are rows of the same table.
    static const std::vector<Command> table = [] {
        auto rows = MakeTable();
        // These rows go behind the others, so if a name occurred twice, Find would return the row
        // from MakeTable.
        for (auto& row : InputCommands()) {
            rows.push_back(std::move(row));
        }
        return rows;
    }();
    return table;
}

// Compares the exact name, case included, and returns null for an unknown one; the script reader
// turns that null into an error.
const ScenarioCommands::Command* ScenarioCommands::Find(std::string_view name)
{
    for (const auto& c : All()) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

std::string ScenarioCommands::Names()
{
    std::string out;
    for (const auto& c : All()) {
        // The separator goes in front of every name but the first, so there is none at the end:
        // "click, type, wait".
        out += (out.empty() ? "" : ", ") + c.name;
    }
    return out;
}

}  // namespace scenario
