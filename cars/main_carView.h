#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The children of the sprite car card, found by path below the card's root.
class main_carView : public engine::Component {
public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> bg_bg;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::RectTransform> star;
    engine::Ref<engine::RectTransform> star_item;
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::RectTransform> slider_slider_new;
    engine::Ref<engine::RectTransform> slider_slider_old;
    engine::Ref<engine::Image> car;
    engine::Ref<engine::Text> lv;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Text> progress_add;

    void Awake() override;
};
