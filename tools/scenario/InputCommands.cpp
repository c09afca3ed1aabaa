/*
 * Turns script lines for keys and pointer into steps that feed engine::Input over several frames.
 * InputCommands returns the table rows; a row's factory checks the argument count, parses the
 * words and builds a step, so a malformed line fails before its step exists. A step's Tick returns
 * false while it has more to do and true when it is done, keeping its progress in its own fields.
 * Pointer steps share AtStep, which first has to find a screen position for the target.
 */
#include "tools/scenario/InputCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Input.h"
#include "tools/scenario/ScenarioArgs.h"
#include "tools/scenario/ScenarioPlayer.h"

namespace scenario {

namespace {

// Names and letters are case-sensitive: "Space" and "D" are keys, "space" and "d" fail.
engine::KeyCode KeyOf(const ScenarioArgs& a, std::size_t index)
{
    const std::string& word = a.Word(index, "KEY");
    static const std::map<std::string, engine::KeyCode> named = {
        {"Space", engine::KeyCode::Space},    {"Return", engine::KeyCode::Return},
        {"Escape", engine::KeyCode::Escape},  {"Left", engine::KeyCode::LeftArrow},
        {"Right", engine::KeyCode::RightArrow}, {"Up", engine::KeyCode::UpArrow},
        {"Down", engine::KeyCode::DownArrow},
    };
    if (const auto it = named.find(word); it != named.end()) {
        return it->second;
    }
    if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z') {
        // Relies on the key codes for A to Z being consecutive: "D" is A + 3. The digits below
        // need the same from Alpha0 on.
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (word[0] - 'A'));
    }
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') {
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (word[0] - '0'));
    }
    a.Fail("unknown key \"" + word + "\"");
}

float Number(const ScenarioArgs& a, std::size_t index, const char* name)
{
    const std::string& word = a.Word(index, name);
    float v = 0.0f;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word has to be used up, so "12px" fails at the "p". from_chars also reads "inf"
    // and "nan", which the finite test refuses. Negative values pass, as drags need them.
    if (r.ec != std::errc() || r.ptr != word.data() + word.size() || !std::isfinite(v) || std::fabs(v) > 100000.0f) {
        a.Fail(std::string(name) + " must be a number within 100000");
    }
    return v;
}

// Where a pointer command acts: an object by path, or a screen point written "@X,Y".
struct At {
    std::string path;
    engine::Vector2 point{0.0f};
    bool isPoint = false;

    static At Read(const ScenarioArgs& a, std::size_t index)
    {
        At at;
        const std::string& word = a.Word(index, "AT");
        // True when the word does not begin with "@"; such a word is taken as an object path
        // without a check here.
        if (word.rfind('@', 0) != 0) {
            at.path = word;
            return at;
        }
        const auto comma = word.find(',');
        if (comma == std::string::npos) {
            a.Fail("a point is written @X,Y");
        }
        // For "@100,250" the comma is at 4, giving the words "100" and "250". They are wrapped
        // with the same line and command so that errors from Number still name the script line. In
        // "@1,2,3" the second word is "2,3", which Number refuses.
        const ScenarioArgs xy(a.Line(), a.Command(), {word.substr(1, comma - 1), word.substr(comma + 1)});
        at.point = {Number(xy, 0, "X"), Number(xy, 1, "Y")};
        at.isPoint = true;
        return at;
    }
    std::string Text() const { return isPoint ? fmt::format("@{},{}", point.x, point.y) : path; }
};

// Finds where to act; fails the script once the object has stayed out of reach too long.
class AtStep : public ScenarioStep {
protected:
    explicit AtStep(At at) : at_(std::move(at)) {}

    // Called again each tick until it returns true. A point succeeds at once; for a path, the time
    // of each failed try is added up, and past the limit the script fails with the reason given by
    // the latest try.
    bool Locate(ScenarioPlayer& player, engine::Vector2& where)
    {
        if (at_.isPoint) {
            where = at_.point;
            return true;
        }
        std::string why;
        if (player.Reachable(at_.path, where, why)) {
            return true;
        }
        waited_ += engine::Time::UnscaledDeltaTime();
        if (waited_ > ScenarioCommands::PointTimeoutSeconds) {
            player.Fail(fmt::format("line {}: {} {}: {} after {:.0f} s", line, command, at_.path, why,
                                    ScenarioCommands::PointTimeoutSeconds));
        }
        return false;
    }

    At at_;

private:
    float waited_ = 0.0f;
};

class ActiveStep : public ScenarioStep {
public:
    ActiveStep(std::string path, double timeout) : path_(std::move(path)), timeout_(timeout) {}
    bool Tick(ScenarioPlayer& player) override
    {
        // An object that does not exist yet is waited for like an inactive one. The check precedes
        // the time-out, so an object already active passes even with SECONDS 0.
        if (engine::GameObject* go = player.Find(path_); go && go->ActiveInHierarchy()) {
            player.Log(fmt::format("{} is active", path_));
            return true;
        }
        elapsed_ += engine::Time::UnscaledDeltaTime();
        if (elapsed_ > timeout_) {
            player.Fail(fmt::format("line {}: {} did not become active within {} s", line, path_, timeout_));
        }
        return false;
    }

private:
    std::string path_;
    double timeout_;
    double elapsed_ = 0.0;
};

class KeyStep : public ScenarioStep {
public:
    enum class Mode { Down, Up, Press };
    KeyStep(engine::KeyCode key, Mode mode) : key_(key), mode_(mode) {}
    bool Tick(ScenarioPlayer&) override
    {
        // Second tick of a press. Down and up go out in separate ticks, so the key is held for a
        // frame; Down and Up modes finish in their first tick and never get here.
        if (mode_ == Mode::Press && sent_) {
            engine::Input::QueueKey(key_, false);
            return true;
        }
        engine::Input::QueueKey(key_, mode_ != Mode::Up);
        sent_ = true;
        return mode_ != Mode::Press;
    }

private:
    engine::KeyCode key_;
    Mode mode_;
    bool sent_ = false;
};

class PointerStep : public AtStep {
public:
    enum class Mode { Down, Move, Up };
    PointerStep(At at, Mode mode) : AtStep(std::move(at)), mode_(mode) {}
    bool Tick(ScenarioPlayer& player) override
    {
        engine::Vector2 where;
        if (!Locate(player, where)) {
            return false;
        }
        player.Log(fmt::format("{} {}", command, at_.Text()));
        if (mode_ == Mode::Move) {
            engine::Input::QueueMouseMove(where);
        } else {
            engine::Input::QueueMouseButton(0, mode_ == Mode::Down, where);
        }
        return true;
    }

private:
    Mode mode_;
};

// Presses in the tick that finds the target, then counts time from the next tick on. The position
// is kept from the press, so the release goes to the same place even if the object has moved.
class HoldStep : public AtStep {
public:
    HoldStep(At at, double seconds) : AtStep(std::move(at)), seconds_(seconds) {}
    bool Tick(ScenarioPlayer& player) override
    {
        if (!down_) {
            if (!Locate(player, where_)) {
                return false;
            }
            player.Log(fmt::format("hold {} for {} s", at_.Text(), seconds_));
            engine::Input::QueueMouseButton(0, true, where_);
            down_ = true;
            return false;
        }
        held_ += engine::Time::UnscaledDeltaTime();
        // The small margin absorbs rounding in the sum: ten additions of 0.1 give slightly less
        // than 1.0, which would otherwise cost an extra frame.
        if (held_ + 1e-6 < seconds_) {
            return false;
        }
        engine::Input::QueueMouseButton(0, false, where_);
        return true;
    }

private:
    double seconds_;
    double held_ = 0.0;
    bool down_ = false;
    engine::Vector2 where_{0.0f};
};

class DragStep : public AtStep {
public:
    DragStep(At at, engine::Vector2 delta, long long frames) : AtStep(std::move(at)), delta_(delta), frames_(frames) {}
    bool Tick(ScenarioPlayer& player) override
    {
        // After the press done_ is still 0, so down_ is what prevents a second press in the next
        // tick.
        if (done_ == 0 && !down_) {
            if (!Locate(player, from_)) {
                return false;
            }
            player.Log(fmt::format("drag {} by ({}, {}) over {} frames", at_.Text(), delta_.x, delta_.y, frames_));
            engine::Input::QueueMouseButton(0, true, from_);
            down_ = true;
            return false;
        }
        if (done_ < frames_) {
            ++done_;
            // Each position is computed from the start, so rounding does not build up. From (50,
            // 20) by (100, 0) over 4 frames, x goes 75, 100, 125, 150; the release follows in a
            // tick of its own. FRAMES is at least 1, so the division is defined.
            const float t = static_cast<float>(done_) / static_cast<float>(frames_);
            engine::Input::QueueMouseMove(from_ + delta_ * t);
            return false;
        }
        engine::Input::QueueMouseButton(0, false, from_ + delta_);
        return true;
    }

private:
    engine::Vector2 delta_;
    long long frames_;
    long long done_ = 0;
    bool down_ = false;
    engine::Vector2 from_{0.0f};
};

}  // namespace

std::vector<ScenarioCommands::Command> InputCommands()
{
    using Args = const ScenarioArgs&;
    using Key = KeyStep::Mode;
    using Pointer = PointerStep::Mode;
    // Builds the row for a key command. The factory keeps the name as a bare pointer, so callers
    // must pass a string literal or something that lives as long as the table.
    auto key = [](const char* name, Key mode) {
        return ScenarioCommands::Command{name, std::string(name) + " KEY", [name, mode](Args a) {
                                             a.Expect(1, 1, std::string(name) + " KEY");
                                             return std::make_unique<KeyStep>(KeyOf(a, 0), mode);
                                         }};
    };
    auto pointer = [](const char* name, Pointer mode) {
        return ScenarioCommands::Command{name, std::string(name) + " AT", [name, mode](Args a) {
                                             a.Expect(1, 1, std::string(name) + " PATH|@X,Y");
                                             return std::make_unique<PointerStep>(At::Read(a, 0), mode);
                                         }};
    };
    return {
        {"active", "active PATH [SECONDS]",
         [](Args a) {
             a.Expect(1, 2, "active PATH [SECONDS]");
             return std::make_unique<ActiveStep>(a.Word(0, "PATH"),
                                                 a.SecondsOr(1, "SECONDS", ScenarioCommands::PanelTimeoutSeconds));
         }},
        key("key-down", Key::Down),
        key("key-up", Key::Up),
        key("key", Key::Press),
        pointer("pointer-down", Pointer::Down),
        pointer("pointer-move", Pointer::Move),
        pointer("pointer-up", Pointer::Up),
        {"hold", "hold PATH SECONDS",
         [](Args a) {
             // Checked first, so a short line shows the whole usage instead of one missing word.
             a.Expect(2, 2, "hold PATH|@X,Y SECONDS");
             return std::make_unique<HoldStep>(At::Read(a, 0), a.Seconds(1, "SECONDS"));
         }},
        {"drag", "drag PATH DX DY FRAMES",
         [](Args a) {
             a.Expect(4, 4, "drag PATH|@X,Y DX DY FRAMES");
             // The order in which these arguments are evaluated is unspecified, so with two bad
             // words either may be the one reported.
             return std::make_unique<DragStep>(At::Read(a, 0), engine::Vector2(Number(a, 1, "DX"), Number(a, 2, "DY")),
                                               a.Integer(3, "FRAMES", 1, 100000));
         }},
    };
}

}  // namespace scenario
