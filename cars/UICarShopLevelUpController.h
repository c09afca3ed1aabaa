#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cars/BoundPath.h"
#include "cars/GarageData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

// The car-box shop's level-up: the next level's box, name and purchase price, the cars the
// current box shows, and the price of the step, or the park level the step still needs.
class UICarShopLevelUpController : public PanelController<UICarShopLevelUpData> {
public:
    static const std::array<BoundPath, 14>& Paths();

    GameApplication* game = nullptr;
    engine::Button* btnClosed = nullptr;
    engine::Text* labName = nullptr;
    engine::Text* labLv = nullptr;
    engine::Text* labLvEnglish = nullptr;
    engine::RawImage* rawImage = nullptr;
    engine::Text* labReward = nullptr;
    engine::Text* labDelayTime = nullptr;
    engine::Button* btn = nullptr;
    engine::Text* labCost = nullptr;
    engine::Image* iconCost = nullptr;
    engine::RectTransform* parent = nullptr;
    engine::RectTransform* item = nullptr;
    engine::Text* labAccess = nullptr;
    std::vector<engine::Ref<engine::GameObject>> items;
    bool isWaitMes = false;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UICarShopLevelUp"; }
    void OnShow(GameApplication* g, std::shared_ptr<UICarShopLevelUpData> data) override;

    void SetUI();
    void OnLevelUp();
};
