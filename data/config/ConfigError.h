#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Why a configuration file was refused: the table, the row (its Id, or "#n" for the n-th
// element of the table when it has no readable Id) and the rule it breaks. Either part of the
// place may be empty when the fault lies higher up (the file itself, a whole table).
class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string table, std::string row, std::string rule);

    const std::string& Table() const { return table_; }
    const std::string& Row() const { return row_; }
    const std::string& Rule() const { return rule_; }

    // A column that names a row of another table names none.
    static ConfigError BrokenLink(std::string table, std::string row, std::string_view column, int32_t value,
                                  std::string_view targetTable);

private:
    std::string table_;
    std::string row_;
    std::string rule_;
};
