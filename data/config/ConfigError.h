#pragma once

#include <stdexcept>
#include <string>

// Why a configuration file was refused: the table, the row (its Id, or "#n" for the n-th
// element of the table when it has no readable Id) and the rule it breaks. Either part of the
// place may be empty when the fault lies higher up (the file itself, a whole table).
class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string table, std::string row, std::string rule);

    const std::string& Table() const { return table_; }
    const std::string& Row() const { return row_; }
    const std::string& Rule() const { return rule_; }

private:
    std::string table_;
    std::string row_;
    std::string rule_;
};
