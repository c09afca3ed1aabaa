/*
 * Turns the place and rule of a refused configuration into one exception text, naming as much of
 * the place as is given; BrokenLink words the rule for a reference that finds no row.
 */
#include "data/config/ConfigError.h"

#include <fmt/format.h>

namespace {

std::string Describe(const std::string& table, const std::string& row, const std::string& rule)
{
    if (table.empty()) {
        return fmt::format("configuration file: {}", rule);
    }
    if (row.empty()) {
        return fmt::format("configuration table {}: {}", table, rule);
    }
    return fmt::format("configuration table {}, row {}: {}", table, row, rule);
}

}  // namespace

ConfigError ConfigError::BrokenLink(std::string table, std::string row, std::string_view column, int32_t value,
                                    std::string_view targetTable)
{
    return ConfigError(std::move(table), std::move(row), fmt::format("{} {} names no {} row", column, value, targetTable));
}

// The base is initialised before the members, so Describe reads all three strings before they are
// moved from.
ConfigError::ConfigError(std::string table, std::string row, std::string rule)
    : std::runtime_error(Describe(table, row, rule)), table_(std::move(table)), row_(std::move(row)),
      rule_(std::move(rule))
{
}
