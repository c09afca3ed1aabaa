#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetKinds.h"

namespace engine {

class SkeletonTrackEntry;
using TrackEntryHandler = std::function<void(SkeletonTrackEntry&)>;
using TrackEventHandler = std::function<void(SkeletonTrackEntry&, const AnimationEventData&)>;

// One animation playing (or queued) on a track of a skeletal animation.
class SkeletonTrackEntry {
public:
    std::string AnimationName() const { return animation ? animation->name : std::string(); }
    float AnimationEnd() const { return animation ? animation->duration : 0.0f; }

    int TrackIndex = 0;
    bool Loop = false;
    float TrackTime = 0.0f;
    float TimeScale = 1.0f;
    float Delay = 0.0f;  // for a queued entry: track time of the previous entry at which it starts
    bool IsComplete = false;

    TrackEntryHandler Start;
    TrackEntryHandler Complete;
    TrackEntryHandler End;
    TrackEventHandler Event;

private:
    friend class SkeletonAnimationState;
    const SkeletonData::Animation* animation = nullptr;  // none for the empty animation
    std::shared_ptr<SkeletonTrackEntry> next;
    bool started = false;
};

// Tracks of a skeletal animation: each plays one animation, fires its events and its
// completion at the right times, and moves on to the animation queued after it.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}

    void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    const SkeletonData* Data() const { return data_.get(); }

    // Plays the named animation now on the track; none (and a warning) for an unknown name.
    std::shared_ptr<SkeletonTrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues the animation after the track's last one: with delay > 0 at that track time of
    // the previous entry, otherwise when the previous one completes (plus the delay).
    std::shared_ptr<SkeletonTrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    std::shared_ptr<SkeletonTrackEntry> SetEmptyAnimation(int track);
    std::shared_ptr<SkeletonTrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float dt);

    float TimeScale = 1.0f;
    TrackEntryHandler Start;
    TrackEntryHandler Complete;
    TrackEntryHandler End;
    TrackEventHandler Event;

private:
    std::shared_ptr<SkeletonTrackEntry> Make(int track, const std::string& name, bool loop, bool& ok);
    void Begin(SkeletonTrackEntry& e);
    void Finish(SkeletonTrackEntry& e);
    void Advance(SkeletonTrackEntry& e, float dt);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, std::shared_ptr<SkeletonTrackEntry>> tracks_;
};

}  // namespace engine
