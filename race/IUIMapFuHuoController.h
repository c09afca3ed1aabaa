#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Ref.h"
#include "race/StageFlowData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// "IUIMapFuHuo": the revive offer after a lost race; after enough revives in one race it
// also offers the car shop. Its close adds to the interstitial pacing.
class IUIMapFuHuoController : public PanelController<IUIMapFuHuoData> {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    std::shared_ptr<IUIMapFuHuoData> data;
    engine::Ref<engine::Text> labTitle, labDesc;
    engine::Ref<engine::GameObject> oneBtns, twoBtns;
    engine::Ref<engine::Button> btnFuHuo, btnFuHuo2, btnShop, btnClosed;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUIMapFuHuo"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIMapFuHuoData> shown) override;
    void sendLog(const std::string& state);
    void OnFuHuo();
    void OnShop();
    void OnClosed();
};
