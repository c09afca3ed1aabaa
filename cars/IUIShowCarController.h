/*
 * Declares the panel whose OnShow takes a car id and a closing callback in an IUIShowCarData and
 * whose OnMask hands control back through that callback.
 */
#pragma once

#include <array>
#include <memory>

#include "cars/BoundPath.h"
#include "cars/IUIShowCarData.h"
#include "ui/framework/IPanel.h"

struct Cars;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The new-car reveal after a purchase: the car, its description, size and full power.
class IUIShowCarController : public PanelController<IUIShowCarData> {
public:
    static const std::array<BoundPath, 5>& Paths();

    GameApplication* game = nullptr;
    engine::Button* btnMask = nullptr;
    // Kept as a plain Component because car_card finds and fills it.
    engine::Component* UICarItem = nullptr;  // the car card
    engine::Text* labCarDesc = nullptr;
    engine::Text* labSize = nullptr;
    engine::Text* labPower = nullptr;
    // Null when the id shown has no car row.
    std::shared_ptr<Cars> carConf;
    // Set by OnShow and read by OnMask for the callback.
    std::shared_ptr<IUIShowCarData> showData;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUIShowCar"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIShowCarData> data) override;
    void OnMask();
};
