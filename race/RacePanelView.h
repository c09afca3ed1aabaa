#pragma once

#include <span>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

// The control children of the race screen's layout, each resolved once by its path: the
// wheel, the two pads, the top strip with the stop button and the marker grid, and the
// gear group with its letters, highlight and the R hint arrow.
class RacePanelView : public engine::Component {
public:
    engine::Ref<engine::GameObject> btn_steeringwheel;
    engine::Ref<engine::Image> btn_steeringwheel_bg;
    engine::Ref<engine::GameObject> btn_steeringwheel_laba;
    engine::Ref<engine::GameObject> btn_preakpad;
    engine::Ref<engine::Image> btn_preakpad_bg;
    engine::Ref<engine::GameObject> btn_acclerate;
    engine::Ref<engine::Image> btn_acclerate_bg;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::Button> top_btn_stop;
    engine::Ref<engine::Transform> top_p_grid;
    engine::Ref<engine::GameObject> top_p_grid_p;
    engine::Ref<engine::Slider> Group_Gear;
    engine::Ref<engine::Image> Group_Gear_p;
    engine::Ref<engine::Image> Group_Gear_r;
    engine::Ref<engine::Image> Group_Gear_n;
    engine::Ref<engine::Image> Group_Gear_d;
    engine::Ref<engine::Transform> Group_Gear_Anim;
    engine::Ref<engine::GameObject> Group_Gear_arrow_r;
    engine::Ref<engine::Image> Group_Gear_tab_icon;

    static std::span<const PanelPath> Paths();
    void Awake() override;
};
