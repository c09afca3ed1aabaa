#pragma once

// The map type of every generated map field: keys unique, entries kept in the order in
// which they were first put (a put on an existing key keeps its place), lookup by key in
// constant time. Screens and rules enumerate the server's maps in that order.
//
//   for (const auto& [key, value] : *player->Cars) { ... }
//   if (const auto* address = player->Cars->Find(carId)) { ... }
//
// The entries live in order in a few chunks that never move and a flat open-addressing table
// indexes them, so a decoded map costs a few allocations rather than one node per entry. A removed entry
// leaves a hole that iteration skips; the holes are squeezed out on a later insert once
// they outnumber the entries. References to entries stay valid while other keys are put or
// removed, except across the insert that squeezes the holes out.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvan {

namespace detail {

// Text keys hash as a whole, eight bytes at a time, and can be looked up by a view of the
// bytes, so a decoder finds an existing entry without building the key's string; integer
// keys are mixed so that ids with a common stride still spread over the table.
inline size_t HashTextKey(std::string_view s) noexcept
{
    constexpr uint64_t k1 = 0x87C37B91114253D5ull;
    constexpr uint64_t k2 = 0x4CF5AD432745937Full;
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    const char* p = s.data();
    size_t n = s.size();
    while (n > 0) {
        uint64_t word = 0;
        const size_t take = n < 8 ? n : 8;
        std::memcpy(&word, p, take);
        p += take;
        n -= take;
        word *= k1;
        word = (word << 31) | (word >> 33);
        word *= k2;
        h ^= word;
        h = ((h << 27) | (h >> 37)) * 5 + 0x52DCE729;
    }
    // The final mix spreads every input bit over the low bits the table uses.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<size_t>(h);
}

template <typename K>
struct OrderedMapHash {
    size_t operator()(const K& key) const noexcept
    {
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            return static_cast<size_t>((static_cast<uint64_t>(key) + 1) * 0x9E3779B97F4A7C15ull >> 20);
        } else {
            return std::hash<K>()(key);
        }
    }
};
template <>
struct OrderedMapHash<std::string> {
    size_t operator()(std::string_view key) const noexcept { return HashTextKey(key); }
};

// The entries of a map in order, in chunks that never move, so references to entries stay
// valid as entries are appended. The first chunk holds what the map was reserved for (a
// decoded map knows its count), each further chunk twice the one before.
template <typename T>
class ChunkedStore {
public:
    ChunkedStore() = default;
    ChunkedStore(const ChunkedStore& other)
    {
        reserve(other.size_);
        for (size_t i = 0; i < other.size_; ++i) {
            push_back(T(other[i]));
        }
    }
    ChunkedStore(ChunkedStore&& other) noexcept { Take(other); }
    ChunkedStore& operator=(const ChunkedStore& other)
    {
        if (this != &other) {
            ChunkedStore copy(other);
            Take(copy);
        }
        return *this;
    }
    ChunkedStore& operator=(ChunkedStore&& other) noexcept
    {
        if (this != &other) {
            Take(other);
        }
        return *this;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return At(i); }
    const T& operator[](size_t i) const { return const_cast<ChunkedStore*>(this)->At(i); }
    T& back() { return At(size_ - 1); }

    // Sizes the first chunk; only while nothing is stored.
    void reserve(size_t count)
    {
        if (chunks_.empty()) {
            firstShift_ = 3;
            while ((size_t{1} << firstShift_) < count) {
                ++firstShift_;
            }
        }
    }

    void push_back(T&& value)
    {
        if (size_ == capacity_) {
            const size_t chunk = size_t{1} << (firstShift_ + chunks_.size());
            chunks_.push_back(std::unique_ptr<T[]>(new T[chunk]));
            capacity_ += chunk;
        }
        At(size_) = std::move(value);
        ++size_;
    }

    void clear()
    {
        chunks_.clear();
        size_ = 0;
        capacity_ = 0;
        firstShift_ = 3;
    }

private:
    void Take(ChunkedStore& other) noexcept
    {
        chunks_ = std::move(other.chunks_);
        size_ = other.size_;
        capacity_ = other.capacity_;
        firstShift_ = other.firstShift_;
        other.chunks_.clear();
        other.size_ = 0;
        other.capacity_ = 0;
        other.firstShift_ = 3;
    }

    // Chunk c holds positions [B * (2^c - 1), B * (2^(c+1) - 1)) for a first chunk of B.
    T& At(size_t i)
    {
        const size_t scaled = (i >> firstShift_) + 1;
        const size_t chunk = static_cast<size_t>(std::bit_width(scaled)) - 1;
        const size_t first = ((size_t{1} << chunk) - 1) << firstShift_;
        return chunks_[chunk][i - first];
    }

    std::vector<std::unique_ptr<T[]>> chunks_;
    size_t size_ = 0;
    size_t capacity_ = 0;
    unsigned firstShift_ = 3;
};

}  // namespace detail

template <typename K, typename V>
class OrderedMap {
public:
    struct Entry {
        K first;
        mutable V second;  // the key indexes the entry; the value may change in place
    };

private:
    struct Slot {
        Entry entry;
        size_t hash = 0;  // of the key, kept for rehashing and a quick compare
        bool live = true;
    };

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = Entry;

    // Walks the live entries in order. It holds a position, not a pointer, so it stays
    // valid while entries are appended.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;
        reference operator*() const { return (*slots_)[index_].entry; }
        pointer operator->() const { return &(*slots_)[index_].entry; }
        const_iterator& operator++()
        {
            ++index_;
            Skip();
            return *this;
        }
        const_iterator operator++(int)
        {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const
        {
            return AtEnd() == other.AtEnd() && (AtEnd() || index_ == other.index_);
        }

    private:
        friend class OrderedMap;
        const_iterator(const detail::ChunkedStore<Slot>* slots, size_t index) : slots_(slots), index_(index) { Skip(); }
        bool AtEnd() const { return !slots_ || index_ >= slots_->size(); }
        void Skip()
        {
            while (slots_ && index_ < slots_->size() && !(*slots_)[index_].live) {
                ++index_;
            }
        }
        const detail::ChunkedStore<Slot>* slots_ = nullptr;
        size_t index_ = 0;
    };
    using iterator = const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(const OrderedMap&) = default;
    // A moved-from map is empty (its count of holes goes with its entries).
    OrderedMap(OrderedMap&& other) noexcept
        : slots_(std::move(other.slots_)), table_(std::move(other.table_)), holes_(std::exchange(other.holes_, 0))
    {
        other.table_.clear();
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept
    {
        if (this != &other) {
            slots_ = std::move(other.slots_);
            table_ = std::move(other.table_);
            other.table_.clear();
            holes_ = std::exchange(other.holes_, 0);
        }
        return *this;
    }
    OrderedMap(std::initializer_list<std::pair<K, V>> entries)
    {
        for (const auto& [key, value] : entries) {
            Put(key, value);
        }
    }

    size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    bool Contains(const K& key) const { return Locate(key, HashOf(key)) != npos; }

    // The value under `key`, or null when the key is absent.
    V* Find(const K& key) const
    {
        const size_t at = Locate(key, HashOf(key));
        return at == npos ? nullptr : &slots_[at].entry.second;
    }

    // The entry of a key given as anything that hashes and compares like it (a text key as
    // a string_view), or null.
    template <typename Q>
    const Entry* FindEntry(const Q& key) const
    {
        return FindEntry(key, HashOf(key));
    }
    // The same with the key's hash given (HashOf), for a caller that may append the key next.
    template <typename Q>
    const Entry* FindEntry(const Q& key, size_t hash) const
    {
        const size_t at = Locate(key, hash);
        return at == npos ? nullptr : &slots_[at].entry;
    }
    template <typename Q>
    static size_t HashOf(const Q& key)
    {
        return detail::OrderedMapHash<K>()(key);
    }

    // Appends a key that FindEntry(key, hash) has just reported absent; returns its entry.
    const Entry& PutAbsent(K key, V value, size_t hash)
    {
        Append(std::move(key), std::move(value), hash);
        return slots_.back().entry;
    }

    // Stores `value` under `key`; returns true when the key was already present (its
    // value is replaced and its place kept), false when a new entry was appended.
    bool Put(const K& key, V value)
    {
        const size_t hash = HashOf(key);
        if (const size_t at = Locate(key, hash); at != npos) {
            slots_[at].entry.second = std::move(value);
            return true;
        }
        Append(key, std::move(value), hash);
        return false;
    }

    // Removes `key`; returns whether it was present.
    bool Remove(const K& key)
    {
        const size_t at = Locate(key, HashOf(key));
        if (at == npos) {
            return false;
        }
        Slot& slot = slots_[at];
        slot.live = false;
        slot.entry = Entry{};  // releases the value now, as an erase would
        ++holes_;
        if (holes_ == slots_.size()) {
            Clear();  // nothing left to keep in order
        }
        return true;
    }

    void Clear()
    {
        slots_.clear();
        table_.clear();
        holes_ = 0;
    }

    // Makes room for `count` entries at once, so a map filled from a known count (a decoded
    // block) hashes into its final table instead of growing step by step.
    void Reserve(size_t count)
    {
        slots_.reserve(count);
        if (TableSizeFor(count) > table_.size()) {
            Rehash(TableSizeFor(count));
        }
    }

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
    static constexpr size_t npos = static_cast<size_t>(-1);
    static constexpr uint32_t kEmpty = 0;  // table cells hold slot index + 1

    // A table at most half full.
    static size_t TableSizeFor(size_t count)
    {
        size_t size = 8;
        while (size < count * 2) {
            size *= 2;
        }
        return size;
    }

    template <typename Q>
    size_t Locate(const Q& key, size_t hash) const
    {
        if (table_.empty()) {
            return npos;
        }
        const size_t mask = table_.size() - 1;
        for (size_t cell = hash & mask;; cell = (cell + 1) & mask) {
            const uint32_t held = table_[cell];
            if (held == kEmpty) {
                return npos;
            }
            const Slot& slot = slots_[held - 1];
            // A removed entry's cell stays in the chain, so the probe goes past it.
            if (slot.hash == hash && slot.live && slot.entry.first == key) {
                return held - 1;
            }
        }
    }

    void Append(K key, V value, size_t hash)
    {
        if (holes_ > 8 && holes_ > size()) {
            Squeeze();
        }
        if (TableSizeFor(slots_.size() + 1) > table_.size()) {
            Rehash(TableSizeFor(slots_.size() + 1));
        }
        slots_.push_back(Slot{Entry{std::move(key), std::move(value)}, hash, true});
        Index(slots_.size() - 1);
    }

    void Index(size_t slot)
    {
        const size_t mask = table_.size() - 1;
        size_t cell = slots_[slot].hash & mask;
        while (table_[cell] != kEmpty) {
            cell = (cell + 1) & mask;
        }
        table_[cell] = static_cast<uint32_t>(slot + 1);
    }

    void Rehash(size_t tableSize)
    {
        table_.assign(tableSize, kEmpty);
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].live) {
                Index(i);
            }
        }
    }

    // Drops the holes, keeping the order of the live entries.
    void Squeeze()
    {
        detail::ChunkedStore<Slot> kept;
        kept.reserve(size());
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].live) {
                kept.push_back(std::move(slots_[i]));
            }
        }
        slots_ = std::move(kept);
        holes_ = 0;
        Rehash(TableSizeFor(slots_.size() + 1));
    }

    detail::ChunkedStore<Slot> slots_;
    std::vector<uint32_t> table_;
    size_t holes_ = 0;
};

}  // namespace Orvan
