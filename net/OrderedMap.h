#pragma once

// The map type of every generated map field: keys unique, entries kept in the order in
// which they were first put (a put on an existing key keeps its place), lookup by key in
// constant time. Screens and rules enumerate the server's maps in that order.
//
//   for (const auto& [key, value] : *player->Cars) { ... }
//   if (const auto* address = player->Cars->Find(carId)) { ... }

#include <cstddef>
#include <utility>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

namespace Orvan {

template <typename K, typename V>
class OrderedMap {
public:
    struct Entry {
        K first;
        mutable V second;  // the key indexes the entry; the value may change in place
    };

private:
    using Container = boost::multi_index_container<
        Entry, boost::multi_index::indexed_by<boost::multi_index::sequenced<>,
                                              boost::multi_index::hashed_unique<boost::multi_index::member<Entry, K, &Entry::first>>>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = Entry;
    using const_iterator = typename Container::template nth_index<0>::type::const_iterator;
    using iterator = const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries)
    {
        for (const auto& [key, value] : entries) {
            Put(key, value);
        }
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.template get<0>().begin(); }
    const_iterator end() const { return entries_.template get<0>().end(); }

    bool Contains(const K& key) const { return ByKey().find(key) != ByKey().end(); }

    // The value under `key`, or null when the key is absent.
    V* Find(const K& key) const
    {
        auto it = ByKey().find(key);
        return it == ByKey().end() ? nullptr : &it->second;
    }

    // Stores `value` under `key`; returns true when the key was already present (its
    // value is replaced and its place kept), false when a new entry was appended.
    bool Put(const K& key, V value)
    {
        auto it = ByKey().find(key);
        if (it != ByKey().end()) {
            it->second = std::move(value);
            return true;
        }
        entries_.template get<0>().push_back(Entry{key, std::move(value)});
        return false;
    }

    // Removes `key`; returns whether it was present.
    bool Remove(const K& key) { return ByKey().erase(key) > 0; }

    void Clear() { entries_.clear(); }

    bool operator==(const OrderedMap& other) const
    {
        if (size() != other.size()) return false;
        auto a = begin();
        auto b = other.begin();
        for (; a != end(); ++a, ++b) {
            if (!(a->first == b->first) || !(a->second == b->second)) return false;
        }
        return true;
    }

private:
    const auto& ByKey() const { return entries_.template get<1>(); }
    auto& ByKey() { return entries_.template get<1>(); }

    Container entries_;
};

}  // namespace Orvan
