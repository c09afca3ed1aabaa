#pragma once

// The binary field codec every message, entity and record body is written in.
//
// A field is a two-byte header (field number and wire type) followed by its value:
// fixed-width integers and floats for wire types 0 to 3, and a length-prefixed block
// (1, 2 or 4 length bytes) for wire types 4 to 6. Writers fill a buffer from its end
// towards its start: each one writes just below `pos` and returns the new, lower
// position, so a value always goes down before its header and a block's length is known
// when its header is written. Readers take the buffer cut to the enclosing range (the
// body or the nested block being decoded), the position of the value and the header's
// wire type, and return how many bytes they consumed; they throw `CodecException` for
// any input that does not fit, so a server body can never make the decoder read outside
// its range or loop without advancing.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvan {

// The readers load multi-byte values with plain copies, which are little-endian only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little);

// The decode error: malformed or truncated input, or a wire type a field cannot take.
class CodecException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OrvanCodecUtils {
public:
    static constexpr int32_t MaxFieldNumber = 8191;

    // Sizes.
    static int32_t SizeOfLength(int64_t value)
    {
        if (value < 128) return 1;
        if (value <= 32767) return 2;
        if (value < (int64_t{1} << 31)) return 4;
        return 8;
    }
    static int32_t SizeOfInt32Value(int32_t value)
    {
        if (value >= -128 && value <= 127) return 1;
        if (value >= -32768 && value <= 32767) return 2;
        return 4;
    }
    static int32_t SizeOfInt64Value(int64_t value)
    {
        if (value >= INT32_MIN && value <= INT32_MAX) return SizeOfInt32Value(static_cast<int32_t>(value));
        return 8;
    }
    static int32_t SizeOfInt32Field(int32_t value) { return 2 + SizeOfInt32Value(value); }
    static int32_t SizeOfInt64Field(int64_t value) { return 2 + SizeOfInt64Value(value); }
    static int32_t SizeOfFloat32Field() { return 6; }
    static int32_t SizeOfFloat64Field() { return 10; }
    static int32_t SizeOfBooleanField() { return 3; }
    static int32_t SizeOfStringField(std::string_view value)
    {
        return SizeOfBlockField(static_cast<int32_t>(value.size()));
    }
    // A length-delimited field holding `length` bytes: header, length, content.
    static int32_t SizeOfBlockField(int32_t length) { return 2 + SizeOfLength(length) + length; }

    // Writers: each writes just below `pos` and returns the new position. Inline, as the
    // readers: a message is encoded field by field.
    static int32_t WriteFieldHeader(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t valueSize)
    {
        int32_t wire = 0;
        switch (valueSize) {
        case 1: wire = 0; break;
        case 2: wire = 1; break;
        case 4: wire = 2; break;
        case 8: wire = 3; break;
        default: NoWireFor(valueSize);
        }
        return PutHeader(buffer, pos, fieldNumber, wire);
    }
    static int32_t WriteFieldHeaderWithLength(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t length)
    {
        if (length < 128) {
            buffer[pos - 1] = static_cast<uint8_t>(length);
            return PutHeader(buffer, pos - 1, fieldNumber, 4);
        }
        if (length <= 32767) {
            PutLittleEndian(buffer + pos - 2, static_cast<uint16_t>(length));
            return PutHeader(buffer, pos - 2, fieldNumber, 5);
        }
        PutLittleEndian(buffer + pos - 4, static_cast<uint32_t>(length));
        return PutHeader(buffer, pos - 4, fieldNumber, 6);
    }
    static int32_t WriteInt32Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t value)
    {
        if (value >= -128 && value <= 127) {
            buffer[pos - 1] = static_cast<uint8_t>(value);
            return PutHeader(buffer, pos - 1, fieldNumber, 0);
        }
        if (value >= -32768 && value <= 32767) {
            PutLittleEndian(buffer + pos - 2, static_cast<uint16_t>(value));
            return PutHeader(buffer, pos - 2, fieldNumber, 1);
        }
        PutLittleEndian(buffer + pos - 4, static_cast<uint32_t>(value));
        return PutHeader(buffer, pos - 4, fieldNumber, 2);
    }
    static int32_t WriteInt64Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int64_t value)
    {
        if (value >= INT32_MIN && value <= INT32_MAX) {
            return WriteInt32Field(buffer, pos, fieldNumber, static_cast<int32_t>(value));
        }
        PutLittleEndian(buffer + pos - 8, static_cast<uint64_t>(value));
        return PutHeader(buffer, pos - 8, fieldNumber, 3);
    }
    static int32_t WriteFloat32Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, float value)
    {
        PutLittleEndian(buffer + pos - 4, std::bit_cast<uint32_t>(value));
        return PutHeader(buffer, pos - 4, fieldNumber, 2);
    }
    static int32_t WriteFloat64Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, double value)
    {
        PutLittleEndian(buffer + pos - 8, std::bit_cast<uint64_t>(value));
        return PutHeader(buffer, pos - 8, fieldNumber, 3);
    }
    static int32_t WriteBooleanField(uint8_t* buffer, int32_t pos, int32_t fieldNumber, bool value)
    {
        buffer[pos - 1] = value ? 1 : 0;
        return PutHeader(buffer, pos - 1, fieldNumber, 0);
    }
    static int32_t WriteStringField(uint8_t* buffer, int32_t pos, int32_t fieldNumber, std::string_view value)
    {
        pos -= static_cast<int32_t>(value.size());
        if (!value.empty()) {
            std::memcpy(buffer + pos, value.data(), value.size());
        }
        return WriteFieldHeaderWithLength(buffer, pos, fieldNumber, static_cast<int32_t>(value.size()));
    }

    // Readers. `buffer` is the enclosing range; `start` the position of the value. They run
    // for every decoded field, so they are inline; only the throwing paths are out of line.
    static int32_t ReadFieldHeader(std::span<const uint8_t> buffer, int64_t start, int32_t& fieldNumber, int32_t& wire)
    {
        Require(buffer, start, 2);
        const uint8_t b0 = buffer[static_cast<size_t>(start)];
        const uint8_t b1 = buffer[static_cast<size_t>(start) + 1];
        fieldNumber = (static_cast<int32_t>(b1) << 5) | (b0 >> 3);
        wire = b0 & 7;
        return 2;
    }
    static int32_t ReadInt32(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int32_t& value)
    {
        if (static_cast<uint32_t>(wire) > 2) BadWire("an int32", wire);
        const int32_t width = 1 << wire;
        Require(buffer, start, width);
        value = static_cast<int32_t>(ReadLittleEndian(buffer.data() + start, width));
        return width;
    }
    static int32_t ReadInt64(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int64_t& value)
    {
        if (static_cast<uint32_t>(wire) > 3) BadWire("an int64", wire);
        const int32_t width = 1 << wire;
        Require(buffer, start, width);
        value = ReadLittleEndian(buffer.data() + start, width);
        return width;
    }
    static int32_t ReadFloat32(std::span<const uint8_t> buffer, int64_t start, int32_t wire, float& value)
    {
        if (wire != 2) BadWire("a float32", wire);
        Require(buffer, start, 4);
        value = std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(buffer.data() + start, 4)));
        return 4;
    }
    static int32_t ReadFloat64(std::span<const uint8_t> buffer, int64_t start, int32_t wire, double& value)
    {
        if (wire != 3) BadWire("a float64", wire);
        Require(buffer, start, 8);
        value = std::bit_cast<double>(static_cast<uint64_t>(ReadLittleEndian(buffer.data() + start, 8)));
        return 8;
    }
    static int32_t ReadBoolean(std::span<const uint8_t> buffer, int64_t start, int32_t wire, bool& value)
    {
        if (wire != 0) BadWire("a bool", wire);
        Require(buffer, start, 1);
        value = buffer[static_cast<size_t>(start)] != 0;
        return 1;
    }
    // Replaces `value` with the text, each invalid UTF-8 sequence as U+FFFD.
    static int32_t ReadString(std::span<const uint8_t> buffer, int64_t start, int32_t wire, std::string& value)
    {
        int32_t length = 0;
        const int32_t width = ReadLength(buffer, start, wire, length);
        AssignUtf8(value, buffer.data() + start + width, static_cast<size_t>(length));
        return width + length;
    }
    // The raw bytes of a text when they are valid UTF-8 (so they equal what ReadString would
    // give); false, with `used` still set, when ReadString would have to replace some. Lets a
    // decoder look a key up before it builds a string.
    static bool ReadValidUtf8(std::span<const uint8_t> buffer, int64_t start, int32_t wire, std::string_view& text,
                              int32_t& used)
    {
        int32_t length = 0;
        const int32_t width = ReadLength(buffer, start, wire, length);
        const auto* bytes = buffer.data() + start + width;
        used = width + length;
        text = std::string_view(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
        return ValidUtf8Prefix(bytes, static_cast<size_t>(length)) == static_cast<size_t>(length);
    }
    // The length prefix of a length-delimited value (wire 4 to 6); checks that the block
    // fits in what is left of the range and returns the prefix width.
    static int32_t ReadLength(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int32_t& length)
    {
        if ((wire & 4) == 0) BadWire("a length-delimited value", wire);
        const int32_t width = ReadInt32(buffer, start, wire & 3, length);
        if (length < 0) NegativeLength(length, start);
        Require(buffer, start + width, length);
        return width;
    }
    // Bytes to skip for a value of an unknown field, length prefix included.
    static int32_t ReadSkip(std::span<const uint8_t> buffer, int64_t start, int32_t wire)
    {
        if (wire < 4) {
            const int32_t width = 1 << wire;
            Require(buffer, start, width);
            return width;
        }
        int32_t length = 0;
        const int32_t width = ReadLength(buffer, start, wire, length);
        return width + length;
    }

    // Checks that [start, start + length) lies inside `buffer` and returns that range:
    // the entry check of every public Unmarshal.
    static std::span<const uint8_t> CheckedRange(std::span<const uint8_t> buffer, int64_t start, int64_t length)
    {
        Require(buffer, start, length);
        return buffer.subspan(static_cast<size_t>(start), static_cast<size_t>(length));
    }

    // How many leading bytes of `bytes` are well-formed UTF-8 (all of them when valid).
    static size_t ValidUtf8Prefix(const uint8_t* bytes, size_t count);
    // Replaces `out` with `bytes` as UTF-8, each invalid sequence replaced by U+FFFD.
    static void AssignUtf8(std::string& out, const uint8_t* bytes, size_t count);

private:
    // The two header bytes just below `pos`: the low five bits of the field number with the
    // wire type, then the rest of the number.
    static int32_t PutHeader(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t wire)
    {
        buffer[pos - 2] = static_cast<uint8_t>((fieldNumber << 3) | wire);
        buffer[pos - 1] = static_cast<uint8_t>(fieldNumber >> 5);
        return pos - 2;
    }
    template <typename U>
    static void PutLittleEndian(uint8_t* at, U value)
    {
        std::memcpy(at, &value, sizeof value);
    }
    static void Require(std::span<const uint8_t> buffer, int64_t start, int64_t count)
    {
        const int64_t size = static_cast<int64_t>(buffer.size());
        if (start < 0 || count < 0 || start > size || count > size - start) [[unlikely]] {
            Truncated(buffer, start, count);
        }
    }
    // Sign-extended little-endian integer of 1, 2, 4 or 8 bytes.
    static int64_t ReadLittleEndian(const uint8_t* at, int32_t width)
    {
        switch (width) {
        case 1: return static_cast<int8_t>(at[0]);
        case 2: {
            uint16_t v;
            std::memcpy(&v, at, 2);
            return static_cast<int16_t>(v);
        }
        case 4: {
            uint32_t v;
            std::memcpy(&v, at, 4);
            return static_cast<int32_t>(v);
        }
        default: {
            uint64_t v;
            std::memcpy(&v, at, 8);
            return static_cast<int64_t>(v);
        }
        }
    }
    [[noreturn]] static void NoWireFor(int32_t valueSize);
    [[noreturn]] static void Truncated(std::span<const uint8_t> buffer, int64_t start, int64_t count);
    [[noreturn]] static void BadWire(const char* what, int32_t wire);
    [[noreturn]] static void NegativeLength(int32_t length, int64_t start);
};

}  // namespace Orvan
