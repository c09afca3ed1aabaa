#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown for a version or range text that does not parse; what() names the text.
class SemVerError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A strict semantic version: MAJOR.MINOR.PATCH with optional "-prerelease" and
// "+build" (a leading "v" is accepted, as npm does). Build metadata is kept but never
// takes part in comparisons.
class SemVersion {
public:
    // Largest number a part may hold; npm refuses anything beyond 2^53 - 1 as well.
    static constexpr std::uint64_t MaxNumber = (std::uint64_t{1} << 53) - 1;

    SemVersion() = default;
    SemVersion(std::uint64_t major, std::uint64_t minor, std::uint64_t patch,
               std::vector<std::string> prerelease = {}, std::vector<std::string> build = {});

    // Throws SemVerError for anything that is not a full strict version.
    static SemVersion Parse(std::string_view text);
    static bool TryParse(std::string_view text, SemVersion& out);

    std::uint64_t Major() const { return major_; }
    std::uint64_t Minor() const { return minor_; }
    std::uint64_t Patch() const { return patch_; }
    const std::vector<std::string>& Prerelease() const { return prerelease_; }
    const std::vector<std::string>& Build() const { return build_; }
    bool IsPrerelease() const { return !prerelease_.empty(); }

    // Precedence order: <0 when this is lower than other, 0 when equal, >0 when higher.
    int Compare(const SemVersion& other) const;
    bool SameTuple(const SemVersion& other) const
    {
        return major_ == other.major_ && minor_ == other.minor_ && patch_ == other.patch_;
    }

    std::string ToString() const;

    friend bool operator==(const SemVersion& a, const SemVersion& b) { return a.Compare(b) == 0; }
    friend bool operator<(const SemVersion& a, const SemVersion& b) { return a.Compare(b) < 0; }
    friend bool operator<=(const SemVersion& a, const SemVersion& b) { return a.Compare(b) <= 0; }
    friend bool operator>(const SemVersion& a, const SemVersion& b) { return a.Compare(b) > 0; }
    friend bool operator>=(const SemVersion& a, const SemVersion& b) { return a.Compare(b) >= 0; }

private:
    std::uint64_t major_ = 0;
    std::uint64_t minor_ = 0;
    std::uint64_t patch_ = 0;
    std::vector<std::string> prerelease_;
    std::vector<std::string> build_;
};

namespace semver_detail {

// Shared by the version and the range parser: a cursor over the text.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
};

// A numeric part without leading zeros, at most SemVersion::MaxNumber.
bool ReadNumber(Cursor& c, std::uint64_t& out);
// Dot-separated prerelease identifiers after a '-' (numeric ones without leading zeros).
bool ReadPrerelease(Cursor& c, std::vector<std::string>& out);
// Dot-separated build identifiers after a '+'.
bool ReadBuild(Cursor& c, std::vector<std::string>& out);

}  // namespace semver_detail

}  // namespace engine
