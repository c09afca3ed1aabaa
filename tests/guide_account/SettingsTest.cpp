// The settings screen: stored switches, the quality slider, the edit-map flag, music and
// the control hand.

#include <gtest/gtest.h>

#include <any>

#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/assets/AssetKinds.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/config/ConfigTestSupport.h"
#include "app/EventManager.h"
#include "tests/panels/PanelFixture.h"
#include "tests/support/TempDataFolder.h"
#include "ui/screens/UISetingController.h"
#include "ui/widgets/UIToggleEx.h"

using namespace config_test;

namespace {

// Drives the settings screen with clicks and slider moves, then reads the outcome from the stored
// preferences, the quality record, the audio source and the trace reports. The fixture loads a
// sample configuration and supplies sound clips from memory. Music, quality and configuration live
// in process-wide objects, so they are reset around each test. Tests that need a certain starting
// value store it before the screen is pushed, because the controls take their state on opening.
constexpr const char* kPanel = "PanelContainer/Panel<UISeting>/Anchor/";

class SettingsTest : public PanelFixture {
protected:
    SettingsTest()
    {
        conf = LoadSampleIntoProviders();
        for (const char* name : {"bgm_main", "bgm_play", "btn_setting", "btn_click"}) {
            // Keyed by the full asset path, since the clip source below looks a clip up by exactly
            // the key it is given; an unlisted sound yields null.
            clips[std::string("Assets/ResourcesDynamic/Sound/") + name + ".ogg"] =
                std::make_shared<engine::AudioClip>(name, 0.5f);
        }
        MusicManager::LoadedClipSource = [this](const std::string& key) {
            auto it = clips.find(key);
            return it == clips.end() ? nullptr : it->second;
        };
        MusicManager::ClearInstance();
        engine::QualitySettings::Reset();
        game->traceReport = [this](const std::string& name, const GameApplication::TraceProperties& p) {
            // Other trace events are ignored. The payload must hold a std::string under
            // "operation": a missing key or another type throws.
            if (name == "SetOperation") {
                hands.push_back(std::any_cast<std::string>(p.at("operation")));
            }
        };
    }
    ~SettingsTest() override
    {
        MusicManager::ClearInstance();
        // The clip source captures this fixture, so it must be cleared before the fixture's clips
        // are destroyed.
        MusicManager::LoadedClipSource = nullptr;
        engine::QualitySettings::Reset();
        ResetProviders();
    }

    UISetingController* Open()
    {
        auto* s = gui->PushPanel<UISetingController>("UISeting");
        Settle(0.3);  // the toggles' first frame, and the click guard
        return s;
    }
    // Steps one frame after the close; the panel pointer must not be used once this returns.
    void Close(UISetingController* s)
    {
        gui->ClosePanel(s);
        driver.Step();
    }
    // Can be null, so the music test asserts the source before it reads from it.
    engine::AudioSource* Music() { return MusicManager::GetInstance()->_audio.Get(); }

    std::unique_ptr<StaticConfig> conf;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    std::vector<std::string> hands;
};

TEST_F(SettingsTest, QualityLevelsAndSliderStepsMapBothWays)
{
    struct Case {
        int slider, level;
        const char* key;
    };
    // Slider steps 0, 1 and 2 stand for levels 2, 3 and 5. Values that are no step, such as 3 and
    // -1, give level 0 but still the text of the top step.
    for (const Case& c : {Case{0, 2, "Txt_UISeting_di"}, Case{1, 3, "Txt_UISeting_zhong"}, Case{2, 5, "Txt_UISeting_gao"},
                          Case{3, 0, "Txt_UISeting_gao"}, Case{-1, 0, "Txt_UISeting_gao"}}) {
        EXPECT_EQ(UISetingController::QualityLevelOf(c.slider), c.level) << c.slider;
        EXPECT_EQ(UISetingController::QualityKeyOf(c.slider), c.key) << c.slider;
    }
    // The way back loses detail: levels 0, 1 and 4 have no step of their own and show as step 2.
    // Level 3 survives the round trip (3 to 1 to 3), while level 4 would come back as 5.
    for (const auto& [level, slider] : std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 0}, {3, 1}, {4, 2}, {5, 2}}) {
        EXPECT_EQ(UISetingController::SliderValueOf(level), slider) << level;
    }
}

TEST_F(SettingsTest, ADeviceAtLevelFourShowsHighAndMovingToOneSetsLevelThree)
{
    // Set before opening, because the slider takes its position from the level the device has at
    // that moment.
    engine::QualitySettings::Reset(4);
    auto* s = Open();
    EXPECT_FLOAT_EQ(s->qualitySlider->value(), 2.0f);
    const auto& strings = StringConfDataProvider::GetInstance();
    EXPECT_EQ(s->qualitySliderValue->text(), strings.GetValue("Txt_UISeting_gao"));
    // Were the shown step written back on opening, step 2 would raise this device from level 4 to
    // 5.
    EXPECT_TRUE(engine::QualitySettings::Changes().empty());  // opening sets nothing
    EXPECT_FLOAT_EQ(s->qualityAnim->GetTransform()->LocalPosition().x,
                    s->quality3Rect->GetTransform()->LocalPosition().x);

    // Emptied here so that a btn_setting sound found below can only stem from the slider move.
    engine::AudioSource::ClearPlayLog();
    s->qualitySlider->setValue(1.0f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    ASSERT_EQ(engine::QualitySettings::Changes().size(), 1u);
    EXPECT_EQ(s->qualitySliderValue->text(), strings.GetValue("Txt_UISeting_zhong"));
    ui.StepSeconds(0.5f);  // the highlight glides to the middle step
    EXPECT_NEAR(s->qualityAnim->GetTransform()->Position().x, s->quality2Rect->GetTransform()->Position().x, 0.5);
    bool clicked = false;
    // Searches the whole log, since other sounds may have been played along with the slider's.
    for (const auto& r : engine::AudioSource::PlayLog()) {
        clicked = clicked || r.clip == "btn_setting";
    }
    EXPECT_TRUE(clicked);
}

TEST_F(SettingsTest, TheEditMapFlagStaysOnOnceSet)
{
    auto* s = Open();
    EXPECT_FALSE(s->btnEditMapOPen->State);
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnEditMapOPen")) << ui.LastError();
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsEditMapOpen());
    // Lets the click guard run out; otherwise the second press could be dropped and the check
    // below would pass without testing anything.
    Settle(0.3);
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnEditMapOPen")) << ui.LastError();
    EXPECT_TRUE(s->btnEditMapOPen->State);
    Close(s);

    s = Open();
    EXPECT_TRUE(s->btnEditMapOPen->State);
    // When the flag is already stored, the toggle opens locked. The click below still finds its
    // target, but changes neither the toggle nor the stored flag.
    EXPECT_FALSE(s->btnEditMapOPen->isCanClick);
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnEditMapOPen")) << ui.LastError();
    EXPECT_TRUE(s->btnEditMapOPen->State);
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsEditMapOpen());
}

TEST_F(SettingsTest, MusicOffStopsAtOnceAndOnResumesThePreviousMusic)
{
    // Started before the screen opens, so that there is a piece to come back to that differs from
    // the main menu's bgm_main.
    MusicManager::GetInstance()->PlayBacksound("bgm_play", 0.5f);
    ASSERT_TRUE(Music() && Music()->isPlaying());
    auto* s = Open();
    EXPECT_TRUE(Music()->isPlaying());
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnMusic")) << ui.LastError();
    EXPECT_FALSE(PlayerPrefsManager::GetInstance().IsCanPlayMusic());
    EXPECT_FALSE(Music()->isPlaying());
    Settle(0.3);
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnMusic")) << ui.LastError();
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsCanPlayMusic());
    ASSERT_TRUE(Music()->isPlaying());
    ASSERT_TRUE(Music()->clip);
    // Playing again is not enough: the clip must be the one that was interrupted.
    EXPECT_EQ(Music()->clip->Name(), "bgm_play");
    (void)s;
}

TEST_F(SettingsTest, SwitchesShowWhatIsStoredAndWriteWhatIsPressed)
{
    PlayerPrefsManager& prefs = PlayerPrefsManager::GetInstance();
    // The two switches get opposite values, so a toggle bound to the other one's preference would
    // show the wrong state, and a press on the wrong one would be seen below.
    prefs.OnSaveGameYinXiaoState(false);
    prefs.OnSaveGameShockState(true);
    auto* s = Open();
    EXPECT_FALSE(s->btnYinXiao->State);
    EXPECT_TRUE(s->btnShock->State);
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnYinXiao")) << ui.LastError();
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnShock")) << ui.LastError();
    EXPECT_TRUE(prefs.IsCanPlayYinXiao());
    EXPECT_FALSE(prefs.IsCanPlayShock());
    EXPECT_FALSE(s->btnGM->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(s->labVersion->GetGameObject()->ActiveSelf());
    EXPECT_EQ(s->labVersion->text(),
              StringConfDataProvider::GetInstance().GetValue("Txt_UISeting_banben") + ":" + engine::Application::Version());
}

TEST_F(SettingsTest, StoredLeftHandIsTracedAsLeftOnOpening)
{
    PlayerPrefsManager::GetInstance().OnSaveGameOperationState(false);
    // Drops reports made while storing, so the first entry left comes from the opening itself.
    hands.clear();
    // Pushed directly instead of through Open, so the report is checked before a further frame
    // runs: it has to be sent during the opening.
    auto* s = gui->PushPanel<UISetingController>("UISeting");
    ASSERT_FALSE(hands.empty());
    EXPECT_EQ(hands.front(), "Left");
    EXPECT_FALSE(s->btnOperation->State);
    Settle(0.3);
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnOperation")) << ui.LastError();
    // A stored false means the left hand and true the right, so one press on the toggle turns
    // "Left" into "Right".
    EXPECT_EQ(hands.back(), "Right");
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsOperationRight());
}

TEST_F(SettingsTest, AfterTheSettingsCloseATaskEventReachesNoFreedTopBar)
{
    auto* s = Open();
    // Without a top bar the events below would have no former listener to reach, and the test
    // would prove nothing.
    ASSERT_TRUE(s->sUITopbar) << "the settings template carries no top bar";
    Close(s);
    driver.Step();
    // Under the sanitizers a bar still listening would be a use after free here.
    EventManager::GetInstance().SendEvent(IEventType::NewTask, std::any());
    // The two events carry different payloads, an empty value and a string, as their listeners
    // expect different things.
    EventManager::GetInstance().SendEvent(IEventType::TaskGetRewardSucc, std::string("1"));
}

TEST_F(SettingsTest, TheAgreementOpensReadOnlyAndTheAgeNoticeOpens)
{
    Open();
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btn2")) << ui.LastError();
    IPanel* agreement = gui->GetPanel("UIAgreement");
    ASSERT_TRUE(agreement);
    engine::Transform* root = agreement->gameObject()->GetTransform();
    // Read-only from the settings: no accept or decline, only the close button.
    EXPECT_FALSE(root->Find("Anchor/btnAgree")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(root->Find("Anchor/btnCancle")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(root->Find("Anchor/btnClosed")->GetGameObject()->ActiveSelf());
    // The agreement is closed and the click guard waited out before the next press on the settings
    // screen beneath it.
    gui->ClosePanel(agreement);
    driver.Step();
    Settle(0.3);

    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnAge")) << ui.LastError();
    EXPECT_TRUE(gui->GetPanel("UIAgeTips"));
}

}  // namespace

