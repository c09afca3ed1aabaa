#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

struct Buff;

// The strength of a buff at a level: a whole number or a number with two decimals, as the
// buff's ValueType says.
using BuffValue = std::variant<int32_t, float>;

// A buff id with its level, bound to its Buff row (null when the id has none).
struct BuffInfo {
    int32_t Id = 0;
    int32_t Lv = 0;
    std::shared_ptr<Buff> Data;

    // Stores both and binds Data through BuffDataProvider.
    BuffInfo(int32_t id, int32_t lv);

    // The row's name, its description with {0} = GetValue, and its icon; each empty without a row.
    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetIcon() const;
    // Value[Lv - 1] (0 outside the list) as an int for "int32", rounded to two decimals for
    // "float", and the int 0 for any other value type or without a row.
    BuffValue GetValue() const;
};

// A buff value as the description shows it: an int without decimals, a float in its general form.
std::string BuffValueText(const BuffValue& value);
