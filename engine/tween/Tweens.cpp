/*
 * Builds ready-made tweens for transforms, graphics and plain values. Each factory passes a
 * getter, a setter and a mix function to Start, or a getter and setter to StartShake, which make
 * sure a runner exists, tie the tween to its target and register it with the TweenManager. The
 * runner component then drives the manager from its Update. Start values are read when a tween
 * first moves, not when the factory is called.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Ticks the shared tween manager once a frame in the world it lives in.
class TweenRunner : public Component {
public:
    void Update() override { TweenManager::Instance().Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); }
};

Ref<TweenRunner> g_runner;

// Reuses the runner while it belongs to the current world and makes a new one otherwise. Without a
// current world it returns quietly: the tween still joins the manager's list, but no runner is
// made to tick it.
void EnsureRunner()
{
    World* world = World::Current();
    if (!world) return;
    if (TweenRunner* r = g_runner.Get(); r && &r->GetGameObject()->GetWorld() == world) return;
    GameObject* go = GameObject::Create("TweenRunner");
    world->DontDestroyOnLoad(*go);
    g_runner = go->AddComponent<TweenRunner>();
}

// Must not clamp p: overshooting curves pass values outside 0 to 1, and Incremental loops call it
// with p = 2 to find the next end. From 0 to 10 that gives 20, so the second loop runs from 10 to
// 20.
template <typename T>
T Mix(const T& a, const T& b, float p, bool snap)
{
    T v = a + (b - a) * p;
    if (snap) v = glm::round(v);
    return v;
}

float MixFloat(const float& a, const float& b, float p, bool snap)
{
    const float v = a + (b - a) * p;
    return snap ? std::round(v) : v;
}

// The snap flag is ignored, since rounding channels to whole numbers would destroy the blend.
// Alpha is mixed along with the colour.
Color MixColor(const Color& a, const Color& b, float p, bool)
{
    return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}

// The kill key is the address of the component, so pass that same component to KillTweens; the
// address of its GameObject matches nothing.
template <typename T>
TweenRef Start(TweenKind kind, const Component& target, std::function<T()> get, std::function<void(const T&)> set, T to,
               float duration, typename ValueTween<T>::Mix mix, bool snapping = false)
{
    EnsureRunner();
    auto t = TweenManager::Instance().Make<ValueTween<T>>(kind, std::move(get), std::move(set), to, duration, std::move(mix));
    // The getter and setter hold plain references to the target. This handle is what keeps them
    // from being called after it is gone, because a tween asks it before it begins or places a
    // value.
    Ref<const Component> alive(&target);
    t->SetTarget(&target, [alive] { return alive.Get() != nullptr; });
    t->SetSnapping(snapping);
    return t;
}

// Returns an end angle at most half a turn from the start. From 350 to 10 the difference is -340,
// which becomes 20, so the result is 370 and the turn goes forward through 360. A difference of
// exactly 360 counts as no turn.
float ShortAngle(float from, float to)
{
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return from + d;
}

// Shakes around the value at the start: random offsets, one per shake, fading out
// linearly, and exactly the start value at the end.
class ShakeTween : public Tween {
public:
    ShakeTween(std::function<Vector3()> get, std::function<void(const Vector3&)> set, float duration, Vector3 strength,
               int vibrato)
        : Tween(TweenKind::Shake, duration), get_(std::move(get)), set_(std::move(set)), strength_(strength),
          shakes_(std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * duration))))
    {
        // An unset ease would evaluate as OutQuad and squeeze the early shakes together; linear
        // gives each the same time.
        SetEase(Ease::Linear);
    }

protected:
    void Begin() override
    {
        origin_ = get_();
        Random& rnd = Random::Current();
        offsets_.clear();
        for (int i = 0; i < shakes_; ++i) {
            // With four shakes the strengths are 1, 0.75, 0.5 and 0.25 of the full one.
            const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(shakes_);
            offsets_.push_back(Vector3(rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)) * strength_ * fade);
        }
        // The extra zero entry makes index shakes_ valid, which Apply reaches when progress is at
        // or rounds up to the end.
        offsets_.push_back(Vector3(0.0f));
    }
    // Slides from one offset to the next, the first time from zero. With four shakes, progress
    // 0.375 gives position 1.5, which is halfway between offsets 0 and 1.
    void Apply(float progress, int) override
    {
        const float pos = progress * static_cast<float>(shakes_);
        const int i = std::min(static_cast<int>(pos), shakes_);
        const float f = pos - static_cast<float>(i);
        const Vector3 a = i == 0 ? Vector3(0.0f) : offsets_[static_cast<std::size_t>(i - 1)];
        const Vector3 b = offsets_[static_cast<std::size_t>(std::min(i, shakes_))];
        // The end writes the stored start value itself, so no rounding error stays behind on the
        // target.
        set_(progress >= 1.0f ? origin_ : origin_ + a + (b - a) * f);
    }

private:
    std::function<Vector3()> get_;
    std::function<void(const Vector3&)> set_;
    Vector3 strength_;
    int shakes_;
    Vector3 origin_{0.0f};
    std::vector<Vector3> offsets_;
};

TweenRef StartShake(Transform& t, std::function<Vector3()> get, std::function<void(const Vector3&)> set, float duration,
                    const Vector3& strength, int vibrato)
{
    EnsureRunner();
    auto tw = std::make_shared<ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato);
    Ref<const Component> alive(&t);
    tw->SetTarget(&t, [alive] { return alive.Get() != nullptr; });
    TweenManager::Instance().Add(tw);
    return tw;
}

}  // namespace

TweenRef TweenLocalMove(Transform& t, const Vector3& to, float duration, bool snapping)
{
    return Start<Vector3>(TweenKind::Position, t, [&t] { return t.LocalPosition(); },
                          [&t](const Vector3& v) { t.SetLocalPosition(v); }, to, duration, Mix<Vector3>, snapping);
}

TweenRef TweenMove(Transform& t, const Vector3& to, float duration, bool snapping)
{
    return Start<Vector3>(TweenKind::Position, t, [&t] { return t.Position(); },
                          [&t](const Vector3& v) { t.SetPosition(v); }, to, duration, Mix<Vector3>, snapping);
}

namespace {

// The setter reads the whole position again and replaces one axis, so an X and a Y tween can run
// on the same transform without undoing each other.
TweenRef LocalMoveAxis(Transform& t, int axis, float to, float duration)
{
    return Start<float>(TweenKind::Position, t, [&t, axis] { return t.LocalPosition()[axis]; },
                        [&t, axis](const float& v) {
                            Vector3 p = t.LocalPosition();
                            p[axis] = v;
                            t.SetLocalPosition(p);
                        },
                        to, duration, MixFloat);
}

}  // namespace

TweenRef TweenLocalMoveX(Transform& t, float to, float duration) { return LocalMoveAxis(t, 0, to, duration); }
TweenRef TweenLocalMoveY(Transform& t, float to, float duration) { return LocalMoveAxis(t, 1, to, duration); }

TweenRef TweenAnchorPos(RectTransform& t, const Vector2& to, float duration, bool snapping)
{
    return Start<Vector2>(TweenKind::Position, t, [&t] { return t.AnchoredPosition(); },
                          [&t](const Vector2& v) { t.SetAnchoredPosition(v); }, to, duration, Mix<Vector2>, snapping);
}

// Registered as Scale, so killing a target's Scale tweens also stops its size changes.
TweenRef TweenSizeDelta(RectTransform& t, const Vector2& to, float duration)
{
    return Start<Vector2>(TweenKind::Scale, t, [&t] { return t.SizeDelta(); },
                          [&t](const Vector2& v) { t.SetSizeDelta(v); }, to, duration, Mix<Vector2>);
}

TweenRef TweenScale(Transform& t, const Vector3& to, float duration)
{
    return Start<Vector3>(TweenKind::Scale, t, [&t] { return t.LocalScale(); },
                          [&t](const Vector3& v) { t.SetLocalScale(v); }, to, duration, Mix<Vector3>);
}

TweenRef TweenScale(Transform& t, float to, float duration) { return TweenScale(t, Vector3(to, to, to), duration); }

TweenRef TweenLocalRotate(Transform& t, const Vector3& to, float duration)
{
    return Start<Vector3>(
        TweenKind::Rotation, t, [&t] { return t.LocalEulerAngles(); },
        [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, to, duration,
        [](const Vector3& a, const Vector3& b, float p, bool) {
            // The short way is worked out from the fixed start angles on each call, so the
            // direction can't flip halfway through the turn.
            const Vector3 target(ShortAngle(a.x, b.x), ShortAngle(a.y, b.y), ShortAngle(a.z, b.z));
            return a + (target - a) * p;
        });
}

TweenRef TweenRotate(Transform& t, const Vector3& to, float duration)
{
    return Start<Vector3>(
        TweenKind::Rotation, t, [&t] { return t.EulerAngles(); }, [&t](const Vector3& v) { t.SetEulerAngles(v); }, to,
        duration, [](const Vector3& a, const Vector3& b, float p, bool) {
            const Vector3 target(ShortAngle(a.x, b.x), ShortAngle(a.y, b.y), ShortAngle(a.z, b.z));
            return a + (target - a) * p;
        });
}

TweenRef TweenColor(Graphic& g, const Color& to, float duration)
{
    return Start<Color>(TweenKind::Color, g, [&g] { return g.color; }, [&g](const Color& c) { g.color = c; }, to,
                        duration, MixColor);
}

// Writes only the alpha channel. A TweenColor on the same graphic writes alpha too, so while both
// run, the one ticked later decides it.
TweenRef TweenFade(Graphic& g, float alpha, float duration)
{
    return Start<float>(TweenKind::Alpha, g, [&g] { return g.color.a; }, [&g](const float& a) { g.color.a = a; }, alpha,
                        duration, MixFloat);
}

TweenRef TweenFade(CanvasGroup& g, float alpha, float duration)
{
    return Start<float>(TweenKind::Alpha, g, [&g] { return g.alpha; }, [&g](const float& a) { g.alpha = a; }, alpha,
                        duration, MixFloat);
}

TweenRef TweenFillAmount(Image& image, float to, float duration)
{
    return Start<float>(TweenKind::Fill, image, [&image] { return image.fillAmount(); },
                        [&image](const float& v) { image.setFillAmount(v); }, to, duration, MixFloat);
}

// Writes start value plus offset as an absolute position, so a move tween on the same transform
// would compete with it. Killing it without complete leaves the current offset in place; with
// complete the start position comes back.
TweenRef TweenShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato)
{
    return StartShake(t, [&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }, duration,
                      strength, vibrato);
}

TweenRef TweenShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato)
{
    return StartShake(t, [&t] { return t.LocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, duration,
                      strength, vibrato);
}

TweenRef TweenShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato)
{
    return StartShake(t, [&t] { return t.LocalEulerAngles(); }, [&t](const Vector3& v) { t.SetLocalEulerAngles(v); },
                      duration, strength, vibrato);
}

// No target is set, so the tween counts as alive until it ends and a kill by target won't find it.
// Whatever the two functions capture must outlive it, or the caller must keep the handle and kill
// it in time.
TweenRef TweenValue(std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    EnsureRunner();
    return TweenManager::Instance().Make<ValueTween<float>>(
        TweenKind::Value, std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, duration, MixFloat);
}

// Fill the sequence before the next tick: an empty one has no length and finishes the first time
// it is advanced. It has no target either, and killing by a child's target does not reach that
// child, so keep the handle to stop it early.
std::shared_ptr<Sequence> MakeSequence()
{
    EnsureRunner();
    return TweenManager::Instance().MakeSequence();
}

// Without complete, values stay where the last tick left them and only the kill handlers run.
int KillTweens(const void* target, TweenKind kind, bool complete)
{
    return TweenManager::Instance().Kill(target, kind, complete);
}

int CompleteTweens(const void* target) { return TweenManager::Instance().Complete(target); }

}  // namespace engine
