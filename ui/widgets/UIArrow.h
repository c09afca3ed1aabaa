#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

// An on-screen arrow that points at the race's target slot while its marker is out of view.
class UIArrow : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> ArrowObj;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Image> arrowImg;
    engine::Ref<engine::Camera> MainCamera;
    engine::Vector2 anchoredPosition{0.0f, 0.0f};

    void Start() override;
    void Update() override;

private:
    void ShowImage(bool shown);
};
