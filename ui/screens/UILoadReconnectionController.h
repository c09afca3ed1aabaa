#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "ui/framework/IPanel.h"

struct UILoadReconnectionControllerData {
    std::function<void()> func;
};

// The short loading bar after a reconnect; once full it closes and runs its continuation
// (the panel manager's re-entry), exactly once.
class UILoadReconnectionController : public PanelController<UILoadReconnectionControllerData> {
public:
    static constexpr auto Paths =
        std::to_array<std::string_view>({"Anchor/bg", "Anchor/icon", "Anchor/slider/desc", "Anchor/slider/icon"});
    static constexpr int BarWidth = 1497;

    GameApplication* game = nullptr;
    std::shared_ptr<UILoadReconnectionControllerData> data;
    bool isLoadOver = false;
    float progress = 0.0f;
    std::shared_ptr<engine::Sprite> spriteLogIcon, spriteLogIconEnglish, spriteBg, spriteBgEnglish;

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UILoadReconnection"; }
    void OnShow(GameApplication* g, std::shared_ptr<UILoadReconnectionControllerData> d) override;
    void Update() override;

    // The bar at a value: cut to two decimals, "loading... {0}%" and the fill's width.
    void ShowValue(float v);
};
