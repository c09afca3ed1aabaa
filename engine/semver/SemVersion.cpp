/*
 * Parses, orders and prints semantic versions. The small readers move a shared Cursor forward and
 * report failure by returning false; TryParse chains them in the fixed order of the grammar, and
 * the range parser uses the same readers. Compare walks the numeric parts first and then the
 * prerelease identifiers, relying on the parser having refused leading zeros.
 */
#include "engine/semver/SemVersion.h"

#include <fmt/format.h>

namespace engine {

namespace semver_detail {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// An empty string counts as all digits here, so ReadIdentifiers rejects empty identifiers before
// asking.
bool AllDigits(std::string_view s)
{
    for (char c : s) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

// Reads identifiers separated by dots; each must be non-empty.
bool ReadIdentifiers(Cursor& c, std::vector<std::string>& out, bool numericRules)
{
    out.clear();
    while (true) {
        const std::size_t start = c.pos;
        while (!c.AtEnd() && IsIdentChar(c.Peek())) {
            ++c.pos;
        }
        std::string_view id = c.text.substr(start, c.pos - start);
        if (id.empty()) {
            return false;
        }
        // Prerelease numbers must have one spelling: "01" is refused, while "0" and "0a" pass.
        // Build identifiers skip this rule, so "+001" is fine.
        if (numericRules && AllDigits(id) && id.size() > 1 && id[0] == '0') {
            return false;
        }
        out.emplace_back(id);
        if (c.Peek() != '.') {
            return true;
        }
        // After a dot another identifier is required, so "alpha." fails on the next round with an
        // empty one.
        ++c.pos;
    }
}

}  // namespace

// Writes out only on success, though the cursor may already have moved past digits on failure.
// Callers give up at once rather than retry from there.
bool ReadNumber(Cursor& c, std::uint64_t& out)
{
    const std::size_t start = c.pos;
    std::uint64_t value = 0;
    while (!c.AtEnd() && IsDigit(c.Peek())) {
        value = value * 10 + static_cast<std::uint64_t>(c.Peek() - '0');
        ++c.pos;
        // Testing after each digit ends a long run at the first value above the limit instead of
        // letting it keep growing.
        if (value > SemVersion::MaxNumber) {
            return false;
        }
    }
    const std::size_t len = c.pos - start;
    // Refuses a missing number and leading zeros: "0" is valid, "01" is not.
    if (len == 0 || (len > 1 && c.text[start] == '0')) {
        return false;
    }
    out = value;
    return true;
}

bool ReadPrerelease(Cursor& c, std::vector<std::string>& out) { return ReadIdentifiers(c, out, true); }
bool ReadBuild(Cursor& c, std::vector<std::string>& out) { return ReadIdentifiers(c, out, false); }

}  // namespace semver_detail

// Stores the parts unchecked, so the caller must supply identifiers that follow the parser's
// rules; CompareIdentifier depends on them.
SemVersion::SemVersion(std::uint64_t major, std::uint64_t minor, std::uint64_t patch,
                       std::vector<std::string> prerelease, std::vector<std::string> build)
    : major_(major), minor_(minor), patch_(patch), prerelease_(std::move(prerelease)), build_(std::move(build))
{
}

bool SemVersion::TryParse(std::string_view text, SemVersion& out)
{
    using namespace semver_detail;
    // Surrounding blanks are forgiven, as npm trims them too.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // The limit applies after trimming, so surrounding blanks don't count towards it.
    if (text.size() > 256) {
        return false;
    }
    Cursor c{text};
    if (c.Peek() == 'v') {
        ++c.pos;
    }
    // Parsing fills a local version, which leaves out unchanged when a later part turns out to be
    // bad.
    SemVersion v;
    if (!ReadNumber(c, v.major_) || c.Peek() != '.') {
        return false;
    }
    ++c.pos;
    if (!ReadNumber(c, v.minor_) || c.Peek() != '.') {
        return false;
    }
    ++c.pos;
    if (!ReadNumber(c, v.patch_)) {
        return false;
    }
    if (c.Peek() == '-') {
        ++c.pos;
        if (!ReadPrerelease(c, v.prerelease_)) {
            return false;
        }
    }
    if (c.Peek() == '+') {
        ++c.pos;
        if (!ReadBuild(c, v.build_)) {
            return false;
        }
    }
    if (!c.AtEnd()) {
        return false;
    }
    out = std::move(v);
    return true;
}

SemVersion SemVersion::Parse(std::string_view text)
{
    SemVersion v;
    if (!TryParse(text, v)) {
        throw SemVerError(fmt::format("Invalid Version: {}", text));
    }
    return v;
}

namespace {

// Compares instead of subtracting, because an unsigned difference would wrap when a is smaller.
int CompareNumbers(std::uint64_t a, std::uint64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool IsNumeric(const std::string& s)
{
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !s.empty();
}

// Numeric identifiers compare as numbers and rank below alphanumeric ones, which
// compare as ASCII text.
int CompareIdentifier(const std::string& a, const std::string& b)
{
    const bool an = IsNumeric(a);
    const bool bn = IsNumeric(b);
    // Digits are compared as text and never converted, so identifiers too long for 64 bits still
    // order correctly: "9" ranks below "10" by length, and "12" below "13" by characters.
    if (an && bn) {
        if (a.size() != b.size()) {
            return a.size() < b.size() ? -1 : 1;  // no leading zeros, so longer is larger
        }
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    if (an != bn) {
        return an ? -1 : 1;
    }
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

// Returns -1, 0 or 1, decided by the first part that differs. Build metadata takes no part, so
// 1.0.0+a and 1.0.0+b compare as 0 although ToString prints them differently.
int SemVersion::Compare(const SemVersion& other) const
{
    if (int r = CompareNumbers(major_, other.major_)) {
        return r;
    }
    if (int r = CompareNumbers(minor_, other.minor_)) {
        return r;
    }
    if (int r = CompareNumbers(patch_, other.patch_)) {
        return r;
    }
    // A release ranks above every prerelease of the same tuple.
    if (prerelease_.empty() || other.prerelease_.empty()) {
        if (prerelease_.empty() && other.prerelease_.empty()) {
            return 0;
        }
        return prerelease_.empty() ? 1 : -1;
    }
    const std::size_t n = std::min(prerelease_.size(), other.prerelease_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (int r = CompareIdentifier(prerelease_[i], other.prerelease_[i])) {
            return r;
        }
    }
    // When the shared identifiers are equal, the shorter list ranks lower: 1.0.0-alpha comes
    // before 1.0.0-alpha.1.
    return CompareNumbers(prerelease_.size(), other.prerelease_.size());
}

std::string SemVersion::ToString() const
{
    std::string s = fmt::format("{}.{}.{}", major_, minor_, patch_);
    // An empty list adds nothing, not even its lead character, so a plain release prints as
    // "1.2.3".
    auto join = [&s](char lead, const std::vector<std::string>& ids) {
        if (ids.empty()) {
            return;
        }
        s += lead;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (i) {
                s += '.';
            }
            s += ids[i];
        }
    };
    join('-', prerelease_);
    join('+', build_);
    return s;
}

}  // namespace engine
