#pragma once

#include <span>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The car choice's widgets, bound by path below its object when it is added: the paging
// arrows, the cooldown button with its cost, the car's name and its (hidden) level.
class UISelectCarView : public engine::Component {
public:
    static std::span<const PanelPath> Paths();

    engine::Ref<engine::Button> btn_left, btn_right, btn_finish;
    engine::Ref<engine::Text> btn_finish_lab, car_name, car_lv_lv;
    engine::Ref<engine::Image> btn_finish_cost_cost_icon;

    void Awake() override;
};
