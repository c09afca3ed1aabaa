#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

class UIPointer;
namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// The challenge roulette: a lose sector from the dial's zero mark clockwise, sized by the
// challenge's loss share, the win sector the rest, each with its label kept upright in the
// middle of its sector, and the pointer that spins to the outcome.
class UIZhuanPan : public engine::Component {
public:
    // Template references.
    engine::Ref<engine::Image> loseImg;  // radial fill of the lose sector
    engine::Ref<engine::Text> winRewardLab;
    engine::Ref<engine::Text> loseRewardLab;
    engine::Ref<engine::Transform> winTrans;
    engine::Ref<engine::Transform> loserans;
    engine::Ref<UIPointer> pointer;

    float loseAngle = 0.0f;  // degrees of the lose sector

    void SetData(float losePre, float winPre, int64_t winReward);
    void PlayAnim(bool isWin);
    UIPointer* Pointer() const;
};
