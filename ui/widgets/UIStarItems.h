#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// A row of lit stars made of pooled copies of a hidden template star (the car cards).
class UIStarItems : public engine::Component {
public:
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::Image> item;
    std::vector<engine::Ref<engine::GameObject>> items;

    // Shows `star` copies; 0 or less shows none. Copies are reused, never destroyed.
    void SetData(int star);
};
