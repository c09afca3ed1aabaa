#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

// What a tween animates; killing a target's tweens can be limited to one kind.
enum class TweenKind { Any, Position, Scale, Rotation, Color, Alpha, Fill, Shake, Value, Sequence };

class Tween;
using TweenRef = std::shared_ptr<Tween>;

// One running animation. Tweens are owned by the TweenManager; the handle a caller
// keeps stays safe after the tween ended (IsActive() turns false). A tween starts on
// the first tick after it was made, captures its start value then, and is killed
// silently when its target is destroyed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: without end
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool unscaledTime);  // true: runs on real time, also at time scale 0
    Tween& SetSnapping(bool snap);        // values rounded to whole numbers
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    // The target identity used to kill a target's tweens, and how to tell it is gone.
    Tween& SetTarget(const void* target, std::function<bool()> alive = {});

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Jumps to the end value, fires the completion callback and ends the tween.
    void Complete();
    // Ends the tween; with complete it first jumps to the end as Complete does.
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_; }
    bool IsComplete() const { return completed_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    int Loops() const { return loops_; }
    bool UsesUnscaledTime() const { return unscaled_; }
    TweenKind Kind() const { return kind_; }
    const void* Target() const { return target_; }
    bool TargetAlive() const { return !alive_ || alive_(); }

    // Advances by dt seconds; false once the tween has ended.
    bool Advance(float dt);
    // Places the tween at a time within its whole run (loops included) without callbacks
    // of its own; used by sequences.
    void GotoTime(float t);
    // Whole run time, loops included (infinite loops count as one).
    float FullDuration() const;
    // True once a sequence took the tween over; the manager then leaves it alone.
    bool InSequence() const { return inSequence_; }

protected:
    Tween(TweenKind kind, float duration) : kind_(kind), duration_(duration) {}

    // Called once, when the tween first moves: capture the start value here.
    virtual void Begin() {}
    // Applies the eased progress of one loop; loop counts the completed loops.
    virtual void Apply(float progress, int loop) = 0;
    bool Snapping() const { return snap_; }
    LoopType Loop() const { return loopType_; }

private:
    friend class Sequence;
    void Place(float t);
    void Finish();

    TweenKind kind_;
    float duration_;
    Ease ease_ = Ease::Unset;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    bool unscaled_ = false;
    bool snap_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool inSequence_ = false;
    float elapsed_ = 0.0f;
    const void* target_ = nullptr;
    std::function<bool()> alive_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onKill_;
};

// A tween of one value between two ends through a getter and a setter.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Mix = std::function<T(const T& from, const T& to, float t, bool snap)>;

    ValueTween(TweenKind kind, Getter get, Setter set, T to, float duration, Mix mix)
        : Tween(kind, duration), get_(std::move(get)), set_(std::move(set)), to_(to), mix_(std::move(mix))
    {
    }

    // Starts from this value instead of the current one.
    ValueTween& From(T from)
    {
        from_ = from;
        fixedFrom_ = true;
        return *this;
    }

protected:
    void Begin() override
    {
        if (!fixedFrom_) from_ = get_();
    }
    void Apply(float progress, int loop) override
    {
        if (Loop() == LoopType::Incremental && loop > 0) {
            // Each loop starts where the previous one ended.
            T from = from_;
            T to = to_;
            for (int i = 0; i < loop; ++i) {
                const T next = mix_(from, to, 2.0f, false);
                from = to;
                to = next;
            }
            set_(mix_(from, to, progress, Snapping()));
            return;
        }
        set_(mix_(from_, to_, progress, Snapping()));
    }

private:
    Getter get_;
    Setter set_;
    T from_{};
    T to_;
    Mix mix_;
    bool fixedFrom_ = false;
};

// A timeline of tweens: appended ones run one after another, joined ones with the
// previous, inserted ones at a given time; intervals and callbacks take their place
// on the timeline too.
class Sequence : public Tween {
public:
    Sequence() : Tween(TweenKind::Sequence, 0.0f) { SetEase(Ease::Linear); }

    Sequence& Append(const TweenRef& tween);
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(float at, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

protected:
    void Apply(float progress, int loop) override;

private:
    struct Entry {
        float start = 0.0f;
        TweenRef tween;                // none for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(float at, const TweenRef& tween);
    void Grow(float end);

    std::vector<Entry> entries_;
    float lastStart_ = 0.0f;
    int lastLoop_ = 0;
    float lastPos_ = 0.0f;
};

}  // namespace engine
