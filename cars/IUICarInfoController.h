/*
 * Carries one car row and two flags into a panel that draws over the screen beneath it, since it
 * is not full-scene and asks for a mask. A caller fills IUICarInfoData and passes it to OnShow,
 * while the two button actions, OnSelect and OnAd, take no arguments and so depend on what the
 * panel itself holds.
 */
#pragma once

#include <array>
#include <memory>

#include "cars/BoundPath.h"
#include "ui/framework/IPanel.h"

struct Cars;
namespace engine {
class Button;
class Text;
}  // namespace engine

// A default-built value has a null carConf and both flags false, so a null row is a state that
// readers of this data can meet.
struct IUICarInfoData {
    IUICarInfoData() = default;
    IUICarInfoData(std::shared_ptr<Cars> car, bool showSelect, bool have)
        : carConf(std::move(car)), isShowSelect(showSelect), isHave(have)
    {
    }
    std::shared_ptr<Cars> carConf;
    bool isShowSelect = false;
    bool isHave = false;
};

// One car of the atlas: card, description, size and power; selects an owned car and
// refills its power for an advert.
class IUICarInfoController : public PanelController<IUICarInfoData> {
public:
    static constexpr const char* AdPlacement = "adVideo_buyPower_IUICarInfoAddCarPower";
    static const std::array<BoundPath, 10>& Paths();

    GameApplication* game = nullptr;
    engine::Component* IUICarItem = nullptr;
    engine::Text* labDesc = nullptr;
    engine::Text* labSize = nullptr;
    engine::Text* labCurPower = nullptr;
    engine::GameObject* labSizeParent = nullptr;
    engine::Button* btnAd = nullptr;
    engine::Text* labBtnAd = nullptr;
    engine::Button* btnClosed = nullptr;
    engine::Button* btnSelect = nullptr;
    engine::GameObject* btnSelectEd = nullptr;
    // Shared ownership keeps the row and the opening data alive as long as the panel holds them;
    // the raw widget pointers above own nothing and start null.
    std::shared_ptr<Cars> carConf;
    std::shared_ptr<IUICarInfoData> showData;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUICarInfo"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUICarInfoData> data) override;
    void OnSelect();
    void OnAd();

private:
    bool selecting_ = false;
};
