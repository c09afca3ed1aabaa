#pragma once

#include <array>
#include <memory>
#include <string>

#include "cars/BoundPath.h"
#include "cars/GarageData.h"
#include "ui/framework/IPanel.h"

class GDCar;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The sale of a parked car for its gold worth. One sale is in flight at a time; a refused
// one may be tried again from the same dialog.
class UICarSellController : public PanelController<UICarSellData> {
public:
    static const std::array<BoundPath, 7>& Paths();

    GameApplication* game = nullptr;
    engine::Button* btnClosed = nullptr;
    engine::Button* btnCancel = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Text* labName = nullptr;
    engine::Text* labLv = nullptr;
    engine::Text* labReard = nullptr;
    engine::Image* iconReard = nullptr;
    std::shared_ptr<GDCar> car;
    bool isClick = false;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UICarSell"; }
    void OnShow(GameApplication* g, std::shared_ptr<UICarSellData> data) override;

    void OnOK();
};
