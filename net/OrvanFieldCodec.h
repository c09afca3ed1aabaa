#pragma once

// The per-field encode and decode rules the generated classes are made of, one overload
// per field kind, so that each generated field is one line of Size, MarshalTo and
// Unmarshal.
//
// Scalars (int32, int64, float32, bool, string, protocol enums) are always written, also
// when zero or empty. A nested record is a length-delimited block of its own fields,
// length 0 for null. A map is a length-delimited block: an int32 count as field 0, then
// per entry the key as field 1 (put) or 2 (remove) and, for a put, the value as field 1;
// a null map is not written at all. Entries go to the wire in the reverse of the map's
// order, because the buffer is filled from its end.
//
// Decoding merges into the object and raises the field's events after each value has
// been stored: a scalar raises its changed event for every occurrence; a record is
// created and then announced when it was null, patched in place without an owner event
// when it exists, and nulled and announced on length 0; a map applies puts and removes
// and raises add, replace or remove per entry, except for a put that patches an existing
// record value in place, which raises only that record's own field events.
//
// Records are the generated classes with `Size()`, `MarshalTo()` and `UnmarshalRange()`.

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "net/OrderedMap.h"
#include "net/OrvanCodecUtils.h"
#include "net/RecordPool.h"

namespace Orvan {

template <typename T>
concept CodecRecord = requires(T& record, const T& constRecord, uint8_t* buffer, std::span<const uint8_t> data) {
    { constRecord.Size() } -> std::convertible_to<int32_t>;
    { constRecord.MarshalTo(buffer, int32_t{0}) } -> std::convertible_to<int32_t>;
    record.UnmarshalRange(data);
};

template <typename T>
concept CodecEnum = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int32_t>;

// ---- scalars ----------------------------------------------------------------------

inline int32_t SizeOfField(int32_t value) { return OrvanCodecUtils::SizeOfInt32Field(value); }
inline int32_t SizeOfField(int64_t value) { return OrvanCodecUtils::SizeOfInt64Field(value); }
inline int32_t SizeOfField(float) { return OrvanCodecUtils::SizeOfFloat32Field(); }
inline int32_t SizeOfField(bool) { return OrvanCodecUtils::SizeOfBooleanField(); }
inline int32_t SizeOfField(const std::string& value) { return OrvanCodecUtils::SizeOfStringField(value); }
template <CodecEnum E>
int32_t SizeOfField(E value) { return OrvanCodecUtils::SizeOfInt32Field(static_cast<int32_t>(value)); }

inline int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, int32_t value)
{
    return OrvanCodecUtils::WriteInt32Field(buffer, pos, number, value);
}
inline int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, int64_t value)
{
    return OrvanCodecUtils::WriteInt64Field(buffer, pos, number, value);
}
inline int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, float value)
{
    return OrvanCodecUtils::WriteFloat32Field(buffer, pos, number, value);
}
inline int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, bool value)
{
    return OrvanCodecUtils::WriteBooleanField(buffer, pos, number, value);
}
inline int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, const std::string& value)
{
    return OrvanCodecUtils::WriteStringField(buffer, pos, number, value);
}
template <CodecEnum E>
int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, E value)
{
    return OrvanCodecUtils::WriteInt32Field(buffer, pos, number, static_cast<int32_t>(value));
}

inline int32_t ReadValue(std::span<const uint8_t> data, int64_t pos, int32_t wire, int32_t& value)
{
    return OrvanCodecUtils::ReadInt32(data, pos, wire, value);
}
inline int32_t ReadValue(std::span<const uint8_t> data, int64_t pos, int32_t wire, int64_t& value)
{
    return OrvanCodecUtils::ReadInt64(data, pos, wire, value);
}
inline int32_t ReadValue(std::span<const uint8_t> data, int64_t pos, int32_t wire, float& value)
{
    return OrvanCodecUtils::ReadFloat32(data, pos, wire, value);
}
inline int32_t ReadValue(std::span<const uint8_t> data, int64_t pos, int32_t wire, bool& value)
{
    return OrvanCodecUtils::ReadBoolean(data, pos, wire, value);
}
inline int32_t ReadValue(std::span<const uint8_t> data, int64_t pos, int32_t wire, std::string& value)
{
    return OrvanCodecUtils::ReadString(data, pos, wire, value);
}
template <CodecEnum E>
int32_t ReadValue(std::span<const uint8_t> data, int64_t pos, int32_t wire, E& value)
{
    int32_t raw = 0;
    const int32_t used = OrvanCodecUtils::ReadInt32(data, pos, wire, raw);
    value = static_cast<E>(raw);  // any int32 is kept, member or not
    return used;
}

template <typename Owner, typename T, typename Changed>
int32_t DecodeField(std::span<const uint8_t> data, int64_t pos, int32_t wire, Owner& owner, T& field, const Changed& changed)
{
    const int32_t used = ReadValue(data, pos, wire, field);
    changed.Invoke(owner, field);
    return used;
}

// ---- nested records -----------------------------------------------------------------

template <CodecRecord R>
int32_t SizeOfField(const std::shared_ptr<R>& record)
{
    return record ? OrvanCodecUtils::SizeOfBlockField(record->Size()) : 3;
}

template <CodecRecord R>
int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, const std::shared_ptr<R>& record)
{
    const int32_t end = pos;
    if (record) {
        pos = record->MarshalTo(buffer, pos);
    }
    return OrvanCodecUtils::WriteFieldHeaderWithLength(buffer, pos, number, end - pos);
}

template <typename Owner, CodecRecord R, typename Changed>
int32_t DecodeField(std::span<const uint8_t> data, int64_t pos, int32_t wire, Owner& owner, std::shared_ptr<R>& field,
                    const Changed& changed)
{
    int32_t length = 0;
    const int32_t width = OrvanCodecUtils::ReadLength(data, pos, wire, length);
    const auto body = data.subspan(static_cast<size_t>(pos + width), static_cast<size_t>(length));
    if (length == 0) {
        if (field) {
            field = nullptr;
            changed.Invoke(owner, std::shared_ptr<R>());
        }
    } else if (!field) {
        auto record = MakePooled<R>();
        field = record;
        record->UnmarshalRange(body);
        changed.Invoke(owner, record);
    } else {
        auto record = field;  // kept alive even if a handler replaces the field
        record->UnmarshalRange(body);
    }
    return width + length;
}

// ---- maps ---------------------------------------------------------------------------

template <typename K, typename V>
using MapField = std::shared_ptr<OrderedMap<K, V>>;

template <typename K, typename V>
int32_t SizeOfField(const MapField<K, V>& map)
{
    if (!map) return 0;
    int32_t block = OrvanCodecUtils::SizeOfInt32Field(static_cast<int32_t>(map->size()));
    for (const auto& [key, value] : *map) {
        block += SizeOfField(key) + SizeOfField(value);
    }
    return OrvanCodecUtils::SizeOfBlockField(block);
}

template <typename K, typename V>
int32_t WriteField(uint8_t* buffer, int32_t pos, int32_t number, const MapField<K, V>& map)
{
    if (!map) return pos;
    const int32_t end = pos;
    for (const auto& [key, value] : *map) {
        pos = WriteField(buffer, pos, 1, value);
        pos = WriteField(buffer, pos, 1, key);
    }
    pos = OrvanCodecUtils::WriteInt32Field(buffer, pos, 0, static_cast<int32_t>(map->size()));
    return OrvanCodecUtils::WriteFieldHeaderWithLength(buffer, pos, number, end - pos);
}

namespace detail {
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <typename Owner, typename K, typename V, typename Entry, typename Removed>
int32_t DecodeField(std::span<const uint8_t> data, int64_t pos, int32_t wire, Owner& owner, MapField<K, V>& field,
                    const Entry& added, const Removed& removed, const Entry& replaced)
{
    int32_t length = 0;
    const int32_t width = OrvanCodecUtils::ReadLength(data, pos, wire, length);
    const auto block = data.subspan(static_cast<size_t>(pos + width), static_cast<size_t>(length));
    int64_t at = 0;
    int32_t number = 0;
    int32_t entryWire = 0;
    at += OrvanCodecUtils::ReadFieldHeader(block, at, number, entryWire);
    int32_t count = 0;
    at += OrvanCodecUtils::ReadInt32(block, at, entryWire, count);
    // Every entry takes at least three bytes (a key header and one value byte), so a
    // count that the rest of the block cannot hold is malformed.
    if (count < 0 || count > (static_cast<int64_t>(block.size()) - at) / 3) {
        throw CodecException("map count " + std::to_string(count) + " does not fit its block of " +
                             std::to_string(block.size()) + " bytes");
    }
    if (!field) {
        field = MakePooled<OrderedMap<K, V>>();
    }
    auto map = field;  // kept alive even if a handler replaces the field
    if (map->empty()) {
        map->Reserve(static_cast<size_t>(count));
    }
    K key{};
    for (int32_t i = 0; i < count; ++i) {
        int32_t tag = 0;
        at += OrvanCodecUtils::ReadFieldHeader(block, at, tag, entryWire);
        // The entry already under the key, looked up straight from the wire bytes where
        // they need no repair: a decode over an unchanged mirror builds no key strings.
        // The key's hash serves the look-up and, for a new key, the insert.
        const typename OrderedMap<K, V>::Entry* entry = nullptr;
        size_t hash = 0;
        if constexpr (std::is_same_v<K, std::string>) {
            std::string_view text;
            int32_t used = 0;
            if (OrvanCodecUtils::ReadValidUtf8(block, at, entryWire, text, used)) {
                hash = OrderedMap<K, V>::HashOf(text);
                entry = map->FindEntry(text, hash);
                if (!entry || tag != 1) {
                    key.assign(text);
                }
            } else {
                OrvanCodecUtils::ReadString(block, at, entryWire, key);
                hash = OrderedMap<K, V>::HashOf(key);
                entry = map->FindEntry(key, hash);
            }
            at += used;
        } else {
            at += ReadValue(block, at, entryWire, key);
            hash = OrderedMap<K, V>::HashOf(key);
            entry = map->FindEntry(key, hash);
        }
        if (tag == 2) {
            map->Remove(key);
            removed.Invoke(owner, key);
            continue;
        }
        if (tag != 1) {
            throw CodecException("map entry with tag " + std::to_string(tag));
        }
        int32_t valueNumber = 0;
        int32_t valueWire = 0;
        at += OrvanCodecUtils::ReadFieldHeader(block, at, valueNumber, valueWire);
        if constexpr (detail::IsSharedPtr<V>::value) {
            using R = typename V::element_type;
            int32_t valueLength = 0;
            at += OrvanCodecUtils::ReadLength(block, at, valueWire, valueLength);
            const auto body = block.subspan(static_cast<size_t>(at), static_cast<size_t>(valueLength));
            at += valueLength;
            if (entry && entry->second && valueLength != 0) {
                V record = entry->second;
                record->UnmarshalRange(body);
                continue;
            }
            const bool present = entry != nullptr;
            const Entry& event = present ? replaced : added;
            V record = valueLength == 0 ? V() : MakePooled<R>();
            if (present) {
                entry->second = record;
            } else {
                entry = &map->PutAbsent(std::move(key), record, hash);
            }
            if (record) {
                record->UnmarshalRange(body);
            }
            if (event.HasHandlers()) {
                const K eventKey = entry->first;  // the entry's own key would not outlive a handler's remove
                event.Invoke(owner, eventKey, record);
            }
        } else {
            if (entry) {
                // Read straight into the stored value: a text reuses its buffer.
                at += ReadValue(block, at, valueWire, entry->second);
                if (replaced.HasHandlers()) {
                    // Copies for the handlers, which may remove the entry while they run.
                    const K eventKey = entry->first;
                    const V eventValue = entry->second;
                    replaced.Invoke(owner, eventKey, eventValue);
                }
            } else {
                V value{};
                at += ReadValue(block, at, valueWire, value);
                entry = &map->PutAbsent(std::move(key), std::move(value), hash);
                if (added.HasHandlers()) {
                    const K eventKey = entry->first;
                    const V eventValue = entry->second;
                    added.Invoke(owner, eventKey, eventValue);
                }
            }
        }
    }
    return width + length;
}

}  // namespace Orvan
