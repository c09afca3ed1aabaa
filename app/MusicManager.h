#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Delegates.h"
#include "app/SingletonMono.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class GameApplication;

// The button sounds; each names a sound constant of the game's configuration.
enum class MusicName : int {
    ClickBtn = 0,
    ClosedUIBtn = 1,
    GameStartBtn = 2,
    UIMain_ChanedCarspot = 3,
    UISetting_Btn = 4,
    LaBa_Btn = 5,
};

// One delayed call: made once its time has run down (at once for no delay).
class MusicCallBackInfo {
public:
    MusicCallBackInfo(float time, VoidDelegate func);
    void Update();
    void Finished();
    bool GetIsFinished() const { return bFinished; }

    float mTime = 0.0f;
    VoidDelegate mFunc;
    bool bFinished = false;
};

// Background music on the main camera's audio source and one-shot sound effects on
// short-lived objects, by sound name, honouring the stored switches and volumes. Sounds
// are the clips "Assets/ResourcesDynamic/Sound/<name>.ogg" that the start-up preload
// cached; others are silently skipped.
class MusicManager : public Mirvex::SingletonMono<MusicManager> {
public:
    void PlayBacksound(const std::string& name, float volume);
    void StopBacksound();
    void TrueJudgeOpenBackground(bool backsoundOn);
    void PauseBacksound();
    void ResumeBacksound();
    bool CanPlayBackSound() const;
    bool CanPlaySoundEffect() const;
    float GetMusicVolume() const;
    void SetMusicVolume(float v);
    float GetSoundEffectVolume() const;
    void SetSoundEffectVolume(float v);

    void PlaySoundEffect(const std::string& name, float delay = 0.0f, bool loop = false, float volume = 1.0f);
    void PlaySoundEffect(const std::string& name, engine::Transform* target, float delay = 0.0f, bool loop = false,
                         float volume = 1.0f);
    void PlaySoundEffect(const std::string& name, engine::GameObject* target, float delay = 0.0f, bool loop = false,
                         float volume = 1.0f);
    void PlaySoundEffect(const std::string& name, const engine::Vector3& position, float delay = 0.0f, bool loop = false,
                         float volume = 1.0f);
    void PlayMutextSoundEffect(const std::string& layer, const std::string& name, float delay = 0.0f, bool loop = false,
                               float volume = 1.0f);
    void PlayMutextSoundEffect(const std::string& layer, const std::string& name, engine::Transform* target,
                               float delay = 0.0f, bool loop = false, float volume = 1.0f);
    void PlayMutextSoundEffect(const std::string& layer, const std::string& name, engine::GameObject* target,
                               float delay = 0.0f, bool loop = false, float volume = 1.0f);
    void PlayMutextSoundEffect(const std::string& layer, const std::string& name, const engine::Vector3& position,
                               float delay = 0.0f, bool loop = false, float volume = 1.0f);
    void StopMutexSoundEffet(const std::string& layer);
    void PlayBtnMusic(MusicName music);
    void SetGameEffecVolume(bool isHear);
    void ClearAllMemory();

    void InitComponent();
    void CheckGame();

    // The one on the main camera's follower is the instance: GetInstance finds it rather
    // than making a second one.
    void Awake() override;
    void Update() override;

    // Where cached clips come from: the asset cache's already loaded asset of a key. The
    // asset cache fills this in when it is created.
    static std::function<std::shared_ptr<engine::AudioClip>(const std::string& key)> LoadedClipSource;

    std::map<std::string, engine::Ref<engine::AudioSource>> mMutexEffects;
    std::vector<std::shared_ptr<MusicCallBackInfo>> mInfos;
    engine::Ref<engine::AudioSource> _audio;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> sounds;
    std::string mSaveMusic;
    float mSaveMusicInitVolume = 0.0f;
    GameApplication* game = nullptr;

private:
    void LoadAudioClip(const std::string& path, const std::function<void(const std::shared_ptr<engine::AudioClip>&)>& callback);
    void OnPlayEffect(const std::string& layer, const std::string& name, const engine::Vector3& position, float delay,
                      bool loop, float volume);
    void PlayWithDelay(const std::string& layer, const std::shared_ptr<engine::AudioClip>& clip,
                       const engine::Vector3& position, float delay, bool loop, float volume);
    void Play(const std::string& layer, const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
              bool loop, float volume);
    void PlayClipAtPoint(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position, float volume,
                         bool loop, const std::string& layer);
    engine::Vector3 SourcePosition() const;
};
