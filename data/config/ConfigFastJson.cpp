/*
 * Keeps the quick reader's buffers per thread and checks values down to their last element.
 * Iterate starts a simdjson document over a padded copy of the text; the document points into that
 * copy and the parser, so it must be finished before the next call. Failures come back as false or
 * a simdjson error, without a reason.
 */
#include "data/config/ConfigFastJson.h"

namespace ConfigFast {

namespace {

// Deeper than any configuration file nests; simdjson refuses far deeper documents itself.
constexpr int MaxDepth = 256;

}  // namespace

Scratch& Scratch::ForThisThread()
{
    thread_local Scratch scratch;
    return scratch;
}

simdjson::simdjson_result<ondemand::document> Scratch::Iterate(std::string_view text)
{
    // The capacity test also drops buffers that an earlier large text left behind, even when this
    // text is small.
    if (text.size() >= KeepBelow || padded_.capacity() >= KeepBelow) {
        parser_ = ondemand::parser();
        padded_ = std::string();
    }
    padded_.assign(text);
    padded_.append(simdjson::SIMDJSON_PADDING, ' ');
    // The length leaves the padding out and the capacity counts it, so simdjson may read past the
    // end of the text.
    return parser_.iterate(simdjson::padded_string_view(padded_.data(), text.size(), padded_.size()));
}

void Scratch::ReleaseRows()
{
    rows_.clear();
    if (rows_.capacity() * sizeof(rows_[0]) >= KeepBelow) {
        rows_ = std::vector<std::shared_ptr<void>>();
    }
}

// On-Demand parses a value only when asked for it, so scalars are fetched just to learn whether
// they are well formed; get returns an error code, nonzero on failure.
bool Validate(ondemand::value value, int depth)
{
    if (depth > MaxDepth) {
        return false;
    }
    ondemand::json_type type{};
    if (value.type().get(type)) {
        return false;
    }
    switch (type) {
    case ondemand::json_type::object: {
        ondemand::object object;
        if (value.get_object().get(object)) return false;
        for (auto property : object) {
            ondemand::field field;
            std::string_view key;
            if (std::move(property).get(field) || field.unescaped_key().get(key) || !Validate(field.value(), depth + 1)) {
                return false;
            }
        }
        return true;
    }
    case ondemand::json_type::array: {
        ondemand::array array;
        if (value.get_array().get(array)) return false;
        for (auto element : array) {
            ondemand::value item;
            if (std::move(element).get(item) || !Validate(item, depth + 1)) {
                return false;
            }
        }
        return true;
    }
    case ondemand::json_type::string: {
        std::string_view text;
        return !value.get_string().get(text);
    }
    case ondemand::json_type::number: {
        double number = 0;
        return !value.get_double().get(number);
    }
    case ondemand::json_type::boolean: {
        bool flag = false;
        return !value.get_bool().get(flag);
    }
    case ondemand::json_type::null: {
        bool isNull = false;
        return !value.is_null().get(isNull) && isNull;
    }
    }
    return false;
}

}  // namespace ConfigFast
