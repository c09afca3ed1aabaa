#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/scenario/ScenarioStep.h"

namespace scenario {

// An input script for the headless game: one command per line, read into steps.
//
//     # comments and blank lines are skipped
//     click PanelContainer/UIAgreement/Anchor/btn_agree
//     type PanelContainer/UIRealName/Anchor/inputName "Li Lei"
//     panel IUIMain 20
//
// A line is a command name and its words, separated by spaces or tabs; a word in double
// quotes may hold spaces, and inside it \" and \\ stand for a quote and a backslash. The
// commands are those of ScenarioCommands. Reading throws ScenarioError with the line and
// the reason for the first bad line; nothing of a bad script runs.
class ScenarioScript {
public:
    static constexpr std::size_t MaxBytes = 1 << 20;
    static constexpr std::size_t MaxLineBytes = 4096;

    static ScenarioScript Read(std::string_view text);
    static ScenarioScript ReadFile(const std::filesystem::path& file);

    // The words of one line (the command name first); throws ScenarioError for an
    // unterminated quote or a bad escape.
    static std::vector<std::string> SplitWords(std::string_view line, int lineNumber);

    std::vector<std::unique_ptr<ScenarioStep>> steps;
};

}  // namespace scenario
