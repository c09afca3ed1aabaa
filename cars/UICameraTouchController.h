#pragma once

#include <map>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class RectTransform;
}

// The drag pad over a car scene: one finger turns the scene's camera, scaled by the pad's
// size; two fingers do nothing.
class UICameraTouchController : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IDragHandler {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::RectTransform> rectTransform;
    std::map<int, engine::Vector2> touches;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
