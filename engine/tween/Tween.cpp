/*
 * Moves tweens through time, either by frame steps in Advance or by absolute time in GotoTime.
 * Both end in Place, which turns a time into a loop number and eased progress for the virtual
 * Apply. Once killed_ is set, Advance, GotoTime, Complete and Kill do nothing more. A Sequence is
 * a tween itself: its Apply turns progress back into a time on its own timeline and places its
 * children with GotoTime.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween runs at least
    // once.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay_ = std::max(seconds, 0.0f);
    delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime)
{
    unscaled_ = unscaledTime;
    return *this;
}

Tween& Tween::SetSnapping(bool snap)
{
    snap_ = snap;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn)
{
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn)
{
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn)
{
    onKill_ = std::move(fn);
    return *this;
}

Tween& Tween::SetTarget(const void* target, std::function<bool()> alive)
{
    target_ = target;
    alive_ = std::move(alive);
    return *this;
}

float Tween::FullDuration() const
{
    return loops_ < 0 ? duration_ : duration_ * static_cast<float>(loops_);
}

void Tween::Place(float t)
{
    const bool infinite = loops_ < 0;
    // Without a length there is nothing to divide by, so the tween goes straight to the end of its
    // last loop.
    if (duration_ <= 0.0f) {
        Apply(1.0f, infinite ? 0 : loops_ - 1);
        return;
    }
    int loop = static_cast<int>(std::floor(t / duration_));
    float within = t - static_cast<float>(loop) * duration_;
    // At the very end, floor already points past the last loop. With three loops of 1 s, t = 3
    // gives loop 3, which is put back to the full end of loop 2.
    if (!infinite && loop >= loops_) {
        loop = loops_ - 1;
        within = duration_;
    }
    float p = within / duration_;
    // Odd loops run backwards, so a Yoyo tween with two loops ends at its start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
    Apply(Evaluate(ease_, p), loop);
}

void Tween::Finish()
{
    // The flags are set before the handlers run, so a Kill or Complete called from one of them
    // returns at once and nothing fires twice.
    completed_ = true;
    killed_ = true;
    // Copies: a callback may start a new tween that replaces these handlers' owners.
    auto complete = onComplete_;
    auto kill = onKill_;
    if (complete) complete();
    if (kill) kill();
}

bool Tween::Advance(float dt)
{
    if (killed_) return false;
    if (!TargetAlive()) {
        killed_ = true;
        return false;
    }
    if (paused_) return true;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return true;
        // Time left over from the delay goes into the motion: with 0.1 s to wait and a step of
        // 0.25 s, the tween moves by 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    elapsed_ += dt;
    const bool done = loops_ >= 0 && elapsed_ >= FullDuration();
    Place(done ? FullDuration() : elapsed_);
    if (onUpdate_) onUpdate_();
    // The update handler may have killed the tween; its completion handler must then stay silent.
    if (done && !killed_) Finish();
    return !killed_;
}

void Tween::GotoTime(float t)
{
    // A sequence places its children by time: one whose target is gone is killed here, as
    // a tween of its own would be on its next tick.
    if (killed_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    const float full = FullDuration();
    t = std::clamp(t, 0.0f, full);
    Place(t);
    if (onUpdate_) onUpdate_();
    if (t >= full && !completed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
    } else if (t < full) {
        // Going back before the end re-arms the completion callback, so a child fires it again in
        // each loop of its sequence.
        completed_ = false;
    }
}

void Tween::Complete()
{
    if (killed_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    Place(FullDuration());
    Finish();
}

void Tween::Kill(bool complete)
{
    if (killed_) return;
    if (complete) {
        Complete();
        return;
    }
    killed_ = true;
    if (onKill_) onKill_();
}

// ---- Sequence ----

void Sequence::Grow(float end)
{
    duration_ = std::max(duration_, end);
}

// Delay and loops are read here once, so set them before adding the tween. A child with delay 0.5,
// duration 1 and two loops, added at 3, starts at 3.5 and stretches the sequence to 5.5.
void Sequence::Add(float at, const TweenRef& tween)
{
    if (!tween) return;
    tween->inSequence_ = true;
    // A child with endless loops would never let the sequence end: count one loop.
    if (tween->loops_ < 0) tween->loops_ = 1;
    entries_.push_back({at + tween->delay_, tween, {}, false});
    tween->delayLeft_ = 0.0f;
    Grow(at + tween->delay_ + tween->FullDuration());
}

Sequence& Sequence::Append(const TweenRef& tween)
{
    lastStart_ = duration_;
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween)
{
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenRef& tween)
{
    Add(std::max(at, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    lastStart_ = duration_;
    Grow(duration_ + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn)
{
    entries_.push_back({duration_, nullptr, std::move(fn), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn)
{
    entries_.push_back({std::max(at, 0.0f), nullptr, std::move(fn), false});
    Grow(at);
    return *this;
}

void Sequence::Apply(float progress, int loop)
{
    // A new loop makes the callbacks ready to fire again.
    if (loop != lastLoop_) {
        for (Entry& e : entries_) e.fired = false;
        lastLoop_ = loop;
    }
    const float pos = progress * duration_;
    lastPos_ = pos;
    // Index loop: a callback may append to a sequence it belongs to.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.tween) {
            if (e.tween->killed_) continue;
            if (pos >= e.start) {
                e.tween->GotoTime(pos - e.start);
            } else if (e.tween->started_) {
                e.tween->GotoTime(0.0f);
            }
        } else if (!e.fired && pos >= e.start) {
            e.fired = true;
            // The callback runs from a copy, because adding entries from inside it can reallocate
            // the vector and leave e dangling.
            auto fn = e.callback;
            if (fn) fn();
        }
    }
}

}  // namespace engine
