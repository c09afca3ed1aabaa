#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class AudioClip;

// A sound source on a scene object. Nothing is heard here: a source records what it was
// told to play (clip, loop, volume, paused), and every Play goes into a process-wide log
// that tests read, since one-shot sources are gone by the time a test looks.
class AudioSource : public Component {
public:
    struct PlayRecord {
        std::string object;  // the source's object name when it started
        std::string clip;    // the clip's name, "" for none
        float volume = 1.0f;
        bool loop = false;
        float spatialBlend = 0.0f;
    };

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    float spatialBlend = 0.0f;

    void Play();
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    int PlayCount() const { return playCount_; }

    static const std::vector<PlayRecord>& PlayLog();
    static void ClearPlayLog();

private:
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
};

}  // namespace engine
