/*
 * Keeps a list of named clips, each with its own playing state, and moves the enabled states
 * forward in Advance. Play enables one clip and rewinds the others, though a caller can enable
 * more through State. Advance raises onEvent while it walks the list, so handlers may call back
 * into the player.
 */
#include "engine/anim/ClipAnimationPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipAnimationPlayer::AddClip(const Clip& source)
{
    auto clip = std::make_shared<const Clip>(source);
    const WrapMode wrap = clip->loop ? WrapMode::Loop : WrapMode::Once;
    if (Entry* e = Find(clip->name)) {
        // A name already present gets the new clip, length and wrap mode but keeps its time, speed
        // and enabled flag, so replacing a running clip does not stop it.
        e->clip = clip;
        e->state.length = clip->length;
        e->state.wrapMode = wrap;
        return;
    }
    Entry e;
    e.clip = clip;
    e.state.name = clip->name;
    e.state.length = clip->length;
    e.state.wrapMode = wrap;
    // Adding a new name may move the entries, so a pointer from State holds only until then.
    clips_.push_back(std::move(e));
}

void ClipAnimationPlayer::AddClips(const AnimationClipSet& clips)
{
    for (const Clip& c : clips.Clips()) AddClip(c);
}

ClipAnimationPlayer::Entry* ClipAnimationPlayer::Find(const std::string& name)
{
    for (Entry& e : clips_) {
        if (e.state.name == name) return &e;
    }
    return nullptr;
}

const ClipAnimationPlayer::Clip* ClipAnimationPlayer::FindClip(const std::string& name) const
{
    for (const Entry& e : clips_) {
        if (e.state.name == name) return e.clip.get();
    }
    return nullptr;
}

bool ClipAnimationPlayer::Play(const std::string& name)
{
    Entry* target = Find(name);
    if (!target) return false;
    for (Entry& e : clips_) {
        if (&e != target) {
            e.state.enabled = false;
            e.state.time = 0.0f;
        }
    }
    // Playing a clip that already runs keeps its time; a stopped one starts over.
    if (!target->state.enabled) target->state.time = 0.0f;
    target->state.enabled = true;
    return true;
}

bool ClipAnimationPlayer::Play()
{
    return !clips_.empty() && Play(clips_.front().state.name);
}

void ClipAnimationPlayer::Stop()
{
    for (Entry& e : clips_) {
        e.state.enabled = false;
        e.state.time = 0.0f;
    }
}

void ClipAnimationPlayer::Stop(const std::string& name)
{
    if (Entry* e = Find(name)) {
        e->state.enabled = false;
        e->state.time = 0.0f;
    }
}

bool ClipAnimationPlayer::IsPlaying() const
{
    return std::any_of(clips_.begin(), clips_.end(), [](const Entry& e) { return e.state.enabled; });
}

bool ClipAnimationPlayer::IsPlaying(const std::string& name) const
{
    for (const Entry& e : clips_) {
        if (e.state.name == name) return e.state.enabled;
    }
    return false;
}

AnimationState* ClipAnimationPlayer::State(const std::string& name)
{
    Entry* e = Find(name);
    return e ? &e->state : nullptr;
}

void ClipAnimationPlayer::Sample()
{
    ++samples_;
    for (Entry& e : clips_) {
        if (e.state.enabled) e.state.sampledTime = e.state.time;
    }
}

void ClipAnimationPlayer::Advance(float dt)
{
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        AnimationState& s = clips_[i].state;
        if (!s.enabled) continue;
        const float before = s.time;
        const float after = before + dt * s.speed;
        s.time = after;
        const auto clip = clips_[i].clip;  // a handler may add clips
        const bool once = s.wrapMode == WrapMode::Once;
        const float len = s.length;
        if (onEvent && len > 0.0f && after > before) {
            const float endTime = once ? std::min(after, len) : after;
            // A looping clip's time is not wrapped, so loop counts whole lengths from zero. With
            // length 1, before 0.9 and after 1.2, loops 0 and 1 are visited: events at 0.95 and
            // 0.1 (t = 1.1) fire, one at 0.3 does not.
            for (int loop = static_cast<int>(std::floor(before / len)); static_cast<float>(loop) * len <= endTime; ++loop) {
                for (const AnimationEventData& ev : clip->events) {
                    const float t = static_cast<float>(loop) * len + ev.time;
                    // An event exactly at the end of a step is left to the next one, so it does
                    // not fire twice; a once clip stops here, so its last step includes the end.
                    if (t >= before && (t < endTime || (once && after >= len && t <= endTime))) onEvent(ev);
                }
                if (once) break;
            }
        }
        // A handler may have moved, stopped or rewound the entry, so it is looked up again and s
        // is not used after the events.
        AnimationState* live = State(clip->name);
        if (live && once && live->enabled && live->time >= len) {
            live->enabled = false;
            live->time = 0.0f;
        }
    }
}

}  // namespace engine
