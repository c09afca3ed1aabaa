/*
 * Reads a command's words as text, seconds or whole numbers, and sends each failure through Fail,
 * which throws with the script line and the command name. The readers rely on Fail not returning:
 * Word would otherwise index past the end.
 */
#include "tools/scenario/ScenarioArgs.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "tools/scenario/ScenarioError.h"

namespace scenario {

void ScenarioArgs::Fail(const std::string& reason) const { throw ScenarioError(line_, command_ + ": " + reason); }

void ScenarioArgs::Expect(std::size_t min, std::size_t max, const std::string& usage) const
{
    if (words_.size() < min || words_.size() > max) {
        Fail("expected " + usage);
    }
}

const std::string& ScenarioArgs::Word(std::size_t index, const char* name) const
{
    if (index >= words_.size()) {
        Fail(std::string("missing ") + name);
    }
    return words_[index];
}

double ScenarioArgs::Seconds(std::size_t index, const char* name) const
{
    const std::string& text = Word(index, name);
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An empty text needs its own test, since strtod stops where it began, which is also the end.
    // "5s" leaves the "s" unread, and "1e999" sets ERANGE, which is why errno is cleared first.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value) || value < 0) {
        Fail(std::string(name) + " is not a number of seconds >= 0: \"" + text + "\"");
    }
    return value;
}

double ScenarioArgs::SecondsOr(std::size_t index, const char* name, double fallback) const
{
    // The fallback stands in for an absent word only; a malformed one still fails.
    return index < words_.size() ? Seconds(index, name) : fallback;
}

long long ScenarioArgs::Integer(std::size_t index, const char* name, long long min, long long max) const
{
    const std::string& text = Word(index, name);
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || value < min || value > max) {
        Fail(std::string(name) + " is not a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
             ": \"" + text + "\"");
    }
    return value;
}

}  // namespace scenario
