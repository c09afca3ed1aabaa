/*
 * Appends encoded fields front to back to growing byte vectors, although the codec's writers fill
 * downwards: a field's exact size is computed first, then its space is filled from the end. Map
 * wraps a MapDelta's gathered entries, with their count, into one block.
 */
#include "net/OrvanDeltaWriter.h"

#include <cstring>

namespace Orvan {

namespace {

// Appends a length-delimited field holding `body`.
void AppendBlockField(std::vector<uint8_t>& out, int32_t number, std::span<const uint8_t> body)
{
    const int32_t length = static_cast<int32_t>(body.size());
    const int32_t size = OrvanCodecUtils::SizeOfBlockField(length);
    const size_t at = out.size();
    // `body` must not view `out`: growing may move the storage.
    out.resize(at + static_cast<size_t>(size));
    uint8_t* field = out.data() + at;
    // Header and length prefix exactly fill the space before the body: 200 bytes give size 204 and
    // bodyAt 4.
    const int32_t bodyAt = size - length;
    if (length > 0) {
        std::memcpy(field + bodyAt, body.data(), body.size());
    }
    OrvanCodecUtils::WriteFieldHeaderWithLength(field, bodyAt, number, length);
}

}  // namespace

MapDelta& MapDelta::Put(int32_t key, const DeltaWriter& body)
{
    Entry(1, key);
    AppendBlock(1, body.Bytes());
    return *this;
}

MapDelta& MapDelta::Put(std::string_view key, const DeltaWriter& body)
{
    Entry(1, std::string(key));
    AppendBlock(1, body.Bytes());
    return *this;
}

void MapDelta::AppendBlock(int32_t number, std::span<const uint8_t> body)
{
    AppendBlockField(bytes_, number, body);
}

DeltaWriter& DeltaWriter::Map(int32_t field, const MapDelta& entries)
{
    // The count leads as field 0, in an exactly sized buffer: 200 entries take 4 bytes.
    std::vector<uint8_t> block(static_cast<size_t>(OrvanCodecUtils::SizeOfInt32Field(entries.Count())));
    OrvanCodecUtils::WriteInt32Field(block.data(), static_cast<int32_t>(block.size()), 0, entries.Count());
    block.insert(block.end(), entries.Entries().begin(), entries.Entries().end());
    return Block(field, block);
}

DeltaWriter& DeltaWriter::Raw(std::span<const uint8_t> bytes)
{
    // No header is added, so the bytes must already be encoded fields.
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

DeltaWriter& DeltaWriter::Block(int32_t number, std::span<const uint8_t> body)
{
    AppendBlockField(bytes_, number, body);
    return *this;
}

}  // namespace Orvan
