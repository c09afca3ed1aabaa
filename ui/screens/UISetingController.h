#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class UIToggleEx;
class UITopBar;

// The settings screen has no options of its own.
struct UISetingData {};

// Music, sound effects, vibration, control hand, render quality and the edit-map flag,
// each applied and stored at once; the player id, the version, the agreement and the age
// notice. It carries a top bar, through which the four tab screens replace one another.
class UISetingController : public PanelController<UISetingData>, public IPanelMoneyTarget {
public:
    GameApplication* game = nullptr;
    engine::Ref<UITopBar> sUITopbar;
    engine::Ref<UIToggleEx> btnMusic;
    engine::Ref<UIToggleEx> btnYinXiao;
    engine::Ref<UIToggleEx> btnShock;
    engine::Ref<UIToggleEx> btnOperation;
    engine::Ref<UIToggleEx> btnEditMapOPen;
    engine::Ref<engine::Slider> qualitySlider;
    engine::Ref<engine::Text> qualitySliderValue;
    engine::Ref<engine::GameObject> quality1Rect;
    engine::Ref<engine::GameObject> quality2Rect;
    engine::Ref<engine::GameObject> quality3Rect;
    engine::Ref<engine::Image> qualityAnim;
    engine::Ref<engine::Text> labPlayerId;
    engine::Ref<engine::Text> labVersion;
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::Button> btn2;
    engine::Ref<engine::Button> btn3;
    engine::Ref<engine::Button> btn4;
    engine::Ref<engine::Button> btnAge;
    engine::Ref<engine::Button> btnGM;

    static std::span<const PanelPath> Paths();

    // The quality level of a slider step (0 for a value outside 0-2), and the slider step
    // of a quality level (2 for any level but 2 and 3).
    static int QualityLevelOf(int sliderValue);
    static int SliderValueOf(int qualityLevel);
    static std::string QualityKeyOf(int sliderValue);

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UISeting"; }
    void OnShow(GameApplication* g, std::shared_ptr<UISetingData> data) override;
    void OnHide() override;

    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void OnMusic(bool on);
    void OnYinXiao(bool on);
    void OnShock(bool on);
    void OnOperation(bool right);
    void OnEditMap(bool on);
    void OnQualityChanged(float value);
    void OnAgreement();
    void OnAgeTips();
    // Bound to no control of the screen; kept for tools that open them.
    void OnClosed();
    void OnOpenGM();

private:
    void Fill();
    void ShowQuality(int sliderValue, bool animate);
};
