// What reaches the log sink: text from outside made printable and bounded.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ScopedLogCapture.h"

namespace {

// Each raw string takes two routes, through LogWarning into a capture and straight through
// SafeLogText, and both must give the same text. A backslash-n or a two-digit hex escape replaces
// each rejected byte, while valid printable UTF-8 stays as it is.
TEST(Log, ControlCharactersAndBrokenTextAreEscaped)
{
    struct Case {
        const char* name;
        // Holds a std::string because one case contains a NUL byte, which would end a C string
        // early; that case passes its length, 9, explicitly.
        std::string raw;
        std::string logged;
    };
    const Case cases[] = {
        {"plain text passes", "[NOTIFY] GDPlayer#p1@PlayerSpace#s1.$update$", "[NOTIFY] GDPlayer#p1@PlayerSpace#s1.$update$"},
        {"UTF-8 passes", "Txt_\xe4\xb8\x8b\xe8\xbd\xbd", "Txt_\xe4\xb8\x8b\xe8\xbd\xbd"},
        {"a line break cannot forge a line", "bad\n[error] forged", "bad\\n[error] forged"},
        {"terminal escapes", "\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"carriage return, tab, DEL, NUL", std::string("a\rb\tc\x7f" "d\0e", 9), "a\\rb\\tc\\x7fd\\x00e"},
        {"a C1 control in UTF-8", "x\xc2\x9b" "31m", "x\\xc2\\x9b31m"},
        {"bytes that are not UTF-8", "\xff\xfe ok \xc3", "\\xff\\xfe ok \\xc3"},
        {"an overlong encoding", "\xc0\xaf", "\\xc0\\xaf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew for each case, so the single line counted below belongs to this case.
        engine::ScopedLogCapture log;
        engine::LogWarning(c.raw);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, c.logged);
        EXPECT_EQ(engine::SafeLogText(c.raw), c.logged);
    }
}

TEST(Log, LongLinesAndValuesAreCutWithTheirLength)
{
    engine::ScopedLogCapture log;
    engine::LogError(std::string(100000, 'x'));
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    // The suffix gives the full length before the cut, not the number of bytes dropped.
    EXPECT_EQ(line, std::string(engine::MaxLogLineLength, 'x') + "...(100000 bytes)");

    EXPECT_EQ(engine::LogValue("short"), "short");
    EXPECT_EQ(engine::LogValue(std::string(500, 'r'), 10), "rrrrrrrrrr...(500 bytes)");
    // A cut never splits a character: three-byte characters, cut at 4 bytes, keep one.
    EXPECT_EQ(engine::LogValue("\xe4\xb8\x8b\xe8\xbd\xbd\xe8\xbd\xbd", 4), "\xe4\xb8\x8b...(9 bytes)");
}

}  // namespace
