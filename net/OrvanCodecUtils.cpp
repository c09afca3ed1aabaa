#include "net/OrvanCodecUtils.h"

#include <bit>
#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace Orvan {

namespace {

void WriteLittleEndian(uint8_t* at, uint64_t value, int32_t width)
{
    for (int32_t i = 0; i < width; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Sign-extended little-endian integer of 1, 2, 4 or 8 bytes.
int64_t ReadLittleEndian(const uint8_t* at, int32_t width)
{
    uint64_t value = 0;
    for (int32_t i = 0; i < width; ++i) {
        value |= static_cast<uint64_t>(at[i]) << (8 * i);
    }
    if (width < 8) {
        const uint64_t sign = uint64_t{1} << (8 * width - 1);
        value = (value ^ sign) - sign;
    }
    return static_cast<int64_t>(value);
}

void Require(std::span<const uint8_t> buffer, int64_t start, int64_t count)
{
    const int64_t size = static_cast<int64_t>(buffer.size());
    if (start < 0 || count < 0 || start > size || count > size - start) {
        throw CodecException(fmt::format("truncated input: {} bytes needed at {} of {}", count, start, size));
    }
}

[[noreturn]] void BadWire(const char* what, int32_t wire)
{
    throw CodecException(fmt::format("wire type {} cannot hold {}", wire, what));
}

// Appends `bytes` to `out` as UTF-8, replacing each invalid sequence with U+FFFD, so a
// decoded text is always valid UTF-8 whatever the server sent.
void AppendUtf8(std::string& out, const uint8_t* bytes, size_t count)
{
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    size_t i = 0;
    while (i < count) {
        const uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        int32_t need = 0;
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            need = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            need = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            need = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.append(replacement, 3);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool valid = true;
        for (int32_t k = 0; k < need; ++k, ++j) {
            const uint8_t lo = k == 0 ? low : 0x80;
            const uint8_t hi = k == 0 ? high : 0xBF;
            if (j >= count || bytes[j] < lo || bytes[j] > hi) {
                valid = false;
                break;
            }
        }
        if (valid) {
            out.append(reinterpret_cast<const char*>(bytes + i), j - i);
        } else {
            out.append(replacement, 3);
        }
        i = j;
    }
}

}  // namespace

int32_t OrvanCodecUtils::SizeOfLength(int64_t value)
{
    if (value < 128) return 1;
    if (value <= 32767) return 2;
    if (value < (int64_t{1} << 31)) return 4;
    return 8;
}

int32_t OrvanCodecUtils::SizeOfInt32Value(int32_t value)
{
    if (value >= -128 && value <= 127) return 1;
    if (value >= -32768 && value <= 32767) return 2;
    return 4;
}

int32_t OrvanCodecUtils::SizeOfInt64Value(int64_t value)
{
    if (value >= -128 && value <= 127) return 1;
    if (value >= -32768 && value <= 32767) return 2;
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) return 4;
    return 8;
}

int32_t OrvanCodecUtils::SizeOfStringField(std::string_view value)
{
    return SizeOfBlockField(static_cast<int32_t>(value.size()));
}

int32_t OrvanCodecUtils::SizeOfBlockField(int32_t length)
{
    return 2 + SizeOfLength(length) + length;
}

int32_t OrvanCodecUtils::WriteFieldHeader(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t valueSize)
{
    int32_t wire = 0;
    switch (valueSize) {
    case 1: wire = 0; break;
    case 2: wire = 1; break;
    case 4: wire = 2; break;
    case 8: wire = 3; break;
    default: throw std::invalid_argument(fmt::format("no wire type for a value of {} bytes", valueSize));
    }
    buffer[pos - 2] = static_cast<uint8_t>((fieldNumber << 3) | wire);
    buffer[pos - 1] = static_cast<uint8_t>(fieldNumber >> 5);
    return pos - 2;
}

int32_t OrvanCodecUtils::WriteFieldHeaderWithLength(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t length)
{
    int32_t width = 4;
    int32_t wire = 6;
    if (length < 128) {
        width = 1;
        wire = 4;
    } else if (length <= 32767) {
        width = 2;
        wire = 5;
    }
    pos -= width;
    WriteLittleEndian(buffer + pos, static_cast<uint32_t>(length), width);
    buffer[pos - 2] = static_cast<uint8_t>((fieldNumber << 3) | wire);
    buffer[pos - 1] = static_cast<uint8_t>(fieldNumber >> 5);
    return pos - 2;
}

int32_t OrvanCodecUtils::WriteInt32Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int32_t value)
{
    const int32_t width = SizeOfInt32Value(value);
    pos -= width;
    WriteLittleEndian(buffer + pos, static_cast<uint32_t>(value), width);
    return WriteFieldHeader(buffer, pos, fieldNumber, width);
}

int32_t OrvanCodecUtils::WriteInt64Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, int64_t value)
{
    const int32_t width = SizeOfInt64Value(value);
    pos -= width;
    WriteLittleEndian(buffer + pos, static_cast<uint64_t>(value), width);
    return WriteFieldHeader(buffer, pos, fieldNumber, width);
}

int32_t OrvanCodecUtils::WriteFloat32Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, float value)
{
    pos -= 4;
    WriteLittleEndian(buffer + pos, std::bit_cast<uint32_t>(value), 4);
    return WriteFieldHeader(buffer, pos, fieldNumber, 4);
}

int32_t OrvanCodecUtils::WriteFloat64Field(uint8_t* buffer, int32_t pos, int32_t fieldNumber, double value)
{
    pos -= 8;
    WriteLittleEndian(buffer + pos, std::bit_cast<uint64_t>(value), 8);
    return WriteFieldHeader(buffer, pos, fieldNumber, 8);
}

int32_t OrvanCodecUtils::WriteBooleanField(uint8_t* buffer, int32_t pos, int32_t fieldNumber, bool value)
{
    pos -= 1;
    buffer[pos] = value ? 1 : 0;
    return WriteFieldHeader(buffer, pos, fieldNumber, 1);
}

int32_t OrvanCodecUtils::WriteStringField(uint8_t* buffer, int32_t pos, int32_t fieldNumber, std::string_view value)
{
    pos -= static_cast<int32_t>(value.size());
    if (!value.empty()) {
        std::memcpy(buffer + pos, value.data(), value.size());
    }
    return WriteFieldHeaderWithLength(buffer, pos, fieldNumber, static_cast<int32_t>(value.size()));
}

int32_t OrvanCodecUtils::ReadFieldHeader(std::span<const uint8_t> buffer, int64_t start, int32_t& fieldNumber, int32_t& wire)
{
    Require(buffer, start, 2);
    const uint8_t b0 = buffer[start];
    const uint8_t b1 = buffer[start + 1];
    fieldNumber = (static_cast<int32_t>(b1) << 5) | (b0 >> 3);
    wire = b0 & 7;
    return 2;
}

int32_t OrvanCodecUtils::ReadInt32(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int32_t& value)
{
    static constexpr int32_t widths[] = {1, 2, 4};
    if (wire < 0 || wire > 2) BadWire("an int32", wire);
    const int32_t width = widths[wire];
    Require(buffer, start, width);
    value = static_cast<int32_t>(ReadLittleEndian(buffer.data() + start, width));
    return width;
}

int32_t OrvanCodecUtils::ReadInt64(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int64_t& value)
{
    static constexpr int32_t widths[] = {1, 2, 4, 8};
    if (wire < 0 || wire > 3) BadWire("an int64", wire);
    const int32_t width = widths[wire];
    Require(buffer, start, width);
    value = ReadLittleEndian(buffer.data() + start, width);
    return width;
}

int32_t OrvanCodecUtils::ReadFloat32(std::span<const uint8_t> buffer, int64_t start, int32_t wire, float& value)
{
    if (wire != 2) BadWire("a float32", wire);
    Require(buffer, start, 4);
    value = std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(buffer.data() + start, 4)));
    return 4;
}

int32_t OrvanCodecUtils::ReadFloat64(std::span<const uint8_t> buffer, int64_t start, int32_t wire, double& value)
{
    if (wire != 3) BadWire("a float64", wire);
    Require(buffer, start, 8);
    value = std::bit_cast<double>(static_cast<uint64_t>(ReadLittleEndian(buffer.data() + start, 8)));
    return 8;
}

int32_t OrvanCodecUtils::ReadBoolean(std::span<const uint8_t> buffer, int64_t start, int32_t wire, bool& value)
{
    if (wire != 0) BadWire("a bool", wire);
    Require(buffer, start, 1);
    value = buffer[start] != 0;
    return 1;
}

int32_t OrvanCodecUtils::ReadLength(std::span<const uint8_t> buffer, int64_t start, int32_t wire, int32_t& length)
{
    if ((wire & 4) == 0) BadWire("a length-delimited value", wire);
    const int32_t width = ReadInt32(buffer, start, wire & 3, length);
    if (length < 0) {
        throw CodecException(fmt::format("negative length {} at {}", length, start));
    }
    Require(buffer, start + width, length);
    return width;
}

int32_t OrvanCodecUtils::ReadString(std::span<const uint8_t> buffer, int64_t start, int32_t wire, std::string& value)
{
    int32_t length = 0;
    const int32_t width = ReadLength(buffer, start, wire, length);
    value.clear();
    AppendUtf8(value, buffer.data() + start + width, static_cast<size_t>(length));
    return width + length;
}

int32_t OrvanCodecUtils::ReadSkip(std::span<const uint8_t> buffer, int64_t start, int32_t wire)
{
    switch (wire) {
    case 0: Require(buffer, start, 1); return 1;
    case 1: Require(buffer, start, 2); return 2;
    case 2: Require(buffer, start, 4); return 4;
    case 3: Require(buffer, start, 8); return 8;
    default: {
        int32_t length = 0;
        const int32_t width = ReadLength(buffer, start, wire, length);
        return width + length;
    }
    }
}

std::span<const uint8_t> OrvanCodecUtils::CheckedRange(std::span<const uint8_t> buffer, int64_t start, int64_t length)
{
    Require(buffer, start, length);
    return buffer.subspan(static_cast<size_t>(start), static_cast<size_t>(length));
}

}  // namespace Orvan
