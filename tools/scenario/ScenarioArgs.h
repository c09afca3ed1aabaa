#pragma once

#include <string>
#include <vector>

namespace scenario {

// The words of one command line after its name, with the readers commands use for them;
// each reader throws ScenarioError naming the line and the argument.
class ScenarioArgs {
public:
    ScenarioArgs(int line, std::string command, std::vector<std::string> words)
        : line_(line), command_(std::move(command)), words_(std::move(words))
    {
    }

    int Line() const { return line_; }
    const std::string& Command() const { return command_; }
    std::size_t Count() const { return words_.size(); }

    // The argument at index, which must exist; name says what it is in the message.
    const std::string& Word(std::size_t index, const char* name) const;
    // A finite number >= 0 (seconds).
    double Seconds(std::size_t index, const char* name) const;
    double SecondsOr(std::size_t index, const char* name, double fallback) const;
    // A whole number in [min, max].
    long long Integer(std::size_t index, const char* name, long long min, long long max) const;
    // Between min and max arguments, else an error that shows the usage.
    void Expect(std::size_t min, std::size_t max, const std::string& usage) const;

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    int line_;
    std::string command_;
    std::vector<std::string> words_;
};

}  // namespace scenario
