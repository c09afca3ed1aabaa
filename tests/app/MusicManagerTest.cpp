/*
 * Tests music and sound effects against an audio play log instead of real sound. The fixture
 * supplies a world with a main camera, half-second clips served from a map and a config naming the
 * standard sounds, then makes a fresh manager. Effects play at once or wait in a list that world
 * steps count down; layered effects replace each other, and music plays on the camera's source.
 * Volumes are the requested value times a stored factor, and the on/off switches come from the
 * stored preferences.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/assets/AssetKinds.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/StoredSettings.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::AudioSource;

// Clip source, config, manager instance and play log are static: SetUp replaces them and TearDown
// clears the first three. The log is emptied on setup, so each test sees only its own entries.
class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.MakeCurrent();
        camera = engine::GameObject::Create("MainCamera");
        for (const char* name : {"bgm", "click", "horn", "engine_loop", "main_theme"}) {
            // The key is the full asset path with its extension, while tests pass the bare name;
            // the manager must build the same path or the clip is not found.
            clips[std::string("Assets/ResourcesDynamic/Sound/") + name + ".ogg"] =
                std::make_shared<engine::AudioClip>(name, 0.5f);
        }
        // Captures the fixture, so it must be removed in TearDown before the clip map is
        // destroyed.
        MusicManager::LoadedClipSource = [this](const std::string& key) {
            auto it = clips.find(key);
            return it == clips.end() ? nullptr : it->second;
        };
        auto constants = std::make_shared<BaseConfig>();
        constants->Music_mainscene = "main_theme";
        constants->Sound_btn_click = "click";
        constants->Sound_btn_mingdi = "horn";
        ConstValueDataProvider::GetInstance().InitJson(constants);
        // Drops any manager left from an earlier test, whose object belonged to another world.
        MusicManager::ClearInstance();
        music = MusicManager::GetInstance();
        AudioSource::ClearPlayLog();
    }
    void TearDown() override
    {
        MusicManager::ClearInstance();
        MusicManager::LoadedClipSource = nullptr;
        ConstValueDataProvider::GetInstance().InitJson(nullptr);
    }

    void Frame() { world.Step(1.0f / 60.0f); }
    std::vector<std::string> Played() const
    {
        std::vector<std::string> out;
        for (const auto& r : AudioSource::PlayLog()) {
            out.push_back(r.clip);
        }
        return out;
    }
    // Looked up afresh on each call, and null until the manager has put a source on the camera.
    AudioSource* CameraSource() const { return camera->GetComponent<AudioSource>(); }

    TempDataFolder dir;
    engine::World world;
    engine::GameObject* camera = nullptr;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, EffectsHonourTheSwitchAlsoWhenDelayed)
{
    PlayerPrefsManager::GetInstance().OnSaveGameYinXiaoState(false);
    music->PlaySoundEffect("click", 0.0f, false, 0.5f);
    EXPECT_TRUE(Played().empty());

    PlayerPrefsManager::GetInstance().OnSaveGameYinXiaoState(true);
    music->PlaySoundEffect("click", 0.1f, false, 0.5f);
    // The switch is read again when the delay runs out, not only when the effect is requested.
    // Twenty frames are a third of a second, well past the 0.1 s delay.
    PlayerPrefsManager::GetInstance().OnSaveGameYinXiaoState(false);
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_TRUE(Played().empty());
}

TEST_F(MusicManagerTest, EffectVolumeAndPlacement)
{
    engine::StoredSettings::Default().SetFloat(PlayerPrefsManager::SoundEffectVolumeKey, 0.5f);
    music->PlaySoundEffect("click", 0.0f, false, 0.5f);
    ASSERT_EQ(AudioSource::PlayLog().size(), 1u);
    const auto& r = AudioSource::PlayLog()[0];
    // InitComponent has not been called, so there is no music source to hang the effect under and
    // it plays as a free-standing, fully spatial one-shot.
    EXPECT_EQ(r.object, "One shot audio");
    // Requested 0.5 times stored 0.5.
    EXPECT_FLOAT_EQ(r.volume, 0.25f);
    EXPECT_FLOAT_EQ(r.spatialBlend, 1.0f);
    music->PlaySoundEffect("missing-sound");
    music->PlaySoundEffect("");
    // Still one entry: a name without a loaded clip is skipped without an error.
    EXPECT_EQ(AudioSource::PlayLog().size(), 1u);
}

TEST_F(MusicManagerTest, DelayedEffectPlaysOnceAndLeavesTheListAFrameLater)
{
    music->PlaySoundEffect("click", 0.1f, false, 1.0f);
    ASSERT_EQ(music->mInfos.size(), 1u);
    int framesUntilPlayed = 0;
    // The cap ends the loop if the effect never plays, and the upper bound below then fails.
    while (Played().empty() && framesUntilPlayed < 100) {
        Frame();
        ++framesUntilPlayed;
    }
    EXPECT_GE(framesUntilPlayed, 6);  // 0.1 s at 60 frames a second
    EXPECT_LE(framesUntilPlayed, 8);
    EXPECT_EQ(music->mInfos.size(), 1u);  // finished, dropped next frame
    Frame();
    EXPECT_TRUE(music->mInfos.empty());
    Frame();
    // A further frame proves that the dropped entry does not play a second time.
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(MusicManagerTest, ALayerKeepsOnlyItsLatestEffect)
{
    music->InitComponent();  // effects go under the music source from now on
    music->PlayMutextSoundEffect("car", "engine_loop", 0.0f, true, 1.0f);
    // A Ref turns false once its object is destroyed, which is what the check after the next frame
    // relies on; a raw pointer would dangle there.
    engine::Ref<AudioSource> first = music->mMutexEffects.at("car");
    ASSERT_TRUE(first);
    // The object is named after the layer followed by a fixed suffix, spelled as it stands.
    EXPECT_EQ(first->GetGameObject()->Name(), "carsound effext");
    EXPECT_TRUE(first->loop);
    music->PlayMutextSoundEffect("car", "horn", 0.0f, false, 1.0f);
    // Stopping is immediate but destruction waits for the next frame, so the old sound cannot
    // overlap the new one in between.
    EXPECT_FALSE(first->isPlaying());  // stopped before the second starts
    Frame();
    EXPECT_FALSE(first);  // and destroyed
    ASSERT_TRUE(music->mMutexEffects.at("car"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"engine_loop", "horn"}));
    music->StopMutexSoundEffet("");
    EXPECT_TRUE(music->mMutexEffects.empty());
}

TEST_F(MusicManagerTest, OneShotEffectsAreDestroyedAfterTheirClipLoopingOnesStay)
{
    music->InitComponent();
    music->PlaySoundEffect("click", 0.0f, false, 1.0f);
    music->PlaySoundEffect("engine_loop", 0.0f, true, 1.0f);
    EXPECT_EQ(camera->GetTransform()->ChildCount(), 2u);
    // Forty frames are about 0.67 s, longer than the 0.5 s clips, so the one-shot is gone and only
    // the looping effect remains.
    for (int i = 0; i < 40; ++i) {  // past the half-second clips
        Frame();
    }
    ASSERT_EQ(camera->GetTransform()->ChildCount(), 1u);
    EXPECT_TRUE(camera->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<AudioSource>()->loop);
    // Reaches effects that are already playing: the looping one stays alive but is muted to
    // exactly 0.
    music->SetGameEffecVolume(false);
    EXPECT_EQ(camera->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<AudioSource>()->volume, 0.0f);
}

TEST_F(MusicManagerTest, MusicVolumeAndSwitch)
{
    engine::StoredSettings::Default().SetFloat(PlayerPrefsManager::MusicVolumeKey, 0.5f);
    music->TrueJudgeOpenBackground(true);  // nothing requested yet: the main scene's music at 0.5
    ASSERT_TRUE(CameraSource());
    EXPECT_EQ(CameraSource()->clip->Name(), "main_theme");
    // The main scene's music is requested at 0.5 and the stored factor is 0.5, giving 0.25.
    EXPECT_FLOAT_EQ(CameraSource()->volume, 0.25f);
    EXPECT_TRUE(CameraSource()->loop);

    music->PlayBacksound("bgm", 0.8f);
    // The argument is the factor, not the final volume: it scales the 0.8 requested for the
    // current music to 0.4.
    music->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(CameraSource()->volume, 0.4f);

    music->TrueJudgeOpenBackground(false);
    EXPECT_FALSE(CameraSource()->isPlaying());
    EXPECT_EQ(CameraSource()->clip, nullptr);
    PlayerPrefsManager::GetInstance().OnSaveGameMusicState(false);
    // With the switch off this request neither plays nor replaces the remembered music, which is
    // why "bgm" and not "main_theme" returns below.
    music->PlayBacksound("main_theme", 1.0f);
    EXPECT_FALSE(CameraSource()->isPlaying());
    PlayerPrefsManager::GetInstance().OnSaveGameMusicState(true);
    music->TrueJudgeOpenBackground(true);  // the remembered music comes back
    EXPECT_EQ(CameraSource()->clip->Name(), "bgm");
    EXPECT_TRUE(CameraSource()->isPlaying());
}

TEST_F(MusicManagerTest, ButtonSounds)
{
    music->PlayBtnMusic(MusicName::ClickBtn);
    music->PlayBtnMusic(MusicName::LaBa_Btn);
    // Values without a sound, above or below the known ones, must be ignored and not used to look
    // anything up.
    music->PlayBtnMusic(static_cast<MusicName>(6));
    music->PlayBtnMusic(static_cast<MusicName>(-1));
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "horn"}));
    EXPECT_FLOAT_EQ(AudioSource::PlayLog()[0].volume, 0.5f);
}

TEST_F(MusicManagerTest, TheManagerStaysAtTheTopOfTheScene)
{
    // An object of this name must not become the manager's parent; the new manager stays a root
    // object and the holder gets no child.
    engine::GameObject* holder = engine::GameObject::Create("SingletonMono");
    MusicManager::ClearInstance();
    MusicManager* fresh = MusicManager::GetInstance();
    EXPECT_EQ(fresh->GetGameObject()->Name(), "MusicManager");
    EXPECT_EQ(fresh->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0u);
}

// The stored volume factors come from the device's file: whatever lies outside 0 to 1 is
// taken as its nearest end before it reaches the audio.
TEST_F(MusicManagerTest, StoredVolumesOutsideTheirRangeAreClampedWhereRead)
{
    struct Case {
        float stored;
        float factor;
    };
    // Covers above, below, near the top of the float range and inside: 7 becomes 1, -3 becomes 0,
    // 3.0e38 becomes 1 and 0.25 is kept.
    for (const Case c : {Case{7.0f, 1.0f}, Case{-3.0f, 0.0f}, Case{3.0e38f, 1.0f}, Case{0.25f, 0.25f}}) {
        engine::StoredSettings::Default().SetFloat(PlayerPrefsManager::MusicVolumeKey, c.stored);
        engine::StoredSettings::Default().SetFloat(PlayerPrefsManager::SoundEffectVolumeKey, c.stored);
        EXPECT_EQ(music->GetMusicVolume(), c.factor) << c.stored;
        EXPECT_EQ(music->GetSoundEffectVolume(), c.factor) << c.stored;
        AudioSource::ClearPlayLog();
        music->PlaySoundEffect("click", 0.0f, false, 0.5f);
        // Exactly one entry is expected even for the factor 0: a muted effect is still played, at
        // volume 0.
        ASSERT_EQ(AudioSource::PlayLog().size(), 1u);
        EXPECT_FLOAT_EQ(AudioSource::PlayLog()[0].volume, 0.5f * c.factor) << c.stored;
        music->PlayBacksound("bgm", 0.8f);
        ASSERT_TRUE(CameraSource());
        // The clamped factor applies to music as well: a stored 7 leaves the requested 0.8 as it
        // is, and not 5.6.
        EXPECT_FLOAT_EQ(CameraSource()->volume, 0.8f * c.factor) << c.stored;
    }
}

}  // namespace
