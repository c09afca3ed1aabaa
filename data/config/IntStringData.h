#pragma once

#include <cstdint>
#include <string>

// An id with a text.
struct IntStringData {
    int32_t id = 0;
    std::string str;

    IntStringData() = default;
    IntStringData(int32_t id, std::string str) : id(id), str(std::move(str)) {}
    // The float in its general form ("2.5").
    IntStringData(int32_t id, float value);

    // The text as a number, 0 when it is none.
    float GetFloat() const;
};
