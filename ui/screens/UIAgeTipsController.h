/*
 * Declares a panel whose show data carries no values: UIAgeTipsData only fills the PanelController
 * template parameter, yet OnShow tests the pointer, so callers still have to pass an instance.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/framework/IPanel.h"

struct UIAgeTipsData {};

// The game's age-rating notice; its close button closes it.
class UIAgeTipsController : public PanelController<UIAgeTipsData> {
public:
    static constexpr auto Paths = std::to_array<std::string_view>({"Anchor/btnClosed"});

    GameApplication* game = nullptr;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIAgeTips"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIAgeTipsData> data) override;
};
