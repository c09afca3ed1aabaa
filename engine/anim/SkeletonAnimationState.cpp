/*
 * Runs numbered tracks, each holding a current entry and a chain of queued ones linked through
 * next. Update advances the current entry, which raises its events and completions, then hands the
 * track to the next entry when its Delay is reached. Handlers run in the middle of this and may
 * change the tracks, so entries are held by shared_ptr and the map is looked up again after
 * callbacks.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// Handlers may clear or replace themselves (a one-shot completion sets its own slot to
// nullptr); the call runs on a copy so the closure outlives it.
template <typename Handler, typename... Args>
void Raise(const Handler& handler, Args&&... args)
{
    if (handler) {
        Handler keep = handler;
        keep(std::forward<Args>(args)...);
    }
}

}  // namespace

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::Make(int track, const std::string& name, bool loop, bool& ok)
{
    const SkeletonData::Animation* anim = data_ ? data_->Find(name) : nullptr;
    ok = anim != nullptr;
    if (!ok) {
        LogWarningF("Skeleton animation not found: {0}", name);
        return nullptr;
    }
    auto e = std::make_shared<SkeletonTrackEntry>();
    e->TrackIndex = track;
    e->Loop = loop;
    e->animation = anim;
    return e;
}

void SkeletonAnimationState::Begin(SkeletonTrackEntry& e)
{
    // The flag keeps Start to one call per entry, since Update calls this on every step.
    if (e.started) return;
    e.started = true;
    Raise(e.Start, e);
    Raise(Start, e);
}

void SkeletonAnimationState::Finish(SkeletonTrackEntry& e)
{
    Raise(e.End, e);
    Raise(End, e);
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::SetAnimation(int track, const std::string& name, bool loop)
{
    bool ok = false;
    // The name is checked first, so an unknown one leaves the track and its queue untouched.
    auto e = Make(track, name, loop, ok);
    if (!ok) return nullptr;
    auto old = tracks_[track];
    // The new entry is in place before End is raised, so a handler asking for the current entry
    // sees the new one. The old entry's queue is dropped with it.
    tracks_[track] = e;
    if (old) Finish(*old);
    Begin(*e);
    return e;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay)
{
    bool ok = false;
    auto e = Make(track, name, loop, ok);
    if (!ok) return nullptr;
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second) {
        // On an empty track the entry becomes current at once, but its Start is raised by the next
        // Update.
        tracks_[track] = e;
        e->Delay = delay;
        return e;
    }
    SkeletonTrackEntry* last = it->second.get();
    while (last->next) last = last->next.get();
    // After an entry 2 s long, a delay of 0.5 starts this one at 0.5, 0 at 2 and -0.5 at 1.5. For
    // a looping entry the length is that of one loop.
    e->Delay = delay > 0.0f ? delay : last->AnimationEnd() + delay;
    last->next = e;
    return e;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::SetEmptyAnimation(int track)
{
    // With no animation the entry's length is 0 and it raises neither events nor Complete; it
    // holds the track until something is queued or set.
    auto e = std::make_shared<SkeletonTrackEntry>();
    e->TrackIndex = track;
    auto old = tracks_[track];
    tracks_[track] = e;
    if (old) Finish(*old);
    Begin(*e);
    return e;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::GetCurrent(int track) const
{
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second;
}

void SkeletonAnimationState::ClearTrack(int track)
{
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    auto old = it->second;
    tracks_.erase(it);
    // Only the current entry gets End; entries still queued behind it go without a callback.
    if (old) Finish(*old);
}

void SkeletonAnimationState::ClearTracks()
{
    // The tracks are moved out first, so an animation set by an End handler lands in the emptied
    // map and survives.
    auto all = std::move(tracks_);
    tracks_.clear();
    for (auto& [_, e] : all) {
        if (e) Finish(*e);
    }
}

void SkeletonAnimationState::Advance(SkeletonTrackEntry& e, float dt)
{
    const float duration = e.AnimationEnd();
    const float before = e.TrackTime;
    const float after = before + dt;
    e.TrackTime = after;
    if (!e.animation) return;
    if (duration <= 0.0f) {
        if (!e.IsComplete) {
            e.IsComplete = true;
            Raise(e.Complete, e);
            Raise(Complete, e);
        }
        return;
    }
    // Events in [before, after) and completions in (before, after], loop by loop; a clip
    // played once stops at its end, where an event at the very end still fires.
    if (!e.Loop && before >= duration) return;
    const bool finalStep = !e.Loop && after >= duration;
    const float endTime = e.Loop ? after : std::min(after, duration);
    // Looping with duration 1 from 0.9 to 2.1 visits loops 0, 1 and 2 and completes twice, at 1.0
    // and 2.0.
    for (int loop = static_cast<int>(std::floor(before / duration)); static_cast<float>(loop) * duration <= endTime; ++loop) {
        const float base = static_cast<float>(loop) * duration;
        for (const AnimationEventData& ev : e.animation->events) {
            const float t = base + ev.time;
            if (t >= before && (t < endTime || (finalStep && t <= endTime))) {
                Raise(e.Event, e, ev);
                Raise(Event, e, ev);
            }
        }
        const float loopEnd = base + duration;
        if (loopEnd > before && loopEnd <= endTime) {
            e.IsComplete = true;
            Raise(e.Complete, e);
            Raise(Complete, e);
        }
        if (!e.Loop) break;
    }
}

void SkeletonAnimationState::Update(float dt)
{
    dt *= TimeScale;
    // Handlers may add or clear tracks, which would upset a walk over the map itself, so the keys
    // are copied and each is looked up again.
    std::vector<int> keys;
    for (auto& [k, _] : tracks_) keys.push_back(k);
    for (int k : keys) {
        auto it = tracks_.find(k);
        if (it == tracks_.end() || !it->second) continue;
        std::shared_ptr<SkeletonTrackEntry> e = it->second;
        float step = dt * e->TimeScale;
        Begin(*e);
        const float before = e->TrackTime;
        Advance(*e, step);
        // Hand over to the queued entry once its start time is reached; leftover time carries.
        while (e->next && e->TrackTime >= e->next->Delay && GetCurrent(k) == e) {
            auto next = e->next;
            // Going from 0.9 to 1.2 with a Delay of 1.0 carries 0.2 over. For an entry queued
            // after its Delay had passed, before limits the carry to this step's time.
            const float leftover = e->TrackTime - std::max(next->Delay, before);
            tracks_[k] = next;
            Finish(*e);
            Begin(*next);
            e = next;
            Advance(*e, std::max(leftover, 0.0f) * e->TimeScale);
        }
    }
}

}  // namespace engine
