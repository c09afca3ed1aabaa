/*
 * Turns play, stop and pause calls into flags and a counter on the source, and each Play also adds
 * a record to one process-wide log.
 */
#include "engine/platform/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/assets/AssetKinds.h"

namespace engine {
namespace {

std::vector<AudioSource::PlayRecord>& Log()
{
    static std::vector<AudioSource::PlayRecord> log;
    return log;
}

}  // namespace

void AudioSource::Play()
{
    playing_ = true;
    paused_ = false;
    ++playCount_;
    // Names are copied now, so the record outlives the source; a missing object or clip gives an
    // empty name.
    Log().push_back(PlayRecord{GetGameObject() ? GetGameObject()->Name() : std::string(), clip ? clip->Name() : std::string(),
                               volume, loop, spatialBlend});
}

void AudioSource::Stop()
{
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause()
{
    if (playing_) {
        paused_ = true;
    }
}

void AudioSource::UnPause() { paused_ = false; }

const std::vector<AudioSource::PlayRecord>& AudioSource::PlayLog() { return Log(); }
void AudioSource::ClearPlayLog() { Log().clear(); }

}  // namespace engine
