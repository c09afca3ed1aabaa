#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>

#include "app/EventManager.h"
#include "app/GuideManager.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class UITabEx;
class UIGuideCloneNode;

// What the two tutorial overlays share: a chain of step rows (NewGuide for the live one,
// Guide for the older one) shown one at a time over the screen they explain, advanced by
// Next, a tap, or the event a step names. Row is the step table's row type.
template <typename Row>
class GuideOverlay : public PanelController<Row> {
public:
    GameApplication* game = nullptr;
    engine::Ref<engine::Text> labContent;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> rectFullScreenMask;
    engine::Ref<engine::Button> btnJiXuBianJi;
    engine::Ref<engine::Image> imgArrow;
    engine::Ref<engine::GameObject> effctHand;
    engine::Ref<engine::Image> imgMask;
    engine::Ref<engine::GameObject> rectShou;
    engine::Ref<engine::GameObject> rectHuan;
    engine::Ref<UITabEx> btnLeftHand;
    engine::Ref<UITabEx> btnRightHand;
    engine::Ref<engine::RectTransform> ractAnchor;
    std::shared_ptr<Row> currentGuideData;
    bool isRight = true;

    // The children the overlay binds, below its root.
    static std::span<const PanelPath> Paths();

    void Awake() override;
    void OnDestroy() override { Leave(); }
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    void OnShow(GameApplication* g, std::shared_ptr<Row> data) override;
    void OnHide() override;

    void Next();
    void ShowGuide();
    void OnLeftHand();
    void OnRightHand();

protected:
    // The live overlay pauses the race clock and hears the newer car-bought event; the
    // older one hears the park editor's car selection and the older car-bought event.
    virtual bool Live() const = 0;
    virtual std::shared_ptr<Row> StepById(int32_t id) const = 0;

private:
    void OnGlobalEvent(IEventType kind, const std::any& payload);
    void OnGuideEvent(GuideType kind, const std::any& payload);
    void ShowArrow();
    void ShowFrame();
    UIGuideCloneNode* FindTarget(const std::string& name, bool parentActive) const;
    void PlaceOn(engine::Component* widget, UIGuideCloneNode* target, bool rotate) const;
    void SaveHand();
    void Leave();

    EventManager::Token eventToken_{};
    GuideManager::Token guideToken_{};
    bool joined_ = false;
};
