#pragma once

// Builds a delta body the way the game server sends one: only the chosen fields, map
// puts and removes, and nulled records. The server emulator and the tests use it to
// patch mirrored entities; the client itself never encodes a delta.
//
//   Orvan::DeltaWriter delta;
//   delta.Int64(2, 500)                                        // GDPlayer.Gold
//        .Map(5, Orvan::MapDelta().Put("car7", "GDCar#car7@...").Remove("car3"))
//        .Record(12, Orvan::DeltaWriter().Int32(1, 4))          // patch ParkingMap
//        .NullRecord(21);                                      // CarAtlas = null
//   player->Unmarshal(delta.Bytes(), 0, delta.Size());
//
// Fields are written in the order they are added (a decoder applies them in wire order).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/OrvanFieldCodec.h"

namespace Orvan {

class DeltaWriter;

// The entries of one map delta: puts and removes, in order.
class MapDelta {
public:
    MapDelta& Put(int32_t key, int32_t value) { return PutScalar(key, value); }
    MapDelta& Put(int32_t key, int64_t value) { return PutScalar(key, value); }
    MapDelta& Put(int32_t key, float value) { return PutScalar(key, value); }
    MapDelta& Put(int32_t key, bool value) { return PutScalar(key, value); }
    MapDelta& Put(int32_t key, std::string_view value) { return PutScalar(key, std::string(value)); }
    MapDelta& Put(std::string_view key, int32_t value) { return PutScalar(std::string(key), value); }
    MapDelta& Put(std::string_view key, int64_t value) { return PutScalar(std::string(key), value); }
    MapDelta& Put(std::string_view key, float value) { return PutScalar(std::string(key), value); }
    MapDelta& Put(std::string_view key, bool value) { return PutScalar(std::string(key), value); }
    MapDelta& Put(std::string_view key, std::string_view value) { return PutScalar(std::string(key), std::string(value)); }
    MapDelta& Put(std::string_view key, const char* value) { return Put(key, std::string_view(value)); }
    MapDelta& Put(int32_t key, const char* value) { return Put(key, std::string_view(value)); }

    // A record value: `body` creates the record or patches the existing one in place.
    MapDelta& Put(int32_t key, const DeltaWriter& body);
    MapDelta& Put(std::string_view key, const DeltaWriter& body);
    // A whole record value, encoded as the record encodes itself.
    template <CodecRecord R>
    MapDelta& Put(int32_t key, const R& record) { return PutRecordBytes(key, record.Marshal()); }
    template <CodecRecord R>
    MapDelta& Put(std::string_view key, const R& record) { return PutRecordBytes(std::string(key), record.Marshal()); }
    // A null record value (length 0).
    MapDelta& PutNull(int32_t key) { return PutRecordBytes(key, {}); }
    MapDelta& PutNull(std::string_view key) { return PutRecordBytes(std::string(key), {}); }

    MapDelta& Remove(int32_t key) { return Entry(2, key); }
    MapDelta& Remove(std::string_view key) { return Entry(2, std::string(key)); }

    int32_t Count() const { return count_; }
    const std::vector<uint8_t>& Entries() const { return bytes_; }

private:
    template <typename K, typename V>
    MapDelta& PutScalar(const K& key, const V& value)
    {
        Entry(1, key);
        Append(1, value);
        return *this;
    }
    template <typename K>
    MapDelta& PutRecordBytes(const K& key, const std::vector<uint8_t>& body)
    {
        Entry(1, key);
        AppendBlock(1, body);
        return *this;
    }
    template <typename K>
    MapDelta& Entry(int32_t tag, const K& key)
    {
        ++count_;
        Append(tag, key);
        return *this;
    }
    template <typename T>
    void Append(int32_t number, const T& value)
    {
        const int32_t size = SizeOfField(value);
        const size_t at = bytes_.size();
        bytes_.resize(at + static_cast<size_t>(size));
        WriteField(bytes_.data() + at, size, number, value);
    }
    void AppendBlock(int32_t number, std::span<const uint8_t> body);

    std::vector<uint8_t> bytes_;
    int32_t count_ = 0;
};

class DeltaWriter {
public:
    DeltaWriter& Int32(int32_t field, int32_t value) { return Scalar(field, value); }
    DeltaWriter& Int64(int32_t field, int64_t value) { return Scalar(field, value); }
    DeltaWriter& Float32(int32_t field, float value) { return Scalar(field, value); }
    DeltaWriter& Bool(int32_t field, bool value) { return Scalar(field, value); }
    DeltaWriter& String(int32_t field, std::string_view value) { return Scalar(field, std::string(value)); }
    template <CodecEnum E>
    DeltaWriter& Enum(int32_t field, E value) { return Scalar(field, static_cast<int32_t>(value)); }

    // A nested record: `body` creates the record when it is null, else patches it.
    DeltaWriter& Record(int32_t field, const DeltaWriter& body) { return Block(field, body.Bytes()); }
    // A whole nested record, encoded as the record encodes itself.
    template <CodecRecord R>
    DeltaWriter& Record(int32_t field, const R& record) { return Block(field, record.Marshal()); }
    // Sets a nested record to null (length 0).
    DeltaWriter& NullRecord(int32_t field) { return Block(field, {}); }
    DeltaWriter& Map(int32_t field, const MapDelta& entries);

    // Any bytes, as they stand: for bodies that a well-behaved server would not send.
    DeltaWriter& Raw(std::span<const uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    int32_t Size() const { return static_cast<int32_t>(bytes_.size()); }

private:
    template <typename T>
    DeltaWriter& Scalar(int32_t number, const T& value)
    {
        const int32_t size = SizeOfField(value);
        const size_t at = bytes_.size();
        bytes_.resize(at + static_cast<size_t>(size));
        WriteField(bytes_.data() + at, size, number, value);
        return *this;
    }
    DeltaWriter& Block(int32_t number, std::span<const uint8_t> body);

    std::vector<uint8_t> bytes_;
};

}  // namespace Orvan
