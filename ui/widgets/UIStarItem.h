#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

// Five star places, the first `star` lit ("zjm_pic_xing"), the rest grey ("zjm_pic_di_xing").
class UIStarItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _staritems;

    void SetData(int star, engine::RectTransform* item, engine::RectTransform* grid);
};
