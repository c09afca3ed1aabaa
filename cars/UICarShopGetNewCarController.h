#pragma once

#include <array>
#include <memory>
#include <string>

#include "cars/BoundPath.h"
#include "cars/GarageData.h"
#include "ui/framework/IPanel.h"

class GDCar;
class UICarItem;
namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The car just drawn from the car box: its card, challenge reward and delay, its base and
// rolled skills, and (once per purchase) a re-roll for a watched advert.
class UICarShopGetNewCarController : public PanelController<UICarShopGetNewCarData> {
public:
    static constexpr const char* AdPlacement = "video_carShopGetNewCar";
    static const std::array<BoundPath, 14>& Paths();

    GameApplication* game = nullptr;
    engine::Button* btnMask = nullptr;
    UICarItem* scriptUICarItem = nullptr;
    engine::Text* labReward = nullptr;
    engine::Text* labDelayTime = nullptr;
    engine::Image* iconBaseSkill = nullptr;
    engine::Text* labBaseSkillLv = nullptr;
    engine::Text* labBaseSkillDesc = nullptr;
    engine::Image* iconRandomSkill = nullptr;
    engine::Text* labRandomSkillLv = nullptr;
    engine::Text* labRandomSkillDesc = nullptr;
    engine::Button* btnAgain = nullptr;
    engine::Button* btnOk = nullptr;
    engine::Button* btnOk2 = nullptr;
    engine::RectTransform* btns = nullptr;
    std::shared_ptr<GDCar> gDCar;
    std::shared_ptr<UICarShopGetNewCarData> showData;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UICarShopGetNewCar"; }
    void OnShow(GameApplication* g, std::shared_ptr<UICarShopGetNewCarData> data) override;

    void SetUI();
    // Closes this dialog (and with `closeShop` the shop), then runs the close callback.
    void Close(bool closeShop);
    void OnAgain();

private:
    void Reroll();
    bool rerolling_ = false;
};
