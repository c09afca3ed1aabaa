/*
 * Turns npm range text into sets of plain comparators and tests versions against them. Parse
 * splits the text at "||", cuts each alternative into tokens, reads each version as a Partial and
 * lets the Add functions expand it into bounds appended to the set. IsSatisfied needs one set
 * whose comparators all hold, and ToString prints the expanded form. Errors anywhere in the text
 * leave Parse as a SemVerError, so a partly parsed range is never returned.
 */
#include "engine/semver/SemVerRange.h"

#include <fmt/format.h>

#include <optional>

namespace engine {

using semver_detail::Cursor;

namespace {

constexpr std::size_t MaxRangeLength = 1024;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// One version part of a partial version: a number or a wildcard.
struct Part {
    // Parts start as wildcards, so one that the text leaves out behaves like an x: "1.2" reads the
    // same as "1.2.x".
    bool wild = true;
    std::uint64_t value = 0;
};

// MAJOR[.MINOR[.PATCH[-pre][+build]]] where any part may be x, X or *.
struct Partial {
    Part major, minor, patch;
    std::vector<std::string> prerelease;
    std::vector<std::string> build;

    bool AnyWild() const { return major.wild || minor.wild || patch.wild; }
};

bool ReadPart(Cursor& c, Part& out)
{
    const char ch = c.Peek();
    if (ch == 'x' || ch == 'X' || ch == '*') {
        ++c.pos;
        out = Part{};
        return true;
    }
    out.wild = false;
    return semver_detail::ReadNumber(c, out.value);
}

std::optional<Partial> ParsePartial(std::string_view token)
{
    Cursor c{token};
    // npm lets a version in a range carry a leading "v" or "=".
    while (c.Peek() == 'v' || c.Peek() == '=') {
        ++c.pos;
    }
    Partial p;
    if (!ReadPart(c, p.major)) {
        return std::nullopt;
    }
    if (c.Peek() == '.') {
        ++c.pos;
        if (!ReadPart(c, p.minor)) {
            return std::nullopt;
        }
        if (c.Peek() == '.') {
            ++c.pos;
            if (!ReadPart(c, p.patch)) {
                return std::nullopt;
            }
            if (c.Peek() == '-') {
                ++c.pos;
                if (!semver_detail::ReadPrerelease(c, p.prerelease)) {
                    return std::nullopt;
                }
            }
            if (c.Peek() == '+') {
                ++c.pos;
                if (!semver_detail::ReadBuild(c, p.build)) {
                    return std::nullopt;
                }
            }
        }
    }
    if (!c.AtEnd()) {
        return std::nullopt;
    }
    // Once a part is a wildcard, the parts after it are too.
    if (p.major.wild) {
        p.minor = Part{};
    }
    // The order matters: clearing minor above makes this test true as well, so a wild major
    // spreads to patch. "1.x.3" becomes 1.x.x here, and its 3 is dropped.
    if (p.minor.wild) {
        p.patch = Part{};
    }
    // A prerelease has no meaning without an exact patch, so "1.2.x-beta" is treated as "1.2.x".
    if (p.patch.wild) {
        p.prerelease.clear();
    }
    return p;
}

using Op = SemVerRange::Op;
using Comparator = SemVerRange::Comparator;
using Set = std::vector<Comparator>;

// With zeroPre the version ends in "-0", the lowest prerelease of its tuple. As an upper bound it
// shuts out the prereleases too: "<2.0.0-0" rejects 2.0.0-alpha, which "<2.0.0" would let through
// in a plain ordering test.
SemVersion V(std::uint64_t a, std::uint64_t b, std::uint64_t c, bool zeroPre = false)
{
    return zeroPre ? SemVersion(a, b, c, {"0"}) : SemVersion(a, b, c);
}

// Matches nothing at all: "<0.0.0-0".
void AddNothing(Set& out) { out.push_back({Op::Lt, V(0, 0, 0, true)}); }

// Fixes major and minor and lets patch rise; with only a major given, minor may rise too. "~1.2.3"
// becomes ">=1.2.3 <1.3.0-0" and "~1" becomes ">=1.0.0 <2.0.0-0".
void AddTilde(const Partial& p, Set& out)
{
    const auto M = p.major.value;
    const auto m = p.minor.value;
    if (p.major.wild) {
        out.push_back({Op::Any, {}});
    } else if (p.minor.wild) {
        out.push_back({Op::Ge, V(M, 0, 0)});
        out.push_back({Op::Lt, V(M + 1, 0, 0, true)});
    } else if (p.patch.wild) {
        out.push_back({Op::Ge, V(M, m, 0)});
        out.push_back({Op::Lt, V(M, m + 1, 0, true)});
    } else {
        out.push_back({Op::Ge, SemVersion(M, m, p.patch.value, p.prerelease)});
        out.push_back({Op::Lt, V(M, m + 1, 0, true)});
    }
}

// Allows changes to the right of the leftmost non-zero part. "^1.2.3" becomes ">=1.2.3 <2.0.0-0",
// "^0.2.3" stops below 0.3.0-0 and "^0.0.3" below 0.0.4-0.
void AddCaret(const Partial& p, Set& out)
{
    const auto M = p.major.value;
    const auto m = p.minor.value;
    const auto pt = p.patch.value;
    if (p.major.wild) {
        out.push_back({Op::Any, {}});
    } else if (p.minor.wild) {
        out.push_back({Op::Ge, V(M, 0, 0)});
        out.push_back({Op::Lt, V(M + 1, 0, 0, true)});
    } else if (p.patch.wild) {
        out.push_back({Op::Ge, V(M, m, 0)});
        // With major 0 the given minor is the fixed part even when it is 0 itself: "^0.0" becomes
        // ">=0.0.0 <0.1.0-0".
        out.push_back({Op::Lt, M == 0 ? V(0, m + 1, 0, true) : V(M + 1, 0, 0, true)});
    } else {
        out.push_back({Op::Ge, SemVersion(M, m, pt, p.prerelease)});
        if (M != 0) {
            out.push_back({Op::Lt, V(M + 1, 0, 0, true)});
        } else if (m != 0) {
            out.push_back({Op::Lt, V(0, m + 1, 0, true)});
        } else {
            out.push_back({Op::Lt, V(0, 0, pt + 1, true)});
        }
    }
}

// Expands an operator with a version. A complete version keeps its operator, a bare one counting
// as Eq; a partial one is rewritten as bounds on full versions, because Comparator can't hold
// wildcards.
void AddPrimitive(Op op, const Partial& p, Set& out)
{
    const auto M = p.major.value;
    const auto m = p.minor.value;
    if (!p.AnyWild()) {
        out.push_back({op == Op::Any ? Op::Eq : op, SemVersion(M, m, p.patch.value, p.prerelease, p.build)});
        return;
    }
    if (p.major.wild) {
        // No version lies strictly above or below all others, so "<*" and ">*" match nothing,
        // while ">=*" and "<=*" match whatever "*" does.
        if (op == Op::Lt || op == Op::Gt) {
            AddNothing(out);
        } else {
            out.push_back({Op::Any, {}});
        }
        return;
    }
    if (op == Op::Any || op == Op::Eq) {
        // A bare or '=' partial covers everything it leaves open.
        if (p.minor.wild) {
            out.push_back({Op::Ge, V(M, 0, 0)});
            out.push_back({Op::Lt, V(M + 1, 0, 0, true)});
        } else {
            out.push_back({Op::Ge, V(M, m, 0)});
            out.push_back({Op::Lt, V(M, m + 1, 0, true)});
        }
        return;
    }
    const bool minorWild = p.minor.wild;
    std::uint64_t nm = minorWild ? 0 : m;
    std::uint64_t nM = M;
    switch (op) {
    case Op::Gt:  // ">1.2" means ">=1.3.0"
        // With a wild minor the step moves to the major, so ">1" becomes ">=2.0.0".
        if (minorWild) {
            ++nM;
            nm = 0;
        } else {
            ++nm;
        }
        out.push_back({Op::Ge, V(nM, nm, 0)});
        break;
    case Op::Le:  // "<=1.2" means "<1.3.0-0"
        if (minorWild) {
            ++nM;
        } else {
            ++nm;
        }
        out.push_back({Op::Lt, V(nM, nm, 0, true)});
        break;
    case Op::Lt:
        // The bound excludes the prereleases of its own tuple: "<1.2" becomes "<1.2.0-0", which
        // 1.2.0-beta fails.
        out.push_back({Op::Lt, V(nM, nm, 0, true)});
        break;
    default:  // Ge
        out.push_back({Op::Ge, V(nM, nm, 0)});
        break;
    }
}

// Fills missing parts downwards on the left and includes them entirely on the right: "1.2 - 2.3"
// becomes ">=1.2.0 <2.4.0-0", while a complete right side stays an inclusive "<=". The caller must
// pass an empty set, since emptiness at the end is taken to mean that neither side gave a bound.
void AddHyphen(const Partial& from, const Partial& to, Set& out)
{
    if (from.major.wild) {
        // no lower bound
    } else if (from.minor.wild) {
        out.push_back({Op::Ge, V(from.major.value, 0, 0)});
    } else if (from.patch.wild) {
        out.push_back({Op::Ge, V(from.major.value, from.minor.value, 0)});
    } else {
        out.push_back({Op::Ge, SemVersion(from.major.value, from.minor.value, from.patch.value, from.prerelease)});
    }
    if (to.major.wild) {
        // no upper bound
    } else if (to.minor.wild) {
        out.push_back({Op::Lt, V(to.major.value + 1, 0, 0, true)});
    } else if (to.patch.wild) {
        out.push_back({Op::Lt, V(to.major.value, to.minor.value + 1, 0, true)});
    } else {
        out.push_back({Op::Le, SemVersion(to.major.value, to.minor.value, to.patch.value, to.prerelease)});
    }
    if (out.empty()) {
        out.push_back({Op::Any, {}});
    }
}

[[noreturn]] void Fail(std::string_view text)
{
    throw SemVerError(fmt::format("Invalid comparator: {}", text));
}

// Splits one alternative into tokens; an operator and the version after it form one
// token even when blanks separate them (">= 1.2.3").
std::vector<std::string> Tokenize(std::string_view text)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        std::string tok;
        // Takes the whole run of operator characters without judging it; ParseComparatorToken
        // decides whether the combination is valid.
        while (i < text.size() && (text[i] == '<' || text[i] == '>' || text[i] == '=' || text[i] == '~' ||
                                   text[i] == '^')) {
            tok += text[i++];
        }
        if (!tok.empty()) {
            while (i < text.size() && IsSpace(text[i])) {
                ++i;
            }
        }
        // Only a blank ends a token, so ">=1.2.3<2" stays in one piece and fails later. Likewise
        // "1.2.3-2.3.4" is one version with a prerelease, and a hyphen range needs blanks around
        // its '-'.
        while (i < text.size() && !IsSpace(text[i])) {
            tok += text[i++];
        }
        tokens.push_back(std::move(tok));
    }
    return tokens;
}

void ParseComparatorToken(std::string_view tok, Set& out)
{
    enum class Kind { Primitive, Tilde, Caret };
    struct Prefix {
        std::string_view text;
        Kind kind;
        Op op;
    };
    // Longer operators come before their own first character, so the first match wins.
    static constexpr Prefix kPrefixes[] = {
        {"~>", Kind::Tilde, Op::Any},    {"~", Kind::Tilde, Op::Any}, {"^", Kind::Caret, Op::Any},
        {">=", Kind::Primitive, Op::Ge}, {"<=", Kind::Primitive, Op::Le}, {">", Kind::Primitive, Op::Gt},
        {"<", Kind::Primitive, Op::Lt},  {"=", Kind::Primitive, Op::Eq},
    };
    // Without a matching prefix these defaults stand, and AddPrimitive reads Op::Any as a bare
    // version.
    std::size_t opLen = 0;
    Op op = Op::Any;
    Kind kind = Kind::Primitive;
    for (const Prefix& prefix : kPrefixes) {
        if (tok.starts_with(prefix.text)) {
            kind = prefix.kind;
            op = prefix.op;
            opLen = prefix.text.size();
            break;
        }
    }
    std::string_view rest = tok.substr(opLen);
    // Refuses an operator with no version and a second operator such as "><1". A leading '=' is
    // let through because ParsePartial skips it.
    if (rest.empty() || rest.front() == '<' || rest.front() == '>' || rest.front() == '~' ||
        rest.front() == '^') {
        Fail(tok);
    }
    const auto partial = ParsePartial(rest);
    if (!partial) {
        Fail(tok);
    }
    switch (kind) {
    case Kind::Tilde:
        AddTilde(*partial, out);
        break;
    case Kind::Caret:
        AddCaret(*partial, out);
        break;
    default:
        AddPrimitive(op, *partial, out);
        break;
    }
}

Set ParseAlternative(std::string_view text)
{
    Set set;
    const auto tokens = Tokenize(text);
    // A blank alternative is unbounded, so "1.2.3 ||" also accepts every release version through
    // its second half.
    if (tokens.empty()) {
        set.push_back({Op::Any, {}});
        return set;
    }
    // Only exactly three tokens form a hyphen range. In a longer list the lone "-" reaches
    // ParseComparatorToken, which throws because it is no version.
    if (tokens.size() == 3 && tokens[1] == "-") {
        const auto from = ParsePartial(tokens[0]);
        const auto to = ParsePartial(tokens[2]);
        if (!from || !to) {
            Fail(Trim(text));
        }
        AddHyphen(*from, *to, set);
        return set;
    }
    for (const auto& tok : tokens) {
        ParseComparatorToken(tok, set);
    }
    return set;
}

const char* OpText(Op op)
{
    switch (op) {
    // Equality prints without a sign, and the bare version parses back to Eq.
    case Op::Eq: return "";
    case Op::Lt: return "<";
    case Op::Le: return "<=";
    case Op::Gt: return ">";
    case Op::Ge: return ">=";
    default: return "";
    }
}

}  // namespace

// Checks order alone; the extra condition for prereleases needs the whole set and lives in
// IsSatisfied.
bool SemVerRange::Comparator::Test(const SemVersion& v) const
{
    switch (op) {
    case Op::Any: return true;
    case Op::Eq: return v == version;
    case Op::Lt: return v < version;
    case Op::Le: return v <= version;
    case Op::Gt: return v > version;
    case Op::Ge: return v >= version;
    }
    return false;
}

SemVerRange SemVerRange::Parse(std::string_view text)
{
    if (text.size() > MaxRangeLength) {
        throw SemVerError("Invalid range: longer than 1024 characters");
    }
    SemVerRange range;
    std::size_t start = 0;
    // The alternative is stored before the exit test, so the last one, or the only one, is kept
    // and a parsed range has at least one set. For "1||2" the bar is at 1 and the next search
    // starts at 3.
    while (true) {
        const std::size_t bar = text.find("||", start);
        const std::string_view alt = text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        range.sets_.push_back(ParseAlternative(alt));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 2;
    }
    return range;
}

bool SemVerRange::IsSatisfied(const SemVersion& version) const
{
    for (const auto& set : sets_) {
        bool all = true;
        for (const auto& c : set) {
            if (!c.Test(version)) {
                all = false;
                break;
            }
        }
        if (!all) {
            continue;
        }
        if (!version.IsPrerelease()) {
            return true;
        }
        // Passing the bounds is not enough for a prerelease. With ">=1.2.3-alpha <2.0.0-0",
        // 1.2.3-beta is accepted because the tuples agree, but 1.2.4-beta is not. The "-0" upper
        // bounds open no gap: a prerelease of their tuple has already failed the Lt test. "*"
        // names no version, so it admits releases only.
        for (const auto& c : set) {
            if (c.op != Op::Any && c.version.IsPrerelease() && c.version.SameTuple(version)) {
                return true;
            }
        }
    }
    return false;
}

std::string SemVerRange::ToString() const
{
    std::string out;
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        if (i) {
            out += "||";
        }
        std::string set;
        for (const auto& c : sets_[i]) {
            // An unbounded comparator adds no condition, so "* >=1.2.3" prints as ">=1.2.3"; a set
            // with nothing else falls through to "*" below.
            if (c.op == Op::Any) {
                continue;
            }
            if (!set.empty()) {
                set += ' ';
            }
            set += OpText(c.op);
            set += c.version.ToString();
        }
        out += set.empty() ? "*" : set;
    }
    return out;
}

}  // namespace engine
