#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/semver/SemVersion.h"

namespace engine {

// A version range in npm's notation: alternatives joined by "||", each a set of
// comparators that must all hold. Accepted forms: comparators (<, <=, >, >=, =),
// hyphen ranges ("1.2.3 - 2.3.4"), tilde ("~1.2.3", "~>1.2"), caret ("^0.2.3") and
// x-ranges ("1.x", "1.2.*", "*", ""). Everything is desugared to plain comparators
// when parsed.
//
// A prerelease version only satisfies a comparator set in which some comparator
// names a prerelease of the same MAJOR.MINOR.PATCH, so "^1.2.3" never admits
// "1.5.0-beta".
class SemVerRange {
public:
    enum class Op { Any, Eq, Lt, Le, Gt, Ge };
    struct Comparator {
        Op op = Op::Any;
        SemVersion version;
        bool Test(const SemVersion& v) const;
    };

    // Throws SemVerError for a text that is not a valid range.
    static SemVerRange Parse(std::string_view text);

    bool IsSatisfied(const SemVersion& version) const;
    const std::vector<std::vector<Comparator>>& Sets() const { return sets_; }

    // The desugared form, comparator sets joined by "||" ("*" for an unbounded set).
    std::string ToString() const;

private:
    std::vector<std::vector<Comparator>> sets_;
};

}  // namespace engine
