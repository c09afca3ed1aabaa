/*
 * Runs the loss animation as a chain of tween callbacks: moveDial shakes, OnShaken trims the fill
 * and drops the slice, OnSliceGone resets the slice and shrinks the dial. The steps share
 * endAmount and minusChangeAngle, which carry over from one loss to the next. SetData sets the
 * starting fill and hides the slice, so it belongs before moveDial.
 */
#include "race/UIZhuanPanLose.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void UIZhuanPanLose::SetData(float angle)
{
    if (engine::Image* slice = leftImg.Get()) {
        slice->GetGameObject()->SetActive(false);
    }
    // 324 degrees give a fill of 0.9.
    endAmount = angle / 360.0f;
    if (engine::Image* fill = rightImg.Get()) {
        fill->setFillAmount(endAmount);
    }
}

void UIZhuanPanLose::moveDial(bool isLose)
{
    engine::GameObject* dial = dialItem.Get();
    if (!dial) {
        return;
    }
    auto shake = engine::TweenShakePosition(*dial->GetTransform(), 1.0f, {Shake, Shake, 0.0f}, 10);
    if (isLose && shake) {
        // The callback holds a Ref instead of this, so the chain simply stops if the component is
        // gone when the shake ends.
        engine::Ref<UIZhuanPanLose> self(this);
        shake->OnComplete([self] {
            if (UIZhuanPanLose* me = self.Get()) {
                me->OnShaken();
            }
        });
    }
}

void UIZhuanPanLose::OnShaken()
{
    // With the default step 0.9 becomes 0.85, while 0.07 stops at the floor of 0.05.
    endAmount = std::max(endAmount - fixationMinusAmount, 0.05f);
    if (engine::Image* fill = rightImg.Get()) {
        engine::TweenFillAmount(*fill, endAmount, 0.2f);
    }
    engine::Image* slice = leftImg.Get();
    if (!slice) {
        return;
    }
    slice->GetGameObject()->SetActive(true);
    engine::Transform* t = slice->GetTransform();
    engine::TweenLocalMove(*t, {0.0f, -700.0f, 0.0f}, 2.0f);
    t->SetSiblingIndex(3);
    auto fade = engine::TweenFade(*slice, 0.0f, 2.0f);
    if (fade) {
        engine::Ref<UIZhuanPanLose> self(this);
        fade->OnComplete([self] {
            if (UIZhuanPanLose* me = self.Get()) {
                me->OnSliceGone();
            }
        });
    }
}

void UIZhuanPanLose::OnSliceGone()
{
    if (engine::Image* slice = leftImg.Get()) {
        engine::Transform* t = slice->GetTransform();
        t->SetSiblingIndex(1);
        // Position and colour undo the fall and the fade, so the slice can be used for another
        // loss.
        t->SetLocalPosition(engine::Vector3(0.0f));
        slice->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        // 18 degrees are 0.05 of the circle, the same share as the default fixationMinusAmount.
        minusChangeAngle -= 18.0f;
        t->SetEulerAngles({0.0f, 0.0f, minusChangeAngle});
    } else {
        minusChangeAngle -= 18.0f;
    }
    endAmount -= fixationMinusAmount;
    if (engine::Image* fill = rightImg.Get()) {
        fill->setFillAmount(endAmount);
    }
    engine::GameObject* dial = dialItem.Get();
    if (!dial) {
        return;
    }
    engine::Transform* t = dial->GetTransform();
    // Without dialPos the dial shrinks where it stands.
    const engine::Vector3 to = dialPos ? dialPos->LocalPosition() : t->LocalPosition();
    if (auto scale = engine::TweenScale(*t, 0.2f, backTweenTimer)) {
        scale->SetDelay(delayTimer);
    }
    // Same delay and duration as the scaling, so both run together.
    if (auto move = engine::TweenLocalMove(*t, to, backTweenTimer)) {
        move->SetDelay(delayTimer);
    }
}
