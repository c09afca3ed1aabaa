#pragma once

#include "cars/IUICarBuyPowerData.h"

#include <array>
#include <memory>
#include <string>

#include "app/Delegates.h"
#include "cars/BoundPath.h"
#include "ui/framework/IPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine


// Asks the player to watch an advert for a car's power; the opener sends the refill.
class IUICarBuyPowerController : public PanelController<IUICarBuyPowerData> {
public:
    static const std::array<BoundPath, 3>& Paths();

    GameApplication* game = nullptr;
    engine::Button* btnClosed = nullptr;
    engine::Button* btnAD = nullptr;
    engine::Text* labDesc = nullptr;
    std::shared_ptr<IUICarBuyPowerData> showData;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUICarBuyPower"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUICarBuyPowerData> data) override;
    void OnAd();
};
