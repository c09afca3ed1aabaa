/*
 * Update adds up frame time and starts a fresh tween whenever more than half a second has
 * gathered.
 */
#include "ui/widgets/TweenScale.h"

#include "engine/Time.h"
#include "engine/tween/Tweens.h"

void TweenScale::Start()
{
    m_scaleObj = dynamic_cast<engine::RectTransform*>(GetTransform());
}

void TweenScale::Update()
{
    m_passTime += engine::Time::DeltaTime();
    if (m_passTime <= 0.5f) return;
    // An object without a RectTransform leaves m_scaleObj empty, so its plain transform is scaled.
    engine::Transform* t = m_scaleObj ? static_cast<engine::Transform*>(m_scaleObj.Get()) : GetTransform();
    t->SetLocalScale(m_from);
    engine::TweenScale(*t, m_to, m_duration)->SetEase(m_myEase).SetUpdate(true);
    m_passTime = 0.0f;
}
