#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"
#include "race/RaceControlOwners.h"

// The on-screen steering wheel: a drag turns it about its centre (up to 540 degrees each
// way) and the owning screen gets 40 degrees of front-wheel steering at full lock. Left
// alone while the car drives (R or D, brake released) it winds back by 4 degrees a fixed
// step; the arrow keys turn it on the desktop.
class SheeringWheelController : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    // The template sets the one of the screen that owns the wheel.
    engine::Ref<ISheeringWheelOwner> panel;                 // race screen
    engine::Ref<ISheeringWheelOwner> panel_mapedit;         // park editor
    engine::Ref<ISheeringWheelOwner> panel_tiaozhan;        // challenge race
    engine::Ref<ISheeringWheelOwner> panel_bianjitiaozhan;  // validation drive
    engine::Ref<ISheeringWheelOwner> panel_EditStage;       // custom-stage race
    float maxAngle = 540.0f;
    float maxWheelAngle = 40.0f;
    bool dragging = false;
    float angle = 0.0f;
    int returnAngle = 4;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData&) override {}

    void Update() override;
    void FixedUpdate() override;

    // The signed turn in degrees, in (-180, 180], that takes direction a to direction b
    // (counter-clockwise positive); 0 when either has no length.
    static float SignedAngle(const engine::Vector2& a, const engine::Vector2& b);
    // The first owner that is set.
    ISheeringWheelOwner* Owner() const;
    void Apply();

private:
    engine::Vector2 CentreOnScreen() const;
};
