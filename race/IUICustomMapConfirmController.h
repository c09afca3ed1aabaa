/*
 * Declares the advert dialog as a masked panel that does not fill the scene, together with the
 * state its button handlers use.
 */
#pragma once

#include "race/IUICustomMapConfirmData.h"

#include <memory>
#include <span>

#include "app/Delegates.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
}


// "IUICustomMapConfirm": unlocks the custom stages once by a rewarded advert.
class IUICustomMapConfirmController : public PanelController<IUICustomMapConfirmData> {
public:
    // OnBtnAD passes this placement name to the advert manager.
    static constexpr const char* Placement = "video_openCustomMap";

    // Null until OnShow, so both button handlers check it first.
    GameApplication* game = nullptr;
    // Holds the callback that runs after a finished advert; it may be null, and then the dialog
    // only closes.
    std::shared_ptr<IUICustomMapConfirmData> showData;
    engine::Ref<engine::Button> btnAD;
    engine::Ref<engine::Button> btnClosed;

    static std::span<const PanelPath> Paths();

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUICustomMapConfirm"; }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<IUICustomMapConfirmData> data) override;

    void OnBtnAD();
    void OnBtnClosed();
};
