/*
 * Lays out the two sectors from the loss and win shares and passes the outcome on to the pointer.
 * SetData has to run before PlayAnim, which hands over the loseAngle computed there.
 */
#include "race/UIZhuanPan.h"

#include <string>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/UIPointer.h"

namespace {

// Turns a sector's holder to its angle and the label's parent back by the same angle, so
// the label stays upright.
void TurnSector(engine::Transform* holder, engine::Text* label, float degrees)
{
    if (holder) {
        holder->SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
    engine::Transform* labelParent = label ? label->GetTransform()->Parent() : nullptr;
    // A label directly under the holder is left alone, as turning back would overwrite the
    // holder's own angle.
    if (labelParent && labelParent != holder) {
        labelParent->SetLocalEulerAngles({0.0f, 0.0f, -degrees});
    }
}

}  // namespace

void UIZhuanPan::SetData(float losePre, float winPre, int64_t winReward)
{
    if (engine::Image* img = loseImg.Get()) {
        img->setFillAmount(losePre);
    }
    if (engine::Text* lab = winRewardLab.Get()) {
        lab->setText(std::to_string(winReward));
    }
    // Each holder turns to its sector's middle: for shares 0.3 and 0.7 the win holder gets 126
    // degrees, the lose holder 306, and loseAngle is 108.
    TurnSector(winTrans.Get(), winRewardLab.Get(), 180.0f * winPre);
    TurnSector(loserans.Get(), loseRewardLab.Get(), 180.0f * winPre + 180.0f);
    loseAngle = losePre * 360.0f;
}

void UIZhuanPan::PlayAnim(bool isWin)
{
    if (UIPointer* p = pointer.Get()) {
        p->PlayRotate(loseAngle, isWin);
    }
}

UIPointer* UIZhuanPan::Pointer() const { return pointer.Get(); }
