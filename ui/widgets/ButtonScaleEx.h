#pragma once

#include "engine/Component.h"
#include "engine/ui/EventData.h"

// Press feedback: the object shrinks to m_ZoomSize while pressed and grows back on release.
class ButtonScaleEx : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    float m_ZoomSize = 0.9f;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void StopScale();
};
