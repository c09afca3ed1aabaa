#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class Image;
}

// An on-screen joystick: dragging on its base deflects it (x sideways, z forward, each
// -1..1, at most 1 long) and moves the knob up to a third of the base's size; letting go
// recentres it. Part of the first-person test rig that stage templates may carry.
class JoystickScript : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> handlerImage;
    engine::Vector3 InputDirection{0.0f};

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override { OnDrag(e); }
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
