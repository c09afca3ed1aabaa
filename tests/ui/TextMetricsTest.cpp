/*
 * Measures strings, counts UTF-8 code points and converts colours, comparing each with numbers
 * worked out by hand. No UI object is needed, since the functions take plain text and settings.
 * Within a measuring test one TextSettings is changed on the way, so later lines depend on the
 * flags set above them.
 */
#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

TEST(TextMetricsTest, WidthsFollowFixedAdvances)
{
    TextSettings s;
    s.fontSize = 20;
    // At size 20 a Latin character advances 10 and a Chinese one 20. The widest line counts, so
    // "ab\nabcdef" gives 6 x 10 = 60, and tags add nothing.
    struct Case {
        const char* text;
        float width;
    } cases[] = {
        {"", 0.0f},
        {"abcd", 40.0f},
        {"金币", 40.0f},
        {"ab\nabcdef", 60.0f},
        {"<color=#FF0000>ab</color><b>c</b>", 30.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PreferredWidth(c.text, s), c.width) << c.text;
    // With rich text off the tags are ordinary characters: 8 x 10 = 80.
    s.richText = false;
    EXPECT_FLOAT_EQ(PreferredWidth("<b>c</b>", s), 80.0f);
}

TEST(TextMetricsTest, WrappingHeightAndVisibleCharacters)
{
    TextSettings s;
    s.fontSize = 20;  // 10 units per Latin character, lines 20 high
    EXPECT_FLOAT_EQ(PreferredHeight("abcdefghij", s, 50.0f), 40.0f);
    // The empty middle line takes its full height: 3 x 20 = 60.
    EXPECT_FLOAT_EQ(PreferredHeight("abc\n\nd", s, 500.0f), 60.0f);
    // 14 characters in a 50 x 40 rect: two lines of five fit.
    EXPECT_EQ(VisibleCharacterCount("abcdefghijklmn", s, 50.0f, 40.0f), 10u);
    EXPECT_EQ(VisibleCharacterCount("abcdefghijklmn", s, 200.0f, 40.0f), 14u);
    s.truncate = false;
    EXPECT_EQ(VisibleCharacterCount("abcdefghijklmn", s, 50.0f, 20.0f), 14u);
}

TEST(TextMetricsTest, Utf8IsReadSafely)
{
    EXPECT_EQ(CodePointCount("a金…"), 3u);
    EXPECT_EQ(Utf8Prefix("金币abc", 3), "金币a");
    EXPECT_EQ(Utf8Prefix("ab", 9), "ab");
    // Truncated and stray bytes count one each and are never read past.
    EXPECT_EQ(CodePointCount(std::string("\xE9\x87", 2)), 2u);
    EXPECT_EQ(CodePointCount(std::string("\x80\xFF", 2)), 2u);
}

TEST(ColorTest, HtmlColoursAndByteLerp)
{
    auto red = ParseHtmlColor("#C7210B");
    ASSERT_TRUE(red);
    EXPECT_EQ(Color32::FromColor(*red), (Color32{0xC7, 0x21, 0x0B, 0xFF}));
    EXPECT_FALSE(ParseHtmlColor("#C7210"));
    EXPECT_FALSE(ParseHtmlColor("#GG0000"));
    // Half of 255 is 127.5, and the byte drops the fraction.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 255}, {255, 255, 255, 255}, 0.5f), (Color32{127, 127, 127, 255}));
}
