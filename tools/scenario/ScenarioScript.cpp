/*
 * Parses script text into a list of steps, line by line, and stops at the first error with its
 * line number. Read drops blank and comment lines, has SplitWords cut the rest into words, and
 * gives the words after the command name to that command's maker. ReadFile puts a file read in
 * front and adds the file name to errors. Nothing is run here, so a mistake on the last line is
 * reported before the first command acts.
 */
#include "tools/scenario/ScenarioScript.h"

#include "engine/platform/RegularFile.h"
#include "tools/scenario/ScenarioArgs.h"
#include "tools/scenario/ScenarioCommands.h"
#include "tools/scenario/ScenarioError.h"

namespace scenario {

// Words are separated by spaces or tabs, and quotes keep spaces inside a word. The line type A "b
// \"c\"" gives three words: type, A and b "c". A pair of quotes with nothing between them gives an
// empty word, which still counts as an argument.
std::vector<std::string> ScenarioScript::SplitWords(std::string_view line, int lineNumber)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (i < line.size()) {
        if (space(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // The end of the line is tested first, because a backslash may be its last
                    // character and line[i] would then lie outside it.
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        throw ScenarioError(lineNumber, "in a quoted word only \\\" and \\\\ may follow a backslash");
                    }
                    word += line[i++];
                    continue;
                }
                word += c;
            }
            if (!closed) {
                throw ScenarioError(lineNumber, "a quoted word is not closed");
            }
            // Refuses "a"b, which would otherwise fall apart into two words without a space
            // between them.
            if (i < line.size() && !space(line[i])) {
                throw ScenarioError(lineNumber, "a quoted word must be followed by a space or the end of the line");
            }
        } else {
            while (i < line.size() && !space(line[i])) {
                if (line[i] == '"') {
                    throw ScenarioError(lineNumber, "a quote inside a word; quote the whole word");
                }
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

ScenarioScript ScenarioScript::Read(std::string_view text)
{
    if (text.size() > MaxBytes) {
        throw ScenarioError(0, "the script is larger than " + std::to_string(MaxBytes) + " bytes");
    }
    ScenarioScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // With <=, text that is empty or ends in a newline yields one last empty line, which is
    // skipped; start then lies past the end and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Takes off the carriage return of a Windows line ending; the control character check
        // below would refuse it.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > MaxLineBytes) {
            throw ScenarioError(lineNumber, "the line is longer than " + std::to_string(MaxLineBytes) + " bytes");
        }
        for (const char c : line) {
            // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text,
            // would be negative there and be refused as control characters.
            if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && c != '\t')) {
                throw ScenarioError(lineNumber, "a control character in the line");
            }
        }
        std::size_t first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first character after the indent. Later in a line it is
        // an ordinary part of the words.
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        std::vector<std::string> words = SplitWords(line, lineNumber);
        // There is at least one word, since the line has a character that is neither space nor
        // tab.
        std::string name = std::move(words.front());
        words.erase(words.begin());
        const ScenarioCommands::Command* command = ScenarioCommands::Find(name);
        if (!command) {
            throw ScenarioError(lineNumber, "unknown command \"" + name + "\" (known: " + ScenarioCommands::Names() + ")");
        }
        ScenarioArgs args(lineNumber, name, std::move(words));
        std::unique_ptr<ScenarioStep> step = command->make(args);
        // Set after make has returned, so a step's constructor cannot use line or command; its
        // Tick can.
        step->line = lineNumber;
        step->command = name;
        script.steps.push_back(std::move(step));
        if (end == text.size()) {
            break;
        }
    }
    return script;
}

ScenarioScript ScenarioScript::ReadFile(const std::filesystem::path& file)
{
    // Only a regular file is read, and never past the cap: a FIFO, a device or a folder
    // named as the script is refused before the game starts instead of stalling it.
    const engine::RegularFile::Contents read = engine::RegularFile::Read(file, MaxBytes);
    if (read.status != engine::RegularFile::Status::Ok) {
        using Status = engine::RegularFile::Status;
        // For these two states the error text stands alone; the others get the description of the
        // status in front.
        const std::string why = read.status == Status::NotRegular || read.status == Status::TooLarge
                                    ? read.error
                                    : std::string(engine::RegularFile::Describe(read.status)) + ": " + read.error;
        throw ScenarioError(0, "cannot read the script " + file.string() + ": " + why);
    }
    try {
        return Read(read.text);
    } catch (const ScenarioError& e) {
        throw ScenarioError(e.Line(), file.string() + ": " + e.Reason());
    }
}

}  // namespace scenario
