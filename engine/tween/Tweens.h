#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;

// Tweens of scene objects, run by the world's tween runner every frame (after the
// components' Update of the frame they start in). Each is killed silently when its target
// is destroyed; the target of a transform tween is the transform, of a colour, alpha or
// fill tween the widget, so KillTweens(target, kind) stops one kind on one object.
TweenRef TweenLocalMove(Transform& t, const Vector3& to, float duration, bool snapping = false);
TweenRef TweenMove(Transform& t, const Vector3& to, float duration, bool snapping = false);
TweenRef TweenLocalMoveX(Transform& t, float to, float duration);
TweenRef TweenLocalMoveY(Transform& t, float to, float duration);
TweenRef TweenAnchorPos(RectTransform& t, const Vector2& to, float duration, bool snapping = false);
TweenRef TweenSizeDelta(RectTransform& t, const Vector2& to, float duration);
TweenRef TweenScale(Transform& t, const Vector3& to, float duration);
TweenRef TweenScale(Transform& t, float to, float duration);
// Euler angles in degrees, each axis the short way round.
TweenRef TweenLocalRotate(Transform& t, const Vector3& to, float duration);
TweenRef TweenRotate(Transform& t, const Vector3& to, float duration);
TweenRef TweenColor(Graphic& g, const Color& to, float duration);
TweenRef TweenFade(Graphic& g, float alpha, float duration);
TweenRef TweenFade(CanvasGroup& g, float alpha, float duration);
TweenRef TweenFillAmount(Image& image, float to, float duration);
// Shakes around the pose at the start and comes back to it; vibrato is shakes a second.
TweenRef TweenShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10);
TweenRef TweenShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10);
TweenRef TweenShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10);
// A float through a getter and a setter (no target: kill it through its handle).
TweenRef TweenValue(std::function<float()> get, std::function<void(float)> set, float to, float duration);
// A timeline run by the world's tween runner.
std::shared_ptr<Sequence> MakeSequence();

int KillTweens(const void* target, TweenKind kind = TweenKind::Any, bool complete = false);
int CompleteTweens(const void* target);

}  // namespace engine
