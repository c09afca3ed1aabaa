#pragma once

// The JSON side of the configuration layer: the readers the generated row mappings call,
// and the table steps of StaticConfig. Every fault throws a ConfigError that names the table,
// the row and the rule.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigError.h"
#include "data/config/ConfigMap.h"

namespace ConfigJson {

// Where a value is read: the table and the row label of the errors.
struct RowPlace {
    std::string_view table;
    std::string row;
};

// Reads the property `name` of a row object into a field. An absent property leaves the field
// at its default; so does null for text and list fields. Anything else of the wrong kind, an
// int that is not whole or does not fit 32 bits, or a number outside the float range fails.
void ReadField(const nlohmann::json& row, const char* name, int32_t& out, const RowPlace& at);
void ReadField(const nlohmann::json& row, const char* name, float& out, const RowPlace& at);
void ReadField(const nlohmann::json& row, const char* name, std::string& out, const RowPlace& at);
void ReadField(const nlohmann::json& row, const char* name, std::vector<int32_t>& out, const RowPlace& at);
void ReadField(const nlohmann::json& row, const char* name, std::vector<float>& out, const RowPlace& at);

// The label of the index-th row of a table in errors: its Id when it has a readable one of the
// table's key kind, else "#index".
std::string RowLabel(const nlohmann::json& row, size_t index, bool textKey);

inline std::string KeyText(int32_t key) { return std::to_string(key); }
inline const std::string& KeyText(const std::string& key) { return key; }

// A float as the JSON number of its shortest text, so that 0.1f is written as 0.1.
nlohmann::json FloatJson(float value);
nlohmann::json FloatJson(const std::vector<float>& values);

// The whole file: one JSON object.
nlohmann::json ParseRoot(std::string_view text);

// The table `name` of the file: a JSON array whose elements are row objects or null (null
// elements are kept, for link to refuse).
template <typename Row>
void ReadTable(const nlohmann::json& root, const char* name, bool textKey, std::vector<std::shared_ptr<Row>>& out)
{
    const auto it = root.find(name);
    if (it == root.end() || it->is_null()) {
        throw ConfigError(name, "", "missing table");
    }
    if (!it->is_array()) {
        throw ConfigError(name, "", std::string("not an array but ") + it->type_name());
    }
    out.clear();
    out.reserve(it->size());
    size_t index = 0;
    for (const auto& element : *it) {
        if (element.is_null()) {
            out.push_back(nullptr);
        } else if (!element.is_object()) {
            throw ConfigError(name, "#" + std::to_string(index),
                              std::string("row is not an object but ") + element.type_name());
        } else {
            auto row = std::make_shared<Row>();
            ReadConfigRow(element, *row, RowPlace{name, RowLabel(element, index, textKey)});
            out.push_back(std::move(row));
        }
        ++index;
    }
}

// The single object `name` of the file.
template <typename Record>
void ReadObject(const nlohmann::json& root, const char* name, std::shared_ptr<Record>& out)
{
    const auto it = root.find(name);
    if (it == root.end() || it->is_null()) {
        throw ConfigError(name, "", "missing object");
    }
    if (!it->is_object()) {
        throw ConfigError(name, "", std::string("not an object but ") + it->type_name());
    }
    auto record = std::make_shared<Record>();
    ReadConfigRow(*it, *record, RowPlace{name, ""});
    out = std::move(record);
}

// The id map of a table, in row order; a null row or a repeated Id fails.
template <typename Key, typename Row>
ConfigMap<Key, std::shared_ptr<Row>> BuildMap(const char* table, const std::vector<std::shared_ptr<Row>>& rows)
{
    ConfigMap<Key, std::shared_ptr<Row>> map;
    map.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row) {
            throw ConfigError(table, "#" + std::to_string(i), "missing row (null)");
        }
        if (!map.insert(row->Id, row)) {
            throw ConfigError(table, KeyText(row->Id), "duplicate Id");
        }
    }
    return map;
}

// A column that names a row of another table must name an existing one.
template <typename Row, typename Target>
void CheckLink(const char* table, const ConfigMap<int32_t, std::shared_ptr<Row>>& rows, const char* column,
               int32_t Row::*field, const char* targetTable, const ConfigMap<int32_t, std::shared_ptr<Target>>& targets)
{
    for (const auto& [id, row] : rows) {
        const int32_t value = (*row).*field;
        if (!targets.contains(value)) {
            throw ConfigError::BrokenLink(table, KeyText(id), column, value, targetTable);
        }
    }
}

}  // namespace ConfigJson
