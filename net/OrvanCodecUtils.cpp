#include "net/OrvanCodecUtils.h"

#include <cstring>

#include <fmt/format.h>

namespace Orvan {

namespace {

// Appends `bytes` to `out` as UTF-8, replacing each invalid sequence with U+FFFD, so a
// decoded text is always valid UTF-8 whatever the server sent. Byte by byte: only the part
// of a text after its first invalid sequence comes here.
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

void OrvanCodecUtils::NoWireFor(int32_t valueSize)
{
    throw std::invalid_argument(fmt::format("no wire type for a value of {} bytes", valueSize));
}

void OrvanCodecUtils::Truncated(std::span<const uint8_t> buffer, int64_t start, int64_t count)
{
    throw CodecException(fmt::format("truncated input: {} bytes needed at {} of {}", count, start, buffer.size()));
}

void OrvanCodecUtils::BadWire(const char* what, int32_t wire)
{
    throw CodecException(fmt::format("wire type {} cannot hold {}", wire, what));
}

void OrvanCodecUtils::NegativeLength(int32_t length, int64_t start)
{
    throw CodecException(fmt::format("negative length {} at {}", length, start));
}

size_t OrvanCodecUtils::ValidUtf8Prefix(const uint8_t* bytes, size_t count)
{
    size_t i = 0;
    while (i < count) {
        // Texts are mostly ASCII: eight bytes at a time while no high bit is set.
        if (count - i >= 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const uint8_t lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t need = 0;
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
            return i;
        }
        if (count - i <= need) {
            return i;
        }
        if (bytes[i + 1] < low || bytes[i + 1] > high) {
            return i;
        }
        for (size_t k = 2; k <= need; ++k) {
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) {
                return i;
            }
        }
        i += need + 1;
    }
    return count;
}

void OrvanCodecUtils::AssignUtf8(std::string& out, const uint8_t* bytes, size_t count)
{
    // Validate the run, then copy it at once; only what follows an invalid sequence is
    // rebuilt byte by byte with replacements.
    const size_t valid = ValidUtf8Prefix(bytes, count);
    out.assign(reinterpret_cast<const char*>(bytes), valid);
    if (valid < count) {
        AppendUtf8(out, bytes + valid, count - valid);
    }
}

}  // namespace Orvan
