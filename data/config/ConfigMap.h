#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace config_detail {

// Lets a text-keyed map be searched with a string_view without building a string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <typename K>
struct MapIndex {
    using type = std::unordered_map<K, size_t>;
};
template <>
struct MapIndex<std::string> {
    using type = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;
};

}  // namespace config_detail

// A map from key to value that enumerates its entries in the order they were added. The
// design tables are listed in the order of the data file, and several screens show them in
// that order, so the id maps must keep it. Entries are only ever added or cleared.
template <typename K, typename V>
class ConfigMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Adds the entry unless the key is present; false when it was (the first entry stays).
    bool insert(K key, V value)
    {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (!added) {
            return false;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // The value of a key, or null when absent.
    template <typename Q>
    const V* find(const Q& key) const
    {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <typename Q>
    V* find(const Q& key)
    {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // The value of a key, or a default value (a null row) when absent.
    template <typename Q>
    V Get(const Q& key) const
    {
        const V* v = find(key);
        return v ? *v : V{};
    }

    // The value of a key that must be there.
    template <typename Q>
    const V& at(const Q& key) const
    {
        const V* v = find(key);
        if (!v) {
            if constexpr (std::is_enum_v<Q>) {
                throw std::out_of_range(fmt::format("no entry for key {}", static_cast<std::underlying_type_t<Q>>(key)));
            } else {
                throw std::out_of_range(fmt::format("no entry for key {}", key));
            }
        }
        return *v;
    }

    template <typename Q>
    bool contains(const Q& key) const
    {
        return index_.find(key) != index_.end();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear()
    {
        entries_.clear();
        index_.clear();
    }
    void reserve(size_t n)
    {
        entries_.reserve(n);
        index_.reserve(n);
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<value_type> entries_;
    typename config_detail::MapIndex<K>::type index_;
};
