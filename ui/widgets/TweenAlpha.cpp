/*
 * Show turns the children on and restarts the count; Update adds up frame time and flips them once
 * TimeInterval is exceeded.
 */
#include "ui/widgets/TweenAlpha.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void TweenAlpha::Show()
{
    time = 0.0f;
    for (engine::Transform* child : GetTransform()->Children()) child->GetGameObject()->SetActive(true);
}

void TweenAlpha::Update()
{
    time += engine::Time::DeltaTime();
    if (time <= TimeInterval) return;
    for (engine::Transform* child : GetTransform()->Children()) {
        engine::GameObject* go = child->GetGameObject();
        // Each child flips from its own state, so children that differ keep alternating.
        go->SetActive(!go->ActiveSelf());
    }
    time = 0.0f;
}
