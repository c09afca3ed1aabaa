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

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvan {

// The decode error: malformed or truncated input, or a wire type a field cannot take.
class CodecException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OrvanCodecUtils {
public:
    static constexpr int32_t MaxFieldNumber = 8191;

    // Sizes.
    static int32_t SizeOfLength(int64_t value);
    static int32_t SizeOfInt32Value(int32_t value);
    static int32_t SizeOfInt64Value(int64_t value);
    static int32_t SizeOfInt32Field(int32_t value) { return 2 + SizeOfInt32Value(value); }
    static int32_t SizeOfInt64Field(int64_t value) { return 2 + SizeOfInt64Value(value); }
    static int32_t SizeOfFloat32Field() { return 6; }
    static int32_t SizeOfFloat64Field() { return 10; }
    static int32_t SizeOfBooleanField() { return 3; }
    static int32_t SizeOfStringField(std::string_view value);
    // A length-delimited field holding `length` bytes: header, length, content.
    static int32_t SizeOfBlockField(int32_t length);

    // Writers: each writes just below `pos` and returns the new position.
    static int32_t WriteFieldHeader(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t valueSize);
    static int32_t WriteFieldHeaderWithLength(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t length);
    static int32_t WriteInt32Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t value);
    static int32_t WriteInt64Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int64_t value);
    static int32_t WriteFloat32Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, float value);
    static int32_t WriteFloat64Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, double value);
    static int32_t WriteBooleanField(uint8_t* buffer, int32_t pos, int32_t fieldNumber, bool value);
    static int32_t WriteStringField(uint8_t* buffer, int32_t pos, int32_t fieldNumber, std::string_view value);

    // Readers. `buffer` is the enclosing range; `start` the position of the value.
    static int32_t ReadFieldHeader(std::span<const uint8_t> buffer, int64_t start, int32_t& fieldNumber, int32_t& wire);
    static int32_t ReadInt32(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int32_t& value);
    static int32_t ReadInt64(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int64_t& value);
    static int32_t ReadFloat32(std::span<const uint8_t> buffer, int64_t start, int32_t wire, float& value);
    static int32_t ReadFloat64(std::span<const uint8_t> buffer, int64_t start, int32_t wire, double& value);
    static int32_t ReadBoolean(std::span<const uint8_t> buffer, int64_t start, int32_t wire, bool& value);
    static int32_t ReadString(std::span<const uint8_t> buffer, int64_t start, int32_t wire, std::string& value);
    // The length prefix of a length-delimited value (wire 4 to 6); checks that the block
    // fits in what is left of the range and returns the prefix width.
    static int32_t ReadLength(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int32_t& length);
    // Bytes to skip for a value of an unknown field, length prefix included.
    static int32_t ReadSkip(std::span<const uint8_t> buffer, int64_t start, int32_t wire);

    // Checks that [start, start + length) lies inside `buffer` and returns that range:
    // the entry check of every public Unmarshal.
    static std::span<const uint8_t> CheckedRange(std::span<const uint8_t> buffer, int64_t start, int64_t length);
};

}  // namespace Orvan
