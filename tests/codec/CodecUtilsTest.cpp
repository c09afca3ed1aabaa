// The codec's primitives: widths, headers and the readers' wire-type rules.

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Hex.h"
#include "net/OrvanCodecUtils.h"

namespace {

using Orvan::CodecException;
using Orvan::OrvanCodecUtils;

// Runs one read and reports whether it was accepted. CodecException alone counts as a refusal, so
// an exception of another type escapes and fails the calling test instead of passing as a refused
// wire type.
template <typename F>
bool Accepts(F read)
{
    try {
        read();
        return true;
    } catch (const CodecException&) {
        return false;
    }
}

TEST(CodecUtils, IntegersTakeTheSmallestSignedWidth)
{
    // An int32Width of 0 marks a value outside int32. The loop then skips the narrow checks, since
    // casting 2147483648 to int32_t would test a different number.
    struct Case {
        int64_t value;
        int32_t int32Width;
        int32_t int64Width;
    };
    // The values sit on both sides of each signed limit: 127 fits one byte and 128 needs two,
    // while -128 still fits one and -129 does not.
    const Case cases[] = {
        {0, 1, 1},         {127, 1, 1},       {-128, 1, 1},       {128, 2, 2},
        {-129, 2, 2},      {32767, 2, 2},     {-32768, 2, 2},     {32768, 4, 4},
        {-32769, 4, 4},    {2147483647, 4, 4}, {-2147483648LL, 4, 4}, {2147483648LL, 0, 8},
        {-2147483649LL, 0, 8},
    };
    for (const auto& c : cases) {
        if (c.int32Width) {
            EXPECT_EQ(OrvanCodecUtils::SizeOfInt32Value(static_cast<int32_t>(c.value)), c.int32Width) << c.value;
            // A field is a two-byte header plus its value, so 128 takes 2 + 2 = 4 bytes.
            EXPECT_EQ(OrvanCodecUtils::SizeOfInt32Field(static_cast<int32_t>(c.value)), 2 + c.int32Width) << c.value;
        }
        EXPECT_EQ(OrvanCodecUtils::SizeOfInt64Value(c.value), c.int64Width) << c.value;
    }
}

TEST(CodecUtils, LengthWidths)
{
    // Lengths follow the signed limits too, so 128 already needs two bytes. The last length, one
    // past the largest int32, needs eight.
    EXPECT_EQ(OrvanCodecUtils::SizeOfLength(0), 1);
    EXPECT_EQ(OrvanCodecUtils::SizeOfLength(127), 1);
    EXPECT_EQ(OrvanCodecUtils::SizeOfLength(128), 2);
    EXPECT_EQ(OrvanCodecUtils::SizeOfLength(32767), 2);
    EXPECT_EQ(OrvanCodecUtils::SizeOfLength(32768), 4);
    EXPECT_EQ(OrvanCodecUtils::SizeOfLength(int64_t{1} << 31), 8);
    // Header, length and text add up: 2 + 1 + 0 = 3, 2 + 2 + 128 = 132 and 2 + 4 + 40000 = 40006.
    EXPECT_EQ(OrvanCodecUtils::SizeOfStringField(""), 3);
    EXPECT_EQ(OrvanCodecUtils::SizeOfStringField(std::string(128, 'x')), 132);
    EXPECT_EQ(OrvanCodecUtils::SizeOfStringField(std::string(40000, 'x')), 40006);
}

TEST(CodecUtils, HeadersHoldThirteenBitsOfFieldNumber)
{
    // The header keeps the wire type in its low three bits and the field number above them, low
    // byte first: 40 * 8 + 4 = 324 = 0x0144, stored as 44 01, then the length 00.
    std::vector<uint8_t> buffer(3);
    EXPECT_EQ(OrvanCodecUtils::WriteFieldHeaderWithLength(buffer.data(), 3, 40, 0), 0);
    EXPECT_EQ(ToHex(buffer), "44 01 00");

    // 31 is the last number whose header fits the low byte and 32 the first to reach the second
    // (32 * 8 = 256). 8191 is the largest that thirteen bits can hold.
    for (int32_t number : {0, 1, 31, 32, 40, 255, 8191}) {
        for (int32_t size : {1, 2, 4, 8}) {
            std::vector<uint8_t> header(2);
            OrvanCodecUtils::WriteFieldHeader(header.data(), 2, number, size);
            // Both outputs start at -1, which no header can yield, so a reader that leaves them
            // unset fails even for field 0 and wire type 0.
            int32_t readNumber = -1;
            int32_t wire = -1;
            EXPECT_EQ(OrvanCodecUtils::ReadFieldHeader(header, 0, readNumber, wire), 2);
            EXPECT_EQ(readNumber, number);
            EXPECT_EQ(wire, size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3);
        }
    }
    std::vector<uint8_t> header(2);
    // Three bytes is not a width that a wire type stands for, and the writer throws rather than
    // rounding it up.
    EXPECT_THROW(OrvanCodecUtils::WriteFieldHeader(header.data(), 2, 1, 3), std::invalid_argument);
}

TEST(CodecUtils, LengthsPickTheirWidth)
{
    struct Case {
        int32_t length;
        const char* header;
    };
    // Field 1 gives 1 * 8 plus wire type 4, 5 or 6, for a length held in one, two or four bytes.
    // The length itself is stored low byte first, so 32768 becomes 00 80 00 00.
    const Case cases[] = {{0, "0C 00 00"}, {127, "0C 00 7F"}, {128, "0D 00 80 00"}, {32767, "0D 00 FF 7F"}, {32768, "0E 00 00 80 00 00"}};
    for (const auto& c : cases) {
        const auto expected = Hex(c.header);
        std::vector<uint8_t> buffer(expected.size());
        // Just the header and the length are written, so the buffer needs no room for the body
        // that the length announces.
        EXPECT_EQ(OrvanCodecUtils::WriteFieldHeaderWithLength(buffer.data(), static_cast<int32_t>(buffer.size()), 1, c.length), 0);
        EXPECT_EQ(ToHex(buffer), c.header);
    }
}

TEST(CodecUtils, IntegersReadBackSignExtended)
{
    // The element type is spelled out because the literals differ in type, and a plain braced list
    // would not deduce one.
    for (int64_t value : std::initializer_list<int64_t>{0, 1, -1, 127, -128, 200, -200, 40000, -40000, 2147483647, -2147483648LL,
                          4294967296LL, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        const int32_t size = OrvanCodecUtils::SizeOfInt64Field(value);
        std::vector<uint8_t> buffer(static_cast<size_t>(size));
        EXPECT_EQ(OrvanCodecUtils::WriteInt64Field(buffer.data(), size, 3, value), 0);
        int32_t number = 0;
        int32_t wire = 0;
        OrvanCodecUtils::ReadFieldHeader(buffer, 0, number, wire);
        int64_t read = 0;
        // The reader returns the bytes it consumed, which leaves out the two header bytes. Sign
        // extension matters here: -200 is stored as 38 FF and must not come back as 65336.
        EXPECT_EQ(OrvanCodecUtils::ReadInt64(buffer, 2, wire, read), size - 2);
        EXPECT_EQ(read, value);
        // Values in int32 range are written in at most four bytes, so the narrow reader takes
        // them. 4294967296 is written in eight, and ReadInt32 throws instead of cutting it down to
        // 0.
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
            int32_t narrow = 0;
            OrvanCodecUtils::ReadInt32(buffer, 2, wire, narrow);
            EXPECT_EQ(narrow, value);
        } else {
            int32_t narrow = 0;
            EXPECT_THROW(OrvanCodecUtils::ReadInt32(buffer, 2, wire, narrow), CodecException);
        }
    }
}

TEST(CodecUtils, ReadersRefuseWireTypesTheyCannotHold)
{
    // Sixteen zero bytes are enough for each fixed width and also read as a length of 0, so a
    // refusal below can come from the wire type alone, not from missing data.
    const std::vector<uint8_t> bytes(16, 0);
    int32_t i32 = 0;
    int64_t i64 = 0;
    float f32 = 0;
    double f64 = 0;
    bool flag = false;
    std::string text;
    for (int32_t wire = 0; wire < 8; ++wire) {
        const bool int32Ok = wire <= 2;
        const bool int64Ok = wire <= 3;
        EXPECT_EQ(int32Ok, Accepts([&] { OrvanCodecUtils::ReadInt32(bytes, 0, wire, i32); })) << wire;
        EXPECT_EQ(int64Ok, Accepts([&] { OrvanCodecUtils::ReadInt64(bytes, 0, wire, i64); })) << wire;
        EXPECT_EQ(wire == 2, Accepts([&] { OrvanCodecUtils::ReadFloat32(bytes, 0, wire, f32); })) << wire;
        EXPECT_EQ(wire == 3, Accepts([&] { OrvanCodecUtils::ReadFloat64(bytes, 0, wire, f64); })) << wire;
        EXPECT_EQ(wire == 0, Accepts([&] { OrvanCodecUtils::ReadBoolean(bytes, 0, wire, flag); })) << wire;
        // Wire type 7 is refused for text as well, although SizeOfLength gives eight bytes for a
        // length beyond int32.
        EXPECT_EQ(wire >= 4 && wire <= 6, Accepts([&] { OrvanCodecUtils::ReadString(bytes, 0, wire, text); })) << wire;
    }
    // Any non-zero byte is true.
    OrvanCodecUtils::ReadBoolean(Hex("02"), 0, 0, flag);
    EXPECT_TRUE(flag);
}

TEST(CodecUtils, SkipSizesFollowTheWireType)
{
    // With a fixed width the skip is that width, whatever the bytes hold. With wire type 4 the
    // first byte is a length: 1 + 5 = 6.
    const auto bytes = Hex("05 00 00 00 00 00 00 00 00");
    EXPECT_EQ(OrvanCodecUtils::ReadSkip(bytes, 0, 0), 1);
    EXPECT_EQ(OrvanCodecUtils::ReadSkip(bytes, 0, 1), 2);
    EXPECT_EQ(OrvanCodecUtils::ReadSkip(bytes, 0, 2), 4);
    EXPECT_EQ(OrvanCodecUtils::ReadSkip(bytes, 0, 3), 8);
    EXPECT_EQ(OrvanCodecUtils::ReadSkip(bytes, 0, 4), 6);
    // Here the length takes two bytes, 05 00, so the skip is 2 + 5 = 7, exactly the size of this
    // buffer.
    EXPECT_EQ(OrvanCodecUtils::ReadSkip(Hex("05 00 00 00 00 00 00"), 0, 5), 7);
    EXPECT_THROW(OrvanCodecUtils::ReadSkip(bytes, 0, 7), CodecException);
}

TEST(CodecUtils, TextIsKeptAsValidUtf8)
{
    struct Case {
        const char* body;
        std::string text;
    };
    const Case cases[] = {
        {"0C 00 03 E4 BD A0", "\xE4\xBD\xA0"},          // a Chinese character stays as it is
        {"0C 00 02 61 FF", "a\xEF\xBF\xBD"},              // a stray byte becomes U+FFFD
        {"0C 00 02 E4 BD", "\xEF\xBF\xBD"},               // a cut-off sequence too
        {"0C 00 02 C0 80", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // an overlong form is no character
        {"0C 00 03 ED A0 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // nor is a surrogate
        {"0C 00 04 F0 9F 9A 97", "\xF0\x9F\x9A\x97"},   // four bytes stay
        // Runs long enough to be checked eight bytes at a time, with the fault after them.
        {"0C 00 0A 61 62 63 64 65 66 67 68 69 FF", "abcdefghi\xEF\xBF\xBD"},
        {"0C 00 0B 61 62 63 64 65 66 67 68 E4 BD A0", "abcdefgh\xE4\xBD\xA0"},
        {"0C 00 0A 61 62 63 64 65 66 67 68 E4 BD", "abcdefgh\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        // The output starts out longer than the decoded texts, so leftover characters or appending
        // would show up in the comparison.
        std::string text = "an older and longer value that the decode replaces";
        const auto bytes = Hex(c.body);
        // Reading starts at offset 2, behind the header, and the 4 is the wire type of a one-byte
        // length.
        OrvanCodecUtils::ReadString(bytes, 2, 4, text);
        EXPECT_EQ(text, c.text) << c.body;
    }
}

}  // namespace
