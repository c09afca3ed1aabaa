/*
 * Runs the settings screen: Awake resolves the child widgets and binds their handlers, OnShow
 * loads the stored preferences and the engine's current quality into them, and the handlers write
 * changes straight back through PlayerPrefsManager, MusicManager or QualitySettings. Quality goes
 * through three small mappings, from slider step to engine level, back again, and from step to
 * text key, which have to agree with one another. The slider listener is attached after Fill, so
 * filling the widgets does not count as a change by the player. Position queries and awards are
 * passed on to the embedded top bar.
 */
#include "ui/screens/UISetingController.h"

#include <fmt/format.h>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/MoneyNumData.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIAgeTipsController.h"
#include "ui/screens/UIAgreementController.h"
#include "ui/screens/UIGMController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UIToggleEx.h"
#include "ui/widgets/UITools.h"

namespace {

// Child paths with the component expected at each. Awake repeats these strings in its own lookups,
// so a child that is renamed or moved has to be changed in both places. The three quality rects
// are fetched there as plain objects with PanelChildObject, since only their positions are used.
constexpr PanelPath kPaths[] = {
    {"Anchor/btnMusic", "UIToggleEx"},
    {"Anchor/btnYinXiao", "UIToggleEx"},
    {"Anchor/btnShock", "UIToggleEx"},
    {"Anchor/btnOperation", "UIToggleEx"},
    {"Anchor/btnEditMapOPen", "UIToggleEx"},
    {"Anchor/quality/qualitySlider", "Slider"},
    {"Anchor/quality/qualitySliderValue", "Text"},
    {"Anchor/quality/quality1Rect", ""},
    {"Anchor/quality/quality2Rect", ""},
    {"Anchor/quality/quality3Rect", ""},
    {"Anchor/quality/qualityAnim", "Image"},
    {"Anchor/labPlayerId", "Text"},
    {"Anchor/labVersion", "Text"},
    {"Anchor/btn1", "Button"},
    {"Anchor/btn2", "Button"},
    {"Anchor/btn3", "Button"},
    {"Anchor/btn4", "Button"},
    {"Anchor/btnAge", "Button"},
    {"Anchor/btnGM", "Button"},
    {"Anchor/UITopBar", "UITopBar"},
};

std::string Lookup(const std::string& key) { return StringConfDataProvider::GetInstance().GetValue(key); }

}  // namespace

std::span<const PanelPath> UISetingController::Paths() { return kPaths; }

int UISetingController::QualityLevelOf(int sliderValue)
{
    // The levels are not contiguous, so a step cannot serve as a level directly. Change this
    // together with SliderValueOf: step 1 gives level 3, which Fill must turn back into step 1
    // when the screen opens again.
    switch (sliderValue) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 5;
    default: return 0;
    }
}

int UISetingController::SliderValueOf(int qualityLevel)
{
    // Level 5 has no case of its own and shares the default with the remaining levels. A level of
    // 0 or 4 therefore also shows as step 2, while the engine keeps that level until the slider is
    // moved.
    switch (qualityLevel) {
    case 2: return 0;
    case 3: return 1;
    default: return 2;
    }
}

std::string UISetingController::QualityKeyOf(int sliderValue)
{
    // Any step but 0 and 1 reads as the highest one. ShowQuality picks its third marker by the
    // same rule, so the label and the highlight cannot disagree.
    switch (sliderValue) {
    case 0: return "Txt_UISeting_di";
    case 1: return "Txt_UISeting_zhong";
    default: return "Txt_UISeting_gao";
    }
}

void UISetingController::Awake()
{
    engine::GameObject* root = GetGameObject();
    sUITopbar = PanelChild<UITopBar>(root, "Anchor/UITopBar");
    btnMusic = PanelChild<UIToggleEx>(root, "Anchor/btnMusic");
    btnYinXiao = PanelChild<UIToggleEx>(root, "Anchor/btnYinXiao");
    btnShock = PanelChild<UIToggleEx>(root, "Anchor/btnShock");
    btnOperation = PanelChild<UIToggleEx>(root, "Anchor/btnOperation");
    btnEditMapOPen = PanelChild<UIToggleEx>(root, "Anchor/btnEditMapOPen");
    qualitySlider = PanelChild<engine::Slider>(root, "Anchor/quality/qualitySlider");
    qualitySliderValue = PanelChild<engine::Text>(root, "Anchor/quality/qualitySliderValue");
    quality1Rect = PanelChildObject(root, "Anchor/quality/quality1Rect");
    quality2Rect = PanelChildObject(root, "Anchor/quality/quality2Rect");
    quality3Rect = PanelChildObject(root, "Anchor/quality/quality3Rect");
    qualityAnim = PanelChild<engine::Image>(root, "Anchor/quality/qualityAnim");
    labPlayerId = PanelChild<engine::Text>(root, "Anchor/labPlayerId");
    labVersion = PanelChild<engine::Text>(root, "Anchor/labVersion");
    btn1 = PanelChild<engine::Button>(root, "Anchor/btn1");
    btn2 = PanelChild<engine::Button>(root, "Anchor/btn2");
    btn3 = PanelChild<engine::Button>(root, "Anchor/btn3");
    btn4 = PanelChild<engine::Button>(root, "Anchor/btn4");
    btnAge = PanelChild<engine::Button>(root, "Anchor/btnAge");
    btnGM = PanelChild<engine::Button>(root, "Anchor/btnGM");

    // A toggle that was not found leaves its ref empty and is skipped here; later uses test the
    // ref again for the same reason.
    if (UIToggleEx* t = btnMusic.Get()) t->OnClickHandler = [this](bool on) { OnMusic(on); };
    if (UIToggleEx* t = btnYinXiao.Get()) t->OnClickHandler = [this](bool on) { OnYinXiao(on); };
    if (UIToggleEx* t = btnShock.Get()) t->OnClickHandler = [this](bool on) { OnShock(on); };
    if (UIToggleEx* t = btnOperation.Get()) t->OnClickHandler = [this](bool on) { OnOperation(on); };
    if (UIToggleEx* t = btnEditMapOPen.Get()) t->OnClickHandler = [this](bool on) { OnEditMap(on); };
    UITools::onAddClick(btn1.Get(), [] {});
    UITools::onAddClick(btn2.Get(), [this] { OnAgreement(); });
    UITools::onAddClick(btn3.Get(), [] {});
    UITools::onAddClick(btn4.Get(), [] {});
    UITools::onAddClick(btnAge.Get(), [this] { OnAgeTips(); });
    UITools::SetActive(btnGM.Get(), false);
}

void UISetingController::OnShow(GameApplication* g, std::shared_ptr<UISetingData> data)
{
    // Without a game or data nothing is filled or bound, and game keeps its earlier value.
    if (!g || !data) {
        return;
    }
    game = g;
    // Drops handlers left from an earlier OnShow, so that showing the screen again cannot leave
    // OnQualityChanged running twice for one move.
    if (engine::Slider* slider = qualitySlider.Get()) {
        slider->onValueChanged.RemoveAllListeners();
    }
    Fill();
    UITools::onSliderChaneged(qualitySlider.Get(), [this](float v) { OnQualityChanged(v); });
    if (UITopBar* bar = sUITopbar.Get()) {
        bar->OnShow(game, this);
    }
}

void UISetingController::Fill()
{
    // Read again on each show, so a preference changed while the screen was hidden appears
    // correctly.
    PlayerPrefsManager& prefs = PlayerPrefsManager::GetInstance();
    if (UIToggleEx* t = btnMusic.Get()) t->OnclickWithoutMusic(prefs.IsCanPlayMusic());
    if (UIToggleEx* t = btnYinXiao.Get()) t->OnclickWithoutMusic(prefs.IsCanPlayYinXiao());
    if (UIToggleEx* t = btnShock.Get()) t->OnclickWithoutMusic(prefs.IsCanPlayShock());
    if (UIToggleEx* t = btnOperation.Get()) t->OnclickWithoutMusic(prefs.IsOperationRight());
    if (UIToggleEx* t = btnEditMapOPen.Get()) t->OnclickWithoutMusic(prefs.IsEditMapOpen());

    // The step comes from the engine's present level, not from a stored preference: level 5 puts
    // the slider at 2. Setting it without notification keeps the value from coming back as a
    // change, which would set the level again and play the click sound.
    const int step = SliderValueOf(engine::QualitySettings::GetQualityLevel());
    if (engine::Slider* slider = qualitySlider.Get()) {
        slider->SetValueWithoutNotify(static_cast<float>(step));
    }
    ShowQuality(step, false);

    // Game data or the player may be absent; the id part is then blank and the label ends at the
    // colon.
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    UITools::setLabelText(labPlayerId.Get(),
                          fmt::format("{0}:{1}", Lookup("Txt_UISeting_playerId"), player ? player->Id : std::string()));
    UITools::setLabelText(labVersion.Get(), Lookup("Txt_UISeting_banben") + ":" + engine::Application::Version());
    UITools::SetActive(labVersion.Get(), true);
}

void UISetingController::OnHide()
{
    // The bar leaves the global hub with its host: a later task or achievement event must
    // not reach a bar whose screen is gone.
    if (UITopBar* bar = sUITopbar.Get()) {
        bar->OnHide();
        UITools::SetActive(bar->GetGameObject(), false);
    }
}

bool UISetingController::GetPosition(int itemId, engine::Vector3& position)
{
    // The caller must check the result before using position: without a bar it holds the origin,
    // which is no real target.
    if (UITopBar* bar = sUITopbar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    position = engine::Vector3(0, 0, 0);
    return false;
}

void UISetingController::ApplyAward(const GDAward& award)
{
    if (UITopBar* bar = sUITopbar.Get()) {
        bar->ApplyAward(award);
    }
}

void UISetingController::OnMusic(bool on)
{
    // The choice is saved before the music manager is told, so the stored state is already up to
    // date when the manager acts on it.
    PlayerPrefsManager::GetInstance().OnSaveGameMusicState(on);
    MusicManager::GetInstance()->TrueJudgeOpenBackground(on);
}

// Unlike OnMusic, this and the next two handlers only store the choice; code that depends on it
// has to read it from PlayerPrefsManager.
void UISetingController::OnYinXiao(bool on) { PlayerPrefsManager::GetInstance().OnSaveGameYinXiaoState(on); }

void UISetingController::OnShock(bool on) { PlayerPrefsManager::GetInstance().OnSaveGameShockState(on); }

void UISetingController::OnOperation(bool right) { PlayerPrefsManager::GetInstance().OnSaveGameOperationState(right); }

void UISetingController::OnEditMap(bool on)
{
    // Switching off stores nothing, so this screen can set the flag but not clear it.
    if (!on) {
        return;
    }
    PlayerPrefsManager::GetInstance().OnSaveEditMapOpenState(1);
    // Once on, the flag stays on: the toggle no longer reacts.
    if (UIToggleEx* t = btnEditMapOPen.Get()) {
        t->isCanClick = false;
    }
}

void UISetingController::OnQualityChanged(float value)
{
    // The cast cuts toward zero, so 1.9 still counts as step 1. A value of 2 becomes step 2, sets
    // level 5 and moves the highlight to the third marker.
    const int step = static_cast<int>(value);
    engine::QualitySettings::SetQualityLevel(QualityLevelOf(step));
    ShowQuality(step, true);
    // The configuration row may be absent; the quality has changed by then and only the sound is
    // left out.
    const auto& config = ConstValueDataProvider::GetInstance().BaseConfig();
    if (config) {
        MusicManager::GetInstance()->PlaySoundEffect(config->Sound_btn_seting, 0.0f, false, 0.5f);
    }
}

void UISetingController::ShowQuality(int sliderValue, bool animate)
{
    // The label is set before the highlight is checked, so a missing image or marker does not hold
    // back the text.
    UITools::setLabelText(qualitySliderValue.Get(), Lookup(QualityKeyOf(sliderValue)));
    engine::GameObject* marker = sliderValue == 0   ? quality1Rect.Get()
                                 : sliderValue == 1 ? quality2Rect.Get()
                                                    : quality3Rect.Get();
    engine::Image* highlight = qualityAnim.Get();
    if (!highlight || !marker) {
        return;
    }
    engine::Transform* t = highlight->GetTransform();
    // When the screen opens, the highlight jumps into place. Local x can be copied because the
    // highlight and the markers sit under the same quality node.
    if (!animate) {
        t->SetLocalPosition({marker->GetTransform()->LocalPosition().x, 0.0f, 0.0f});
        return;
    }
    // A second change within 0.3 s would otherwise leave two tweens pulling at one transform. The
    // new move starts from where the highlight is now and takes only the marker's world x, keeping
    // its own y and z.
    engine::KillTweens(t);
    engine::Vector3 to = t->Position();
    to.x = marker->GetTransform()->Position().x;
    engine::TweenMove(*t, to, 0.3f, true)->SetEase(engine::Ease::OutQuint);
}

void UISetingController::OnAgreement()
{
    // Read-only: no buttons, and nothing runs or is stored when it closes.
    if (game && game->guiManager) {
        auto data = std::make_shared<UIAgreementData>();
        data->isShowBtns = false;
        // An empty but callable function: invoking a std::function without a target would throw
        // std::bad_function_call.
        data->func = [] {};
        game->guiManager->PushPanel<UIAgreementController>("UIAgreement", data);
    }
}

void UISetingController::OnAgeTips()
{
    // game stays null until a valid OnShow, so a press before that does nothing.
    if (game && game->guiManager) {
        game->guiManager->PushPanel<UIAgeTipsController>("UIAgeTips", std::make_shared<UIAgeTipsData>());
    }
}

void UISetingController::OnClosed()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UISetingController::OnOpenGM()
{
    if (game && game->guiManager) {
        // The panel gets a newly made MoneyNumData, not a row of the configuration.
        game->guiManager->PushPanel<UIGMController>("UIGM", std::make_shared<MoneyNumData>());
    }
}
