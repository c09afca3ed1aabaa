#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace config_detail {

// A quick hash of a text: eight bytes at a time, mixed by multiplication. Ids are short,
// and a load indexes every row of every table.
inline size_t HashText(std::string_view s) noexcept
{
    constexpr uint64_t k1 = 0x87C37B91114253D5ull;
    constexpr uint64_t k2 = 0x4CF5AD432745937Full;
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    const char* p = s.data();
    size_t n = s.size();
    auto mixWord = [&](uint64_t word) {
        word *= k1;
        word = (word << 31) | (word >> 33);
        word *= k2;
        h ^= word;
        h = ((h << 27) | (h >> 37)) * 5 + 0x52DCE729;
    };
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        mixWord(word);
    }
    if (n > 0) {
        // The last one to seven bytes, read in at most three loads rather than byte by byte.
        uint64_t word = 0;
        if (n >= 4) {
            uint32_t low;
            uint32_t high;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + n - 4, 4);
            word = low | (static_cast<uint64_t>(high) << ((n - 4) * 8));
        } else {
            word = static_cast<uint64_t>(static_cast<unsigned char>(p[0])) |
                   static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << ((n / 2) * 8) |
                   static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << ((n - 1) * 8);
        }
        mixWord(word);
    }
    // The final mix spreads every input bit over the low bits the table uses.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<size_t>(h);
}

// What a key is looked up as: a text key as a view of its bytes (so a const char* or a
// string_view finds it without building a string), any other key as itself.
template <typename K>
struct LookupKey {
    using type = const K&;
};
template <>
struct LookupKey<std::string> {
    using type = std::string_view;
};

template <typename K>
size_t HashKey(typename LookupKey<K>::type key) noexcept
{
    if constexpr (std::is_same_v<K, std::string>) {
        return HashText(key);
    } else if constexpr (std::is_enum_v<K>) {
        return static_cast<size_t>((static_cast<uint64_t>(static_cast<std::underlying_type_t<K>>(key)) + 1) *
                                   0x9E3779B97F4A7C15ull >> 17);
    } else {
        static_assert(std::is_integral_v<K>, "config map keys are texts, integers or enums");
        return static_cast<size_t>((static_cast<uint64_t>(key) + 1) * 0x9E3779B97F4A7C15ull >> 17);
    }
}

}  // namespace config_detail

// A map from key to value that enumerates its entries in the order they were added. The
// design tables are listed in the order of the data file, and several screens show them in
// that order, so the id maps must keep it. Entries are only ever added or cleared.
template <typename K, typename V>
class ConfigMap {
    using Lookup = typename config_detail::LookupKey<K>::type;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Adds the entry unless the key is present; false when it was (the first entry stays).
    // The key is hashed once; it is only copied when the entry is added.
    bool insert(Lookup key, V value)
    {
        const size_t hash = config_detail::HashKey<K>(key);
        if (Locate(key, hash) != npos) {
            return false;
        }
        if (TableSizeFor(entries_.size() + 1) > table_.size()) {
            Rehash(TableSizeFor(entries_.size() + 1));
        }
        entries_.emplace_back(K(key), std::move(value));
        Index(entries_.size() - 1, hash);
        return true;
    }

    // The value of a key, or null when absent.
    template <typename Q>
    const V* find(const Q& key) const
    {
        const size_t at = Locate(key);
        return at == npos ? nullptr : &entries_[at].second;
    }
    template <typename Q>
    V* find(const Q& key)
    {
        const size_t at = Locate(key);
        return at == npos ? nullptr : &entries_[at].second;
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
        return Locate(key) != npos;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear()
    {
        entries_.clear();
        table_.clear();
    }
    void reserve(size_t n)
    {
        entries_.reserve(n);
        if (TableSizeFor(n) > table_.size()) {
            Rehash(TableSizeFor(n));
        }
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // The index is an open-addressing table of entry positions plus one (0 is a free
    // cell), at most half full, so a look-up hashes once and compares about one key.
    static size_t TableSizeFor(size_t count)
    {
        size_t size = 8;
        while (size < count * 2) {
            size *= 2;
        }
        return size;
    }

    size_t Locate(Lookup key) const
    {
        return table_.empty() ? npos : Locate(key, config_detail::HashKey<K>(key));
    }

    size_t Locate(Lookup key, size_t hash) const
    {
        if (table_.empty()) {
            return npos;
        }
        const uint64_t tag = Tag(hash);
        const size_t mask = table_.size() - 1;
        for (size_t cell = hash & mask;; cell = (cell + 1) & mask) {
            const uint64_t held = table_[cell];
            if (held == 0) {
                return npos;
            }
            // Only a cell whose hash bits agree is worth comparing the key of.
            if ((held & ~kIndexBits) == tag && Lookup(entries_[(held & kIndexBits) - 1].first) == key) {
                return static_cast<size_t>((held & kIndexBits) - 1);
            }
        }
    }

    void Index(size_t entry) { Index(entry, config_detail::HashKey<K>(entries_[entry].first)); }

    void Index(size_t entry, size_t hash)
    {
        const size_t mask = table_.size() - 1;
        size_t cell = hash & mask;
        while (table_[cell] != 0) {
            cell = (cell + 1) & mask;
        }
        table_[cell] = Tag(hash) | (static_cast<uint64_t>(entry) + 1);
    }

    void Rehash(size_t tableSize)
    {
        table_.assign(tableSize, 0);
        for (size_t i = 0; i < entries_.size(); ++i) {
            Index(i);
        }
    }

    // A cell holds the entry's position plus one in its low half and the high half of the
    // key's hash above it.
    static constexpr uint64_t kIndexBits = 0xFFFFFFFFull;
    static uint64_t Tag(size_t hash) { return static_cast<uint64_t>(hash) & ~kIndexBits; }

    std::vector<value_type> entries_;
    std::vector<uint64_t> table_;
};
