#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The challenge race's loss dial: the radial fill shows the challenger's share of the
// roulette. A loss shakes the dial, lets a slice fall off and trims the fill, then shrinks
// the dial to its corner place.
class UIZhuanPanLose : public engine::Component {
public:
    engine::Ref<engine::GameObject> dialItem;
    engine::Ref<engine::Transform> dialPos;
    engine::Ref<engine::Image> leftImg;
    engine::Ref<engine::Image> rightImg;
    float backTweenTimer = 0.2f;
    float delayTimer = 0.2f;
    float Shake = 25.0f;
    float fixationMinusAmount = 0.05f;
    float minusChangeAngle = -18.0f;
    float endAmount = 0.901f;

    // The win share as degrees of the dial (0..360).
    void SetData(float angle);
    // With isLose: the loss animation; without: only the shake.
    void moveDial(bool isLose);

private:
    void OnShaken();
    void OnSliceGone();
};
