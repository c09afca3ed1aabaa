#pragma once

// The map type of every generated map field: keys unique, entries kept in the order in
// which they were first put (a put on an existing key keeps its place), lookup by key in
// constant time. Screens and rules enumerate the server's maps in that order.
//
//   for (const auto& [key, value] : *player->Cars) { ... }
//   if (const auto* address = player->Cars->Find(carId)) { ... }
//
// The entries live in one deque in order and a flat open-addressing table indexes them, so
// a decoded map costs a few allocations rather than one node per entry. A removed entry
// leaves a hole that iteration skips; the holes are squeezed out on a later insert once
// they outnumber the entries. References to entries stay valid while other keys are put or
// removed, except across the insert that squeezes the holes out.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvan {

namespace detail {

// Text keys hash as a whole and can be looked up by a view of the bytes, so a decoder finds
// an existing entry without building the key's string; integer keys are mixed so that ids
// with a common stride still spread over the table.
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
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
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
        const_iterator(const std::deque<Slot>* slots, size_t index) : slots_(slots), index_(index) { Skip(); }
        bool AtEnd() const { return !slots_ || index_ >= slots_->size(); }
        void Skip()
        {
            while (slots_ && index_ < slots_->size() && !(*slots_)[index_].live) {
                ++index_;
            }
        }
        const std::deque<Slot>* slots_ = nullptr;
        size_t index_ = 0;
    };
    using iterator = const_iterator;

    OrderedMap() = default;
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

    bool Contains(const K& key) const { return Locate(key) != npos; }

    // The value under `key`, or null when the key is absent.
    V* Find(const K& key) const
    {
        const size_t at = Locate(key);
        return at == npos ? nullptr : &slots_[at].entry.second;
    }

    // The entry of a key given as anything that hashes and compares like it (a text key as
    // a string_view), or null.
    template <typename Q>
    const Entry* FindEntry(const Q& key) const
    {
        const size_t at = Locate(key);
        return at == npos ? nullptr : &slots_[at].entry;
    }

    // Stores `value` under `key`; returns true when the key was already present (its
    // value is replaced and its place kept), false when a new entry was appended.
    bool Put(const K& key, V value)
    {
        if (const size_t at = Locate(key); at != npos) {
            slots_[at].entry.second = std::move(value);
            return true;
        }
        Append(key, std::move(value));
        return false;
    }

    // Removes `key`; returns whether it was present.
    bool Remove(const K& key)
    {
        const size_t at = Locate(key);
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
    size_t Locate(const Q& key) const
    {
        if (table_.empty()) {
            return npos;
        }
        const size_t mask = table_.size() - 1;
        for (size_t cell = detail::OrderedMapHash<K>()(key) & mask;; cell = (cell + 1) & mask) {
            const uint32_t held = table_[cell];
            if (held == kEmpty) {
                return npos;
            }
            const Slot& slot = slots_[held - 1];
            // A removed entry's cell stays in the chain, so the probe goes past it.
            if (slot.live && slot.entry.first == key) {
                return held - 1;
            }
        }
    }

    void Append(const K& key, V value)
    {
        if (holes_ > 8 && holes_ > size()) {
            Squeeze();
        }
        if (TableSizeFor(slots_.size() + 1) > table_.size()) {
            Rehash(TableSizeFor(slots_.size() + 1));
        }
        slots_.push_back(Slot{Entry{key, std::move(value)}, true});
        Index(slots_.size() - 1);
    }

    void Index(size_t slot)
    {
        const size_t mask = table_.size() - 1;
        size_t cell = detail::OrderedMapHash<K>()(slots_[slot].entry.first) & mask;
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
        std::deque<Slot> kept;
        for (auto& slot : slots_) {
            if (slot.live) {
                kept.push_back(std::move(slot));
            }
        }
        slots_ = std::move(kept);
        holes_ = 0;
        Rehash(TableSizeFor(slots_.size() + 1));
    }

    std::deque<Slot> slots_;
    std::vector<uint32_t> table_;
    size_t holes_ = 0;
};

}  // namespace Orvan
