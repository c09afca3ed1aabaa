#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Ref.h"
#include "race/StageFlowData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class IUICarItem;
namespace engine {
class Button;
}  // namespace engine

// The two trial-car dialogs behave alike: the car's card, confirm and cancel, each closing
// the dialog before its continuation runs.
template <const char* PanelName>
class IUIMapCarTrialDialog : public PanelController<IUIMapCarTrialData> {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    std::shared_ptr<IUIMapCarTrialData> data;
    engine::Ref<IUICarItem> carItem;
    engine::Ref<engine::Button> btnConfrim, btnCancel;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return PanelName; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIMapCarTrialData> shown) override;
    void OnConfirm();
    void OnCancel();
};

inline constexpr char IUIMapCarTrialShowName[] = "IUIMapCarTrialShow";
inline constexpr char IUIMapCarTrialBuyName[] = "IUIMapCarTrialBuy";

// Before a start: race the stage with its trial car.
class IUIMapCarTrialShowController : public IUIMapCarTrialDialog<IUIMapCarTrialShowName> {};
// After a race with the trial car: keep it for an advert.
class IUIMapCarTrialBuyController : public IUIMapCarTrialDialog<IUIMapCarTrialBuyName> {};

extern template class IUIMapCarTrialDialog<IUIMapCarTrialShowName>;
extern template class IUIMapCarTrialDialog<IUIMapCarTrialBuyName>;
