/*
 * Checks version parsing, version ordering and range matching against fixed tables of text. The
 * version tests come first, and the range tests rely on what they cover, since the versions they
 * match are also built with SemVersion::Parse. Ranges are examined from three sides: which
 * versions they admit, which plain comparators they expand to, and which texts they refuse.
 * Failures of Parse are expected as SemVerError, and for two inputs the exact message is fixed
 * too. The tests share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/semver/SemVerRange.h"
#include "engine/semver/SemVersion.h"

using engine::SemVerError;
using engine::SemVerRange;
using engine::SemVersion;

namespace {

TEST(SemVersionTest, ParsesStrictVersionsOnly)
{
    // A text and whether it must parse. Keeping good and bad texts in one table means both kinds
    // go through the same TryParse check.
    struct Case {
        const char* text;
        bool valid;
    };
    // The numeric limit is pinned from both sides: 9007199254740991 (2^53 - 1) is accepted and
    // 9007199254740992 is not, while the 23-digit number would not fit in 64 bits at all. Leading
    // zeros are refused in the three numbers and in a numeric prerelease part ("1.2.3-01"), yet
    // "0.3.7" is a good prerelease because a lone zero has no leading zero. A leading "v" and
    // outer spaces are tolerated, but a leading "=" is not: it belongs to ranges.
    const Case cases[] = {
        {"1.2.3", true},
        {"v1.2.3", true},
        {" 1.2.3 ", true},
        {"0.0.0", true},
        {"1.2.3-alpha.1+build.5", true},
        {"1.2.3-0.3.7", true},
        {"1.2.3+build-7", true},
        {"1.2.3-x-y-z.--", true},
        {"9007199254740991.0.0", true},
        {"1.2", false},
        {"1", false},
        {"", false},
        {"01.2.3", false},
        {"1.02.3", false},
        {"1.2.03", false},
        {"1.2.3-01", false},
        {"1.2.3-", false},
        {"1.2.3+", false},
        {"1.2.3-a..b", false},
        {"1.2.3.4", false},
        {"a.b.c", false},
        {"=1.2.3", false},
        {"1.2.3beta", false},
        {"9007199254740992.0.0", false},
        {"99999999999999999999999.0.0", false},
        {"1.2.x", false},
    };
    for (const auto& c : cases) {
        SemVersion v;
        // The streamed text names the failing row; without it a failure would show only two
        // booleans.
        EXPECT_EQ(SemVersion::TryParse(c.text, v), c.valid) << c.text;
        // Both entry points must agree on bad input: TryParse returns false where Parse throws.
        if (!c.valid) {
            EXPECT_THROW(SemVersion::Parse(c.text), SemVerError) << c.text;
        }
    }
    // ToString gives the normalized form: the leading "v" is dropped, while prerelease and build
    // metadata are kept.
    const auto v = SemVersion::Parse("v1.2.3-alpha.1+build.5");
    EXPECT_EQ(v.ToString(), "1.2.3-alpha.1+build.5");
    EXPECT_EQ(v.Major(), 1u);
    // The prerelease is split at its dots, so "alpha.1" gives the two parts "alpha" and "1"; the
    // build part "build.5" is not counted among them.
    EXPECT_EQ(v.Prerelease().size(), 2u);
}

TEST(SemVersionTest, ParseErrorNamesTheText)
{
    // A hand-written try block is used because EXPECT_THROW checks the type of the exception but
    // not its message.
    try {
        SemVersion::Parse("1.0");
        // Reached only when Parse accepts "1.0"; FAIL then ends the test, so a missing exception
        // cannot pass unnoticed.
        FAIL();
    } catch (const SemVerError& e) {
        EXPECT_STREQ(e.what(), "Invalid Version: 1.0");
    }
}

TEST(SemVersionTest, PrecedenceFollowsTheConventions)
{
    // Each neighbouring pair shows one rule. A prerelease sorts below its release, more parts sort
    // above fewer when the rest is equal (alpha < alpha.1), a numeric part sorts below a word
    // (alpha.1 < alpha.beta), and numbers compare by value, so beta.2 < beta.11 and 2.0.0 <
    // 10.0.0, where comparing text would give the reverse. A new entry must go in at its sorted
    // place.
    const char* ascending[] = {
        "0.9.9", "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta", "1.0.0-beta.2",
        "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0", "1.0.1", "1.1.0", "2.0.0", "10.0.0",
    };
    // The bound i + 1 keeps the second index inside the array: 13 entries give 12 pairs.
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        const auto a = SemVersion::Parse(ascending[i]);
        const auto b = SemVersion::Parse(ascending[i + 1]);
        EXPECT_LT(a, b) << ascending[i] << " < " << ascending[i + 1];
        // The mirrored comparison catches an ordering whose two operators disagree.
        EXPECT_GT(b, a);
    }
    // Build metadata takes no part in equality, although ToString keeps it. Two equal versions can
    // therefore print differently, and equality must not be used to tell whether two texts are the
    // same.
    EXPECT_EQ(SemVersion::Parse("1.2.3+a"), SemVersion::Parse("1.2.3+b"));
}

// One range, one version and the expected answer. A range usually needs several rows, some on each
// side of its bounds, to be pinned down.
struct RangeCase {
    const char* range;
    const char* version;
    // A prerelease needs more than lying between the bounds: a comparator of the range must carry
    // a prerelease on the same three numbers. So ">1.2.3-alpha.3" includes 1.2.3-alpha.7 but not
    // 3.4.5-alpha.9, although the latter is higher, and "*" does not include 1.2.3-foo.
    bool included;
};

// Cases from npm's conventions (its range-include and range-exclude lists, strict mode).
const RangeCase kRangeCases[] = {
    {"1.0.0 - 2.0.0", "1.2.3", true},
    {"^1.2.3+build", "1.2.3", true},
    {"^1.2.3+build", "1.3.0", true},
    {"1.2.3-pre+asdf - 2.4.3-pre+asdf", "1.2.3", true},
    {"1.2.3-pre+asdf - 2.4.3-pre+asdf", "1.2.3-pre.2", true},
    {"1.2.3-pre+asdf - 2.4.3-pre+asdf", "2.4.3-alpha", true},
    {"1.2.3+asdf - 2.4.3+asdf", "1.2.3", true},
    {"1.0.0", "1.0.0", true},
    {">=*", "0.2.4", true},
    {"", "1.0.0", true},
    {"*", "1.2.3", true},
    {">=1.0.0", "1.0.0", true},
    {">=1.0.0", "1.0.1", true},
    {">=1.0.0", "1.1.0", true},
    {">1.0.0", "1.0.1", true},
    {">1.0.0", "1.1.0", true},
    {"<=2.0.0", "2.0.0", true},
    {"<=2.0.0", "1.9999.9999", true},
    {"<=2.0.0", "0.2.9", true},
    {"<2.0.0", "1.9999.9999", true},
    {"<2.0.0", "0.2.9", true},
    {">= 1.0.0", "1.0.0", true},
    {">=  1.0.0", "1.0.1", true},
    {">   1.0.0", "1.1.0", true},
    {"<=   2.0.0", "2.0.0", true},
    {"<\t2.0.0", "0.2.9", true},
    {">=0.1.97", "v0.1.97", true},
    {">=0.1.97", "0.1.97", true},
    {"0.1.20 || 1.2.4", "1.2.4", true},
    {">=0.2.3 || <0.0.1", "0.0.0", true},
    {">=0.2.3 || <0.0.1", "0.2.3", true},
    {">=0.2.3 || <0.0.1", "0.2.4", true},
    {"||", "1.3.4", true},
    {"2.x.x", "2.1.3", true},
    {"1.2.x", "1.2.3", true},
    {"1.2.x || 2.x", "2.1.3", true},
    {"1.2.x || 2.x", "1.2.3", true},
    {"x", "1.2.3", true},
    {"2.*.*", "2.1.3", true},
    {"1.2.* || 2.*", "1.2.3", true},
    {"2", "2.1.2", true},
    {"2.3", "2.3.1", true},
    {"~0.0.1", "0.0.1", true},
    {"~0.0.1", "0.0.2", true},
    {"~x", "0.0.9", true},
    {"~2", "2.0.9", true},
    {"~2.4", "2.4.0", true},
    {"~2.4", "2.4.5", true},
    {"~>3.2.1", "3.2.2", true},
    {"~1", "1.2.3", true},
    {"~>1", "1.2.3", true},
    {"~> 1", "1.2.3", true},
    {"~1.0", "1.0.2", true},
    {"~ 1.0", "1.0.2", true},
    {"~ 1.0.3", "1.0.12", true},
    {">=1", "1.0.0", true},
    {">= 1", "1.0.0", true},
    {"<1.2", "1.1.1", true},
    {"< 1.2", "1.1.1", true},
    {"~v0.5.4-pre", "0.5.5", true},
    {"~v0.5.4-pre", "0.5.4", true},
    {"=0.7.x", "0.7.2", true},
    {"<=0.7.x", "0.7.2", true},
    {">=0.7.x", "0.7.2", true},
    {"<=0.7.x", "0.6.2", true},
    {"~1.2.1 >=1.2.3", "1.2.3", true},
    {"~1.2.1 =1.2.3", "1.2.3", true},
    {"~1.2.1 1.2.3", "1.2.3", true},
    {"~1.2.1 >=1.2.3 1.2.3", "1.2.3", true},
    {">=1.2.1 1.2.3", "1.2.3", true},
    {"1.2.3 >=1.2.1", "1.2.3", true},
    {">=1.2", "1.2.8", true},
    {"^1.2.3", "1.8.1", true},
    {"^0.1.2", "0.1.2", true},
    {"^0.1", "0.1.2", true},
    {"^0.0.1", "0.0.1", true},
    {"^1.2", "1.4.2", true},
    {"^1.2 ^1", "1.4.2", true},
    {"^1.2.3-alpha", "1.2.3-pre", true},
    {"^1.2.0-alpha", "1.2.0-pre", true},
    {"^0.0.1-alpha", "0.0.1-beta", true},
    {"^0.0.1-alpha", "0.0.1", true},
    {"^0.1.1-alpha", "0.1.1-beta", true},
    {"^x", "1.2.3", true},
    {"x - 1.0.0", "0.9.7", true},
    {"x - 1.x", "0.9.7", true},
    {"1.0.0 - x", "1.9.7", true},
    {"1.x - x", "1.9.7", true},
    {"<=7.x", "7.9.9", true},
    {">1.2.3-alpha.3", "1.2.3-alpha.7", true},

    {"1.0.0 - 2.0.0", "2.2.3", false},
    {"1.2.3+asdf - 2.4.3+asdf", "1.2.3-pre.2", false},
    {"1.2.3+asdf - 2.4.3+asdf", "2.4.3-alpha", false},
    {"^1.2.3+build", "2.0.0", false},
    {"^1.2.3+build", "1.2.0", false},
    {"^1.2.3", "1.2.3-pre", false},
    {"^1.2", "1.2.0-pre", false},
    {">1.2", "1.3.0-beta", false},
    {"<=1.2.3", "1.2.3-beta", false},
    {"^1.2.3", "1.2.3-beta", false},
    {"=0.7.x", "0.7.0-asdf", false},
    {">=0.7.x", "0.7.0-asdf", false},
    {"<=0.7.x", "0.7.0-asdf", false},
    {"1.0.0", "1.0.1", false},
    {">=1.0.0", "0.0.0", false},
    {">=1.0.0", "0.0.1", false},
    {">=1.0.0", "0.1.0", false},
    {">1.0.0", "0.0.1", false},
    {">1.0.0", "0.1.0", false},
    {"<=2.0.0", "3.0.0", false},
    {"<=2.0.0", "2.9999.9999", false},
    {"<=2.0.0", "2.2.9", false},
    {"<2.0.0", "2.9999.9999", false},
    {"<2.0.0", "2.2.9", false},
    {">=0.1.97", "v0.1.93", false},
    {">=0.1.97", "0.1.93", false},
    {"0.1.20 || 1.2.4", "1.2.3", false},
    {">=0.2.3 || <0.0.1", "0.0.3", false},
    {">=0.2.3 || <0.0.1", "0.2.2", false},
    {"2.x.x", "3.1.3", false},
    {"1.2.x", "1.3.3", false},
    {"1.2.x || 2.x", "3.1.3", false},
    {"1.2.x || 2.x", "1.1.3", false},
    {"2.*.*", "1.1.3", false},
    {"2.*.*", "3.1.3", false},
    {"1.2.*", "1.3.3", false},
    {"2", "1.1.2", false},
    {"2.3", "2.4.1", false},
    {"~0.0.1", "0.1.0-alpha", false},
    {"~0.0.1", "0.1.0", false},
    {"~2.4", "2.5.0", false},
    {"~2.4", "2.3.9", false},
    {"~>3.2.1", "3.3.2", false},
    {"~>3.2.1", "3.2.0", false},
    {"~1", "0.2.3", false},
    {"~>1", "2.2.3", false},
    {"~1.0", "1.1.0", false},
    {"<1", "1.0.0", false},
    {">=1.2", "1.1.1", false},
    {"~v0.5.4-beta", "0.5.4-alpha", false},
    {"=0.7.x", "0.8.2", false},
    {">=0.7.x", "0.6.2", false},
    {"<0.7.x", "0.7.2", false},
    {"<1.2.3", "1.2.3-beta", false},
    {"=1.2.3", "1.2.3-beta", false},
    {">1.2", "1.2.8", false},
    {"^0.0.1", "0.0.2-alpha", false},
    {"^0.0.1", "0.0.2", false},
    {"^1.2.3", "2.0.0-alpha", false},
    {"^1.2.3", "1.2.2", false},
    {"^1.2", "1.1.9", false},
    {"*", "1.2.3-foo", false},
    {"^1.0.0", "2.0.0-rc1", false},
    {"1 - 2", "3.0.0-pre", false},
    {"1.1.x", "1.0.0-a", false},
    {"1.1.x", "1.1.0-a", false},
    {"1.1.x", "1.2.0-a", false},
    {">=1.0.0 <1.1.0", "1.1.0-pre", false},
    {">1.2.3-alpha.3", "3.4.5-alpha.9", false},
    {">*", "1.2.3", false},
    {"<*", "1.2.3", false},
};

// Parse errors are not expected here: a row whose range or version does not parse throws out of
// the loop and ends the test before the later rows are tried.
TEST(SemVerRangeTest, MatchesTheConventionTable)
{
    for (const auto& c : kRangeCases) {
        const auto range = SemVerRange::Parse(c.range);
        // The expanded form is printed with a failure because it tells the two possible causes
        // apart: a range expanded to the wrong comparators, or right comparators applied wrongly.
        EXPECT_EQ(range.IsSatisfied(SemVersion::Parse(c.version)), c.included)
            << "range \"" << c.range << "\" version " << c.version << " desugared " << range.ToString();
    }
}

// Fixes the expansion itself, which the match table can only sample through single versions.
TEST(SemVerRangeTest, DesugarsToComparators)
{
    struct Case {
        const char* range;
        const char* expected;
    };
    // An upper bound made from a partial version, a tilde or a caret ends in "-0", the lowest
    // prerelease, so that 2.0.0-alpha stays outside "<2.0.0-0". The caret holds the leftmost
    // nonzero number: ^1.2.3 stops at 2.0.0, ^0.2.3 at 0.3.0 and ^0.0.3 at 0.0.4. ">*" can match
    // nothing and becomes "<0.0.0-0", below which no version lies.
    const Case cases[] = {
        {"1.0.0 - 2.0.0", ">=1.0.0 <=2.0.0"},
        {"1 - 2", ">=1.0.0 <3.0.0-0"},
        {"1.0 - 2.0", ">=1.0.0 <2.1.0-0"},
        {"1.0.0", "1.0.0"},
        {">=*", "*"},
        {"*", "*"},
        {">*", "<0.0.0-0"},
        {">1", ">=2.0.0"},
        {">1.2", ">=1.3.0"},
        {"<=1.2", "<1.3.0-0"},
        {"<1", "<1.0.0-0"},
        {"1.2.x", ">=1.2.0 <1.3.0-0"},
        {"~1.2.3", ">=1.2.3 <1.3.0-0"},
        {"~1.2.3-beta.2", ">=1.2.3-beta.2 <1.3.0-0"},
        {"^1.2.3", ">=1.2.3 <2.0.0-0"},
        {"^0.2.3", ">=0.2.3 <0.3.0-0"},
        {"^0.0.3", ">=0.0.3 <0.0.4-0"},
        {"^0.0.x", ">=0.0.0 <0.1.0-0"},
        {"^0.x", ">=0.0.0 <1.0.0-0"},
        {"^1.x", ">=1.0.0 <2.0.0-0"},
        {"1.2.3 - 2.3", ">=1.2.3 <2.4.0-0"},
        {"1.x || >=2.5.0 || 5.0.0 - 7.2.3", ">=1.0.0 <2.0.0-0||>=2.5.0||>=5.0.0 <=7.2.3"},
    };
    for (const auto& c : cases) {
        // The comparison is of whole text, so the order of comparators, the single space between
        // them and the "||" without spaces between alternatives are all part of what is fixed.
        EXPECT_EQ(SemVerRange::Parse(c.range).ToString(), c.expected) << c.range;
    }
}

TEST(SemVerRangeTest, RejectsMalformedRanges)
{
    // Several entries sit one step from a valid range: "1.2.3 | 1.2.4" has a single bar, "=>1.2.3"
    // has its operator reversed, and ">=" lacks the version that even ">=*" supplies. An empty
    // text is absent on purpose, since it is a valid range that matches 1.0.0 in the table above.
    const char* bad[] = {
        "blerg", "1.2.3.4", ">", ">=", "~", "^", "1 -", "- 1", "1 - 2 - 3", "~~1.2", ">=<1.2.3", "01.2.3",
        "1.2.3-01", "1.2.3-", "1.2.3 | 1.2.4", "^1.2.3 !", "1.2.3 - 2.3.4 5", "=>1.2.3", "1..2",
    };
    for (const char* text : bad) {
        EXPECT_THROW(SemVerRange::Parse(text), SemVerError) << text;
    }
    // Only the message is checked here; that "blerg" throws at all is already required by the loop
    // above.
    try {
        SemVerRange::Parse("blerg");
    } catch (const SemVerError& e) {
        EXPECT_STREQ(e.what(), "Invalid comparator: blerg");
    }
}

}  // namespace
