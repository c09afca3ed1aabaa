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
class Text;
}  // namespace engine

// The level-up dialog of a parked car: its card, the challenge delay and reward with what
// the next level adds, its buffs and the price of the next level.
class UICarLevelUpController : public PanelController<UICarLevelUpData> {
public:
    static const std::array<BoundPath, 13>& Paths();

    GameApplication* game = nullptr;
    UICarItem* scriptUICarItem = nullptr;
    engine::Text* labBaseBuff = nullptr;
    engine::Text* labRandomBuff = nullptr;
    engine::Image* iconBaseBuff = nullptr;
    engine::Image* iconRandomBuff = nullptr;
    engine::Text* labRewardNum = nullptr;
    engine::Text* labRewardAddNum = nullptr;
    engine::Text* labDelayTime = nullptr;
    engine::Text* labDelayAddTime = nullptr;
    engine::Text* labCost = nullptr;
    engine::Image* iconCost = nullptr;
    engine::Button* btn = nullptr;
    engine::Button* btnClosed = nullptr;
    std::shared_ptr<GDCar> gDCar;
    bool isWaitMes = false;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UICarLevelUp"; }
    void OnShow(GameApplication* g, std::shared_ptr<UICarLevelUpData> data) override;

    void SetUI();
    void OnLevelUp();
};
