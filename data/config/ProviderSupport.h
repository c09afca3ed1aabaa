#pragma once

// Shapes shared by the configuration providers: each is a lazily created single instance that
// holds rows of one table by id, in the order of the data file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigMap.h"

template <typename Row>
using IdMap = ConfigMap<int32_t, std::shared_ptr<Row>>;

template <typename Row>
using RowList = std::vector<std::shared_ptr<Row>>;

// The provider in `slot`, created empty on first use.
template <typename Provider>
Provider& ProviderInstance(std::unique_ptr<Provider>& slot)
{
    if (!slot) {
        slot = std::make_unique<Provider>();
    }
    return *slot;
}

// Every row of a map, in table order, as a new list.
template <typename Row>
RowList<Row> AllRows(const IdMap<Row>& map)
{
    RowList<Row> rows;
    rows.reserve(map.size());
    for (const auto& entry : map) {
        rows.push_back(entry.second);
    }
    return rows;
}

// The display name of a row, or the empty text without one.
template <typename Row>
std::string NameOrEmpty(const std::shared_ptr<Row>& row)
{
    return row ? row->GetName() : std::string();
}

// Appends `value` to the list of `key`, creating the list for a new key.
template <typename K, typename V>
void AppendToList(ConfigMap<K, std::vector<V>>& lists, const K& key, V value)
{
    auto* list = lists.find(key);
    if (!list) {
        lists.insert(key, {});
        list = lists.find(key);
    }
    list->push_back(std::move(value));
}

// Adds `value` to a list unless it is already there.
template <typename V>
void AddOnce(std::vector<V>& list, const V& value)
{
    for (const auto& v : list) {
        if (v == value) {
            return;
        }
    }
    list.push_back(value);
}

template <typename V>
bool ListContains(const std::vector<V>& list, const V& value)
{
    for (const auto& v : list) {
        if (v == value) {
            return true;
        }
    }
    return false;
}
