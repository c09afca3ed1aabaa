#pragma once

// The quick reader of the configuration file, on simdjson's On-Demand interface: it maps
// the JSON straight onto the row records, without building a document first.
//
// It only ever takes a file that the full reader (ConfigJson) would read to the very same
// records: every value in the file is read or checked, a repeated table is left alone, and
// at the first thing it does not take (malformed JSON, a value of the wrong kind, a number
// out of range, a missing table) it gives up and returns null. The full reader then reads
// the file again and names the table, the row and the rule, so a bad file is refused with
// the same message whichever reader saw it first.
//
// Only the generated ConfigRowsFast.cpp includes this header: simdjson's is large.

#include <cmath>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "net/RecordPool.h"

class StaticConfig;

namespace ConfigFast {

namespace ondemand = simdjson::ondemand;

// Null when the file is not one the quick reader takes (see above).
std::unique_ptr<StaticConfig> ReadStaticConfig(std::string_view text);

// The parser and the padded copy of the text, kept per thread between loads so a load does
// not allocate the parser's buffers anew; buffers grown for a very large file are let go.
class Scratch {
public:
    static Scratch& ForThisThread();
    // Copies the text with simdjson's padding and starts a document over it; the document
    // is valid until the next call.
    simdjson::simdjson_result<ondemand::document> Iterate(std::string_view text);

    // Where a table's rows are gathered before they move into the table at its final size,
    // so a large table does not regrow (and free) its array row by row. Empty between tables.
    std::vector<std::shared_ptr<void>>& Rows() { return rows_; }
    // Empties the gathered rows, and lets their array go when it has grown very large.
    void ReleaseRows();

private:
    static constexpr size_t KeepBelow = size_t{8} << 20;
    ondemand::parser parser_;
    std::string padded_;
    std::vector<std::shared_ptr<void>> rows_;
};

// Whether a property's name, as it stands in the text, is `name`. The same comparison as
// simdjson's unchecked one, without a library call per property.
inline bool SameName(const ondemand::raw_json_string& raw, std::string_view name)
{
    if (name.size() > simdjson::SIMDJSON_PADDING) {
        return raw.unsafe_is_equal(name);
    }
    const char* text = raw.raw();
    // The text is padded, so the byte after a name as long as this one can be read.
    if (text[name.size()] != '"') {
        return false;
    }
    size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        uint64_t a = 0;
        uint64_t b = 0;
        std::memcpy(&a, text + i, 8);
        std::memcpy(&b, name.data() + i, 8);
        if (a != b) {
            return false;
        }
    }
    for (; i < name.size(); ++i) {
        if (text[i] != name[i]) {
            return false;
        }
    }
    return true;
}

// The position of a property's name among `names`, trying `expected` first (the properties
// of a row mostly come in the order of its fields); names.size() when it is none of them.
// The name is compared as it stands in the text (the names are plain identifiers, which the
// unchecked comparison allows); only a name that matches none is unescaped
// (which also checks its escapes) and compared again. False when the name is malformed.
inline bool FieldIndex(ondemand::field& field, std::span<const std::string_view> names, size_t expected, size_t& at)
{
    const ondemand::raw_json_string raw = field.key();
    if (expected < names.size() && SameName(raw, names[expected])) {
        at = expected;
        return true;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (SameName(raw, names[i])) {
            at = i;
            return true;
        }
    }
    std::string_view key;
    if (field.unescaped_key().get(key)) {
        return false;
    }
    at = names.size();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == key) {
            at = i;
            break;
        }
    }
    return true;
}

// A value of a property nobody reads: checked all the way down, as the full reader would.
bool Validate(ondemand::value value, int depth = 0);

// An int column: a whole JSON number within 32 bits.
inline bool Read(ondemand::value value, int32_t& out)
{
    int64_t v = 0;
    if (value.get_int64().get(v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = static_cast<int32_t>(v);
    return true;
}

// A float column: a whole number converted as it stands, or a fraction within the float range.
inline bool Read(ondemand::value value, float& out)
{
    ondemand::number_type type{};
    if (value.get_number_type().get(type)) {
        return false;
    }
    switch (type) {
    case ondemand::number_type::signed_integer: {
        int64_t v = 0;
        if (value.get_int64().get(v)) return false;
        out = static_cast<float>(v);
        return true;
    }
    case ondemand::number_type::unsigned_integer: {
        uint64_t v = 0;
        if (value.get_uint64().get(v)) return false;
        out = static_cast<float>(v);
        return true;
    }
    case ondemand::number_type::floating_point_number: {
        double v = 0;
        if (value.get_double().get(v) || !std::isfinite(v) ||
            std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }
    }
    return false;
}

// A text column: a JSON string; null gives the empty text.
inline bool Read(ondemand::value value, std::string& out)
{
    ondemand::json_type type{};
    if (value.type().get(type)) {
        return false;
    }
    if (type == ondemand::json_type::null) {
        bool isNull = false;
        if (value.is_null().get(isNull) || !isNull) return false;
        out.clear();
        return true;
    }
    std::string_view text;
    if (type != ondemand::json_type::string || value.get_string().get(text)) {
        return false;
    }
    out.assign(text);
    return true;
}

// A list column: an array of numbers; null gives the empty list.
template <typename T>
bool Read(ondemand::value value, std::vector<T>& out)
{
    ondemand::json_type type{};
    if (value.type().get(type)) {
        return false;
    }
    if (type == ondemand::json_type::null) {
        bool isNull = false;
        if (value.is_null().get(isNull) || !isNull) return false;
        out.clear();
        return true;
    }
    ondemand::array array;
    if (type != ondemand::json_type::array || value.get_array().get(array)) {
        return false;
    }
    // Most lists are short: they are gathered on the stack and allocated once at their size.
    constexpr size_t Inline = 32;
    T first[Inline];
    size_t count = 0;
    std::vector<T> rest;
    for (auto element : array) {
        ondemand::value item;
        T v{};
        if (std::move(element).get(item) || !Read(item, v)) {
            return false;
        }
        if (count < Inline) {
            first[count++] = v;
        } else {
            rest.push_back(v);
        }
    }
    std::vector<T> values;
    values.reserve(count + rest.size());
    values.assign(first, first + count);
    values.insert(values.end(), rest.begin(), rest.end());
    out = std::move(values);
    return true;
}

// Reads each property of a row object through `readProperty(index, value)`, the index
// being the property's among `names` (names.size() for one that is none of them).
template <typename ReadProperty>
bool ReadProperties(ondemand::value value, std::span<const std::string_view> names, ReadProperty&& readProperty)
{
    ondemand::object object;
    if (value.get_object().get(object)) {
        return false;
    }
    size_t expected = 0;
    for (auto property : object) {
        ondemand::field field;
        size_t at = 0;
        if (std::move(property).get(field) || !FieldIndex(field, names, expected, at)) {
            return false;
        }
        expected = at + 1;
        if (!readProperty(at, field.value())) {
            return false;
        }
    }
    return true;
}

// A table: an array whose elements are row objects or null (kept, for link to refuse).
template <typename Row, typename ReadRow>
bool ReadTable(ondemand::value value, std::vector<std::shared_ptr<Row>>& out, ReadRow&& readRow)
{
    ondemand::array array;
    if (value.get_array().get(array)) {
        return false;
    }
    out.clear();
    Scratch& scratch = Scratch::ForThisThread();
    std::vector<std::shared_ptr<void>>& rows = scratch.Rows();
    rows.clear();
    const auto gathered = [&] {
        for (auto element : array) {
            ondemand::value item;
            ondemand::json_type type{};
            if (std::move(element).get(item) || item.type().get(type)) {
                return false;
            }
            if (type == ondemand::json_type::null) {
                bool isNull = false;
                if (item.is_null().get(isNull) || !isNull) return false;
                rows.push_back(nullptr);
                continue;
            }
            if (type != ondemand::json_type::object) {
                return false;
            }
            auto row = Orvan::MakePooled<Row>();
            if (!readRow(item, *row)) {
                return false;
            }
            rows.push_back(std::move(row));
        }
        return true;
    }();
    if (gathered) {
        out.reserve(rows.size());
        for (auto& row : rows) {
            out.push_back(std::static_pointer_cast<Row>(std::move(row)));
        }
    }
    scratch.ReleaseRows();
    return gathered;
}

}  // namespace ConfigFast
