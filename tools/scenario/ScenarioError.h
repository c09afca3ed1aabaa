#pragma once

#include <stdexcept>
#include <string>

namespace scenario {

// A script that cannot be read: the line (from 1; 0 for the script as a whole) and why.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, const std::string& reason)
        : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason), line_(line),
          reason_(reason)
    {
    }
    int Line() const { return line_; }
    const std::string& Reason() const { return reason_; }

private:
    int line_;
    std::string reason_;
};

}  // namespace scenario
