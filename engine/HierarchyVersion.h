#pragma once

// A count of the changes to what sits where in the object trees: a component added to or
// removed from an object, an object moved to another parent. What is found by walking the
// tree (the body a collider belongs to) may be kept while the count stands still.

#include <cstdint>

namespace engine::detail {

std::uint64_t HierarchyVersion();
void HierarchyChanged();

}  // namespace engine::detail
