/*
 * Plays looping background music through one source on the main camera, and effects on objects of
 * their own. Effect requests, plain or layered, meet in OnPlayEffect, which finds the clip and
 * queues a MusicCallBackInfo; that runs Play at once when there is no delay, or later from Update.
 * A plain effect is a layered one with an empty layer name, while a named layer keeps one sound at
 * a time. Music and effects share the clip cache, and effect objects become children of the music
 * source when there is one.
 */
#include "app/MusicManager.h"

#include <algorithm>
#include <cmath>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/PlayerPrefsManager.h"
#include "app/StringDefine.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/AssetKinds.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/StoredSettings.h"

// Empty until installed; LoadAudioClip tests it before the call, so a sound asked for earlier is
// skipped.
std::function<std::shared_ptr<engine::AudioClip>(const std::string&)> MusicManager::LoadedClipSource;

namespace {

engine::StoredSettings& Store() { return engine::StoredSettings::Default(); }

// The game's constants, or none before the configuration is loaded.
const BaseConfig* Constants() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

// A value outside the enum gives an empty name, which the play methods ignore.
std::string ButtonSound(const BaseConfig& c, MusicName music)
{
    switch (music) {
    case MusicName::ClickBtn: return c.Sound_btn_click;
    case MusicName::ClosedUIBtn: return c.Sound_btn_closedui;
    case MusicName::GameStartBtn: return c.Sound_btn_start_game;
    case MusicName::UIMain_ChanedCarspot: return c.Sound_btn_changedcarpos;
    case MusicName::UISetting_Btn: return c.Sound_btn_seting;
    case MusicName::LaBa_Btn: return c.Sound_btn_mingdi;
    }
    return "";
}

}  // namespace

// Without a delay the function runs inside this constructor, before the entry joins mInfos. The
// entry arrives there already finished, and the next Update removes it.
MusicCallBackInfo::MusicCallBackInfo(float time, VoidDelegate func) : mTime(time), mFunc(std::move(func))
{
    if (mTime <= 0.0f) {
        bFinished = true;
        mFunc();
    }
}

// A delay of 0.05 with frames of 0.02 seconds runs 0.03, 0.01, -0.01, so the call is made in the
// third Update. bFinished then keeps it from being made again.
void MusicCallBackInfo::Update()
{
    if (bFinished) {
        return;
    }
    if (mTime > 0.0f) {
        mTime -= engine::Time::DeltaTime();
    }
    if (mTime <= 0.0f) {
        bFinished = true;
        mFunc();
    }
}

void MusicCallBackInfo::Finished() { mFunc(); }

// ---- music ----

void MusicManager::PlayBacksound(const std::string& name, float volume)
{
    if (!CanPlayBackSound() || name.empty()) {
        return;
    }
    // Remembered before the source and clip are looked up, so TrueJudgeOpenBackground can try this
    // music again even if it cannot start now. With the switch off, the earlier name stays.
    mSaveMusic = name;
    mSaveMusicInitVolume = volume;
    const float effective = GetMusicVolume() * volume;
    InitComponent();
    if (!_audio) {
        return;
    }
    // LoadAudioClip calls back before it returns, or not at all, so the lambda may hold the locals
    // by reference. If the clip is not found, the music already playing goes on.
    LoadAudioClip(std::string(StringDefine::Path_Sound) + name, [&](const std::shared_ptr<engine::AudioClip>& clip) {
        _audio->loop = true;
        _audio->clip = clip;
        _audio->volume = effective;
        _audio->Play();
    });
}

// mSaveMusic is kept, which lets TrueJudgeOpenBackground start the same music again.
void MusicManager::StopBacksound()
{
    InitComponent();
    if (_audio) {
        _audio->Stop();
        _audio->clip.reset();
    }
    ClientTools::ClearMemory();
}

// PlayBacksound asks the stored switch again, so the switch must be stored as on before this is
// called with true; the argument alone starts nothing. With no music remembered, the main scene's
// music plays at 0.5.
void MusicManager::TrueJudgeOpenBackground(bool backsoundOn)
{
    if (!backsoundOn) {
        StopBacksound();
        return;
    }
    if (!mSaveMusic.empty()) {
        PlayBacksound(mSaveMusic, mSaveMusicInitVolume);
    } else if (const BaseConfig* c = Constants()) {
        PlayBacksound(c->Music_mainscene, 0.5f);
    }
}

void MusicManager::PauseBacksound()
{
    InitComponent();
    if (_audio) {
        _audio->Pause();
    }
}

void MusicManager::ResumeBacksound()
{
    InitComponent();
    if (_audio) {
        _audio->UnPause();
    }
}

void MusicManager::Awake() { Adopt(this); }

bool MusicManager::CanPlayBackSound() const { return PlayerPrefsManager::GetInstance().IsCanPlayMusic(); }
bool MusicManager::CanPlaySoundEffect() const { return PlayerPrefsManager::GetInstance().IsCanPlayYinXiao(); }

namespace {

// A volume factor is between silence and full; the stored value comes from the device's
// file, and whatever lies outside is taken as its nearest end (a value that is no number
// at all as full, the default).
float VolumeFactor(float stored) { return std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f); }

}  // namespace

// A missing setting counts as full volume.
float MusicManager::GetMusicVolume() const
{
    return VolumeFactor(Store().GetFloat(PlayerPrefsManager::MusicVolumeKey, 1.0f));
}

void MusicManager::SetMusicVolume(float v)
{
    Store().SetFloat(PlayerPrefsManager::MusicVolumeKey, v);
    InitComponent();
    if (_audio) {
        _audio->volume = mSaveMusicInitVolume * GetMusicVolume();
    }
}

float MusicManager::GetSoundEffectVolume() const
{
    return VolumeFactor(Store().GetFloat(PlayerPrefsManager::SoundEffectVolumeKey, 1.0f));
}

// Effects already queued or playing keep the volume they were given; only later requests use the
// new value.
void MusicManager::SetSoundEffectVolume(float v) { Store().SetFloat(PlayerPrefsManager::SoundEffectVolumeKey, v); }

// ---- effects ----

engine::Vector3 MusicManager::SourcePosition() const
{
    // Effects without a position of their own sound where the music source is, or at the origin
    // while there is none.
    if (engine::AudioSource* source = _audio.Get()) {
        return source->GetTransform()->Position();
    }
    return engine::Vector3(0.0f);
}

void MusicManager::PlaySoundEffect(const std::string& name, float delay, bool loop, float volume)
{
    PlayMutextSoundEffect("", name, delay, loop, volume);
}

void MusicManager::PlaySoundEffect(const std::string& name, engine::Transform* target, float delay, bool loop, float volume)
{
    PlayMutextSoundEffect("", name, target, delay, loop, volume);
}

void MusicManager::PlaySoundEffect(const std::string& name, engine::GameObject* target, float delay, bool loop,
                                   float volume)
{
    PlayMutextSoundEffect("", name, target, delay, loop, volume);
}

void MusicManager::PlaySoundEffect(const std::string& name, const engine::Vector3& position, float delay, bool loop,
                                   float volume)
{
    PlayMutextSoundEffect("", name, position, delay, loop, volume);
}

void MusicManager::PlayMutextSoundEffect(const std::string& layer, const std::string& name, float delay, bool loop,
                                         float volume)
{
    if (name.empty()) {
        return;
    }
    OnPlayEffect(layer, name, SourcePosition(), delay, loop, volume);
}

void MusicManager::PlayMutextSoundEffect(const std::string& layer, const std::string& name, engine::Transform* target,
                                         float delay, bool loop, float volume)
{
    // The target's position is read once, here: a delayed effect plays where the target was when
    // asked for, and the target may be gone by then.
    if (name.empty() || !target || !target->IsAlive()) {
        return;
    }
    OnPlayEffect(layer, name, target->Position(), delay, loop, volume);
}

void MusicManager::PlayMutextSoundEffect(const std::string& layer, const std::string& name, engine::GameObject* target,
                                         float delay, bool loop, float volume)
{
    if (name.empty() || !target || !target->IsAlive()) {
        return;
    }
    OnPlayEffect(layer, name, target->GetTransform()->Position(), delay, loop, volume);
}

void MusicManager::PlayMutextSoundEffect(const std::string& layer, const std::string& name,
                                         const engine::Vector3& position, float delay, bool loop, float volume)
{
    OnPlayEffect(layer, name, position, delay, loop, volume);
}

void MusicManager::OnPlayEffect(const std::string& layer, const std::string& name, const engine::Vector3& position,
                                float delay, bool loop, float volume)
{
    if (name.empty() || !CanPlaySoundEffect()) {
        return;
    }
    // The volume is fixed at the time of the request, so a change of the setting during the delay
    // does not reach this effect.
    const float effective = GetSoundEffectVolume() * volume;
    LoadAudioClip(std::string(StringDefine::Path_Sound) + name, [&](const std::shared_ptr<engine::AudioClip>& clip) {
        PlayWithDelay(layer, clip, position, delay, loop, effective);
    });
}

void MusicManager::PlayWithDelay(const std::string& layer, const std::shared_ptr<engine::AudioClip>& clip,
                                 const engine::Vector3& position, float delay, bool loop, float volume)
{
    if (!clip) {
        return;
    }
    // The lambda captures copies because it may run frames later, when the caller's arguments are
    // gone; its shared pointer also keeps the clip alive through the delay.
    mInfos.push_back(std::make_shared<MusicCallBackInfo>(
        delay, VoidDelegate([this, layer, clip, position, loop, volume] { Play(layer, clip, position, loop, volume); })));
}

void MusicManager::Play(const std::string& layer, const std::shared_ptr<engine::AudioClip>& clip,
                        const engine::Vector3& position, bool loop, float volume)
{
    // The switch is asked again here: a delayed effect must not play once sound is off.
    if (!clip || !CanPlaySoundEffect()) {
        return;
    }
    // The test matters: an empty layer name would make StopMutexSoundEffet end the sounds of all
    // layers. The old sound is stopped only now, so it goes on during the new one's delay.
    if (!layer.empty()) {
        StopMutexSoundEffet(layer);
    }
    PlayClipAtPoint(clip, position, volume, loop, layer);
}

void MusicManager::PlayClipAtPoint(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
                                   float volume, bool loop, const std::string& layer)
{
    engine::GameObject* go = engine::GameObject::Create("One shot audio");
    go->GetTransform()->SetPosition(position);
    // Being a child of the music source is what lets SetGameEffecVolume find the effect later.
    if (engine::AudioSource* music = _audio.Get()) {
        go->GetTransform()->SetParent(music->GetTransform(), true);
    }
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->spatialBlend = 1.0f;
    source->volume = volume;
    source->Play();
    source->loop = loop;
    // A layered sound gets no timed removal, looping or not; its object stays until
    // StopMutexSoundEffet is called for the layer, directly or by the next sound on it.
    if (!layer.empty()) {
        mMutexEffects[layer] = source;
        go->SetName(layer + "sound effext");
    } else if (!loop) {
        // Game time scaled back to the clip's real length.
        engine::Destroy(go, clip->Length() * std::max(engine::Time::TimeScale(), 0.01f));
    }
}

void MusicManager::StopMutexSoundEffet(const std::string& layer)
{
    auto stop = [](engine::AudioSource* source) {
        source->Stop();
        source->clip.reset();
        engine::Destroy(source->GetGameObject());
    };
    // An empty name stands for all layers. The map is cleared after the loop, since erasing inside
    // it would invalidate the iterator in use.
    if (layer.empty()) {
        for (auto& [name, ref] : mMutexEffects) {
            if (engine::AudioSource* source = ref.Get()) {
                stop(source);
            }
        }
        mMutexEffects.clear();
        return;
    }
    auto it = mMutexEffects.find(layer);
    if (it == mMutexEffects.end()) {
        return;
    }
    // The source may have been destroyed in the meantime; its entry is removed either way.
    if (engine::AudioSource* source = it->second.Get()) {
        stop(source);
    }
    mMutexEffects.erase(it);
}

void MusicManager::PlayBtnMusic(MusicName music)
{
    int value = static_cast<int>(music);
    const BaseConfig* c = Constants();
    // The upper bound is the last MusicName value, so a new button sound needs this limit raised
    // as well as a case in ButtonSound.
    if (value < 0 || value > 5 || !c) {
        return;
    }
    PlaySoundEffect(ButtonSound(*c, music), 0.0f, false, 0.5f);
}

void MusicManager::SetGameEffecVolume(bool isHear)
{
    engine::AudioSource* music = _audio.Get();
    if (!music) {
        return;
    }
    // Each source gets the same volume, whatever it was started with: a setting of 0.8 gives 0.4.
    // Only effects below the music source are reached, and without that source nothing changes.
    const float v = isHear ? GetSoundEffectVolume() * 0.5f : 0.0f;
    for (engine::Transform* child : music->GetTransform()->Children()) {
        for (engine::AudioSource* source : child->GetGameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
            source->volume = v;
        }
    }
}

void MusicManager::ClearAllMemory()
{
    mMutexEffects.clear();
    // After this, the next request for a sound asks LoadedClipSource again.
    sounds.clear();
    ClientTools::ClearMemory();
}

// ---- look-ups ----

void MusicManager::InitComponent()
{
    // Callers must test _audio afterwards: without an object named "MainCamera" it stays empty,
    // and the next call looks again.
    if (_audio) {
        return;
    }
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    if (!camera) {
        return;
    }
    engine::AudioSource* source = camera->GetComponent<engine::AudioSource>();
    if (!source) {
        source = camera->AddComponent<engine::AudioSource>();
    }
    _audio = source;
}

void MusicManager::CheckGame()
{
    if (!game) {
        game = GameApplication::Instance();
    }
}

void MusicManager::LoadAudioClip(const std::string& path,
                                 const std::function<void(const std::shared_ptr<engine::AudioClip>&)>& callback)
{
    if (path.empty()) {
        return;
    }
    std::shared_ptr<engine::AudioClip> clip;
    if (auto it = sounds.find(path); it != sounds.end()) {
        clip = it->second;
    } else {
        InitComponent();
        CheckGame();
        if (LoadedClipSource) {
            clip = LoadedClipSource(path + ".ogg");
        }
        // Only clips that were found are cached, so a sound missing now is looked up again at the
        // next request. The cache key is the path without ".ogg".
        if (clip) {
            sounds[path] = clip;
        }
    }
    if (clip) {
        callback(clip);
    }
}

void MusicManager::Update()
{
    // Entries that finish in the loop below stay in the list until the next frame's call removes
    // them here. The copy shares the entries themselves, so their countdowns carry over, and one
    // queued during the loop gets its first step next frame.
    std::erase_if(mInfos, [](const std::shared_ptr<MusicCallBackInfo>& info) { return info->GetIsFinished(); });
    // A copy: a delayed effect may queue another while it plays.
    const auto pending = mInfos;
    for (const auto& info : pending) {
        info->Update();
    }
}
