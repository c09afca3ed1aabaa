#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// A row of stars whose container and template the caller names (the top bar's park stars).
class UICarStarItems : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _staritems;

    void SetData(int star, engine::RectTransform* grid, engine::Image* item);
};
