/*
 * Turns spaced hex text into bytes and back, so that tests can write bodies as readable literals
 * and compare encoded output as text.
 */
#pragma once

// Byte lists written the way the protocol's examples write them: "08 00 01".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Two digits make one byte, and characters that are not hex digits are skipped, wherever they
// stand. A single digit left at the end adds nothing: "0C 1" gives just 0C.
inline std::vector<uint8_t> Hex(std::string_view text)
{
    std::vector<uint8_t> bytes;
    int nibbles = 0;
    uint8_t current = 0;
    for (char c : text) {
        int value = -1;
        if (c >= '0' && c <= '9') value = c - '0';
        if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
        if (value < 0) continue;
        current = static_cast<uint8_t>(current << 4 | value);
        if (++nibbles == 2) {
            bytes.push_back(current);
            nibbles = 0;
            current = 0;
        }
    }
    return bytes;
}

// The bytes of a text, for examples that spell a field's content out.
inline std::vector<uint8_t> Text(std::string_view text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Joins the parts in the order given; an empty part adds nothing.
inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Writes upper-case digits with single spaces between bytes, so an expected literal must have
// exactly that form to compare equal.
inline std::string ToHex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) text.push_back(' ');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}
