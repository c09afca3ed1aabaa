/*
 * Binds the widgets of the car choice by their paths below the object. Awake fills the members, so
 * they are not bound before it has run.
 */
#include "park/UISelectCarView.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"

namespace {

// Each path here is also written out in Awake; a renamed widget has to be changed in both places.
constexpr std::array<PanelPath, 7> kPaths = {{
    {"btn_left", "Button"},
    {"btn_right", "Button"},
    {"btn_finish", "Button"},
    {"btn_finish/lab", "Text"},
    {"btn_finish/cost/cost/icon", "Image"},
    {"car/name", "Text"},
    {"car/lv/lv", "Text"},
}};

}  // namespace

// The span stays valid for the whole run because the array behind it is static.
std::span<const PanelPath> UISelectCarView::Paths() { return kPaths; }

void UISelectCarView::Awake()
{
    engine::GameObject* root = GetGameObject();
    btn_left = PanelChild<engine::Button>(root, "btn_left");
    btn_right = PanelChild<engine::Button>(root, "btn_right");
    btn_finish = PanelChild<engine::Button>(root, "btn_finish");
    btn_finish_lab = PanelChild<engine::Text>(root, "btn_finish/lab");
    btn_finish_cost_cost_icon = PanelChild<engine::Image>(root, "btn_finish/cost/cost/icon");
    car_name = PanelChild<engine::Text>(root, "car/name");
    car_lv_lv = PanelChild<engine::Text>(root, "car/lv/lv");
}
