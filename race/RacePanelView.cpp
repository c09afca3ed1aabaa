/*
 * Resolves the race controls by their paths under the panel's root and keeps them as references
 * for other classes to use. The path table lists the expected children, while Awake does the
 * actual binding with its own copies of the strings, so a renamed child has to be changed in both
 * places.
 */
#include "race/RacePanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"

namespace {

// Each entry pairs a path with the component expected there; an empty name asks for the object
// alone. The marker template's bg, lab and num are listed but get no field, since they belong to
// each copy of the marker.
constexpr PanelPath kPaths[] = {
    {"btn_steeringwheel", ""},
    {"btn_steeringwheel/bg", "Image"},
    {"btn_steeringwheel/laba", ""},
    {"btn_preakpad", ""},
    {"btn_preakpad/bg", "Image"},
    {"btn_acclerate", ""},
    {"btn_acclerate/bg", "Image"},
    {"top", ""},
    {"top/btn_stop", "Button"},
    {"top/p_grid", ""},
    {"top/p_grid/p", ""},
    {"top/p_grid/p/bg", "Image"},
    {"top/p_grid/p/lab", "Text"},
    {"top/p_grid/p/num", "Text"},
    {"Group_Gear", "Slider"},
    {"Group_Gear/p", "Image"},
    {"Group_Gear/r", "Image"},
    {"Group_Gear/n", "Image"},
    {"Group_Gear/d", "Image"},
    {"Group_Gear/Anim", ""},
    {"Group_Gear/arrow_r", ""},
    {"Group_Gear/tab/icon", "Image"},
};

}  // namespace

std::span<const PanelPath> RacePanelView::Paths() { return kPaths; }

// Must have run before the fields are read; until then they are empty.
void RacePanelView::Awake()
{
    engine::GameObject* root = GetGameObject();
    btn_steeringwheel = PanelChildObject(root, "btn_steeringwheel");
    btn_steeringwheel_bg = PanelChild<engine::Image>(root, "btn_steeringwheel/bg");
    btn_steeringwheel_laba = PanelChildObject(root, "btn_steeringwheel/laba");
    btn_preakpad = PanelChildObject(root, "btn_preakpad");
    btn_preakpad_bg = PanelChild<engine::Image>(root, "btn_preakpad/bg");
    btn_acclerate = PanelChildObject(root, "btn_acclerate");
    btn_acclerate_bg = PanelChild<engine::Image>(root, "btn_acclerate/bg");
    top = PanelChildObject(root, "top");
    top_btn_stop = PanelChild<engine::Button>(root, "top/btn_stop");
    // The grid is kept as a Transform, so the object is tested before its transform is taken; if
    // it is missing, the reference stays empty. Group_Gear/Anim is treated the same way below.
    if (auto* grid = PanelChildObject(root, "top/p_grid")) {
        top_p_grid = grid->GetTransform();
    }
    top_p_grid_p = PanelChildObject(root, "top/p_grid/p");
    Group_Gear = PanelChild<engine::Slider>(root, "Group_Gear");
    Group_Gear_p = PanelChild<engine::Image>(root, "Group_Gear/p");
    Group_Gear_r = PanelChild<engine::Image>(root, "Group_Gear/r");
    Group_Gear_n = PanelChild<engine::Image>(root, "Group_Gear/n");
    Group_Gear_d = PanelChild<engine::Image>(root, "Group_Gear/d");
    if (auto* anim = PanelChildObject(root, "Group_Gear/Anim")) {
        Group_Gear_Anim = anim->GetTransform();
    }
    Group_Gear_arrow_r = PanelChildObject(root, "Group_Gear/arrow_r");
    Group_Gear_tab_icon = PanelChild<engine::Image>(root, "Group_Gear/tab/icon");
}
