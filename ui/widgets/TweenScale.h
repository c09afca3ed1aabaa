#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

// A pulse: every half second the scale jumps to m_from and tweens to m_to.
class TweenScale : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_scaleObj;
    engine::Vector3 m_from{1.0f, 1.0f, 1.0f};
    engine::Vector3 m_to{0.0f, 0.0f, 0.0f};
    float m_duration = 0.1f;
    engine::Ease m_myEase = engine::Ease::InOutBack;
    float m_passTime = 0.0f;

    engine::Ease MyEase() const { return m_myEase; }
    void SetMyEase(engine::Ease ease) { m_myEase = ease; }

    void Start() override;
    void Update() override;
};
