#pragma once

// Helpers of the hand-written row methods.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/config/StringConfDataProvider.h"

namespace RowSupport {

// The string-table text of a key.
inline std::string Text(std::string_view key)
{
    return StringConfDataProvider::GetInstance().GetValue(key);
}

// "<folder>/<name>.prefab"
inline std::string PrefabPath(std::string_view folder, std::string_view name)
{
    return fmt::format("{}/{}.prefab", folder, name);
}

// A linked row that the caller needs: a clear error instead of a null dereference.
template <typename T>
const T& Require(const std::shared_ptr<T>& row, std::string_view owner, int32_t ownerId, std::string_view target,
                 int32_t targetId)
{
    if (!row) {
        throw std::runtime_error(fmt::format("{} {}: no {} row {}", owner, ownerId, target, targetId));
    }
    return *row;
}

}  // namespace RowSupport
