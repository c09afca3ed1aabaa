#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKinds.h"

namespace engine {

// The playing state of one clip: time, speed, whether it is enabled (advancing).
enum class WrapMode { Once, Loop };

struct AnimationState {
    std::string name;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Once;
    float length = 0.0f;
    float sampledTime = -1.0f;  // time the pose was last sampled at; -1 before any sample

    float NormalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length; }
};

// Plays named clips: one at a time by Play, advancing the enabled states and firing
// the events passed on the way; a clip played once stops (and rewinds) at its end.
class ClipAnimationPlayer {
public:
    using Clip = AnimationClipSet::Clip;

    void AddClip(const Clip& clip);
    void AddClips(const AnimationClipSet& clips);
    std::size_t ClipCount() const { return clips_.size(); }
    const Clip* FindClip(const std::string& name) const;

    bool Play(const std::string& name);  // false when there is no such clip
    bool Play();                         // the default (first) clip
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    AnimationState* State(const std::string& name);
    // Applies the poses of the enabled states at their current times.
    void Sample();
    int SampleCount() const { return samples_; }

    void Advance(float dt);

    // Receives every event a playing clip passes.
    std::function<void(const AnimationEventData&)> onEvent;

private:
    struct Entry {
        std::shared_ptr<const Clip> clip;
        AnimationState state;
    };
    Entry* Find(const std::string& name);
    std::vector<Entry> clips_;
    int samples_ = 0;
};

}  // namespace engine
