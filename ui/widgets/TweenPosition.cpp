/*
 * Start snaps to the from position before creating the tween, so the motion does not begin
 * wherever the object stood.
 */
#include "ui/widgets/TweenPosition.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

void TweenPosition::Start()
{
    GetTransform()->SetLocalPosition(from);
    engine::TweenLocalMove(*GetTransform(), to, duration)
        ->SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
