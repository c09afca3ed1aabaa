#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/framework/IPanel.h"

// The info bubble's data: the widget it points at and its rich text.
class BuffInfo;

struct UIGameTipsData {
    engine::Ref<engine::Component> component;
    std::string desc;

    // The buff's name in its highlight colour followed by its description.
    void SetDesc(const BuffInfo& buff);

    const std::string& GetDesc() const { return desc; }
};

// A text bubble above a widget while the player holds a finger on it.
class UIGameTipsController : public PanelController<UIGameTipsData> {
public:
    GameApplication* game = nullptr;
    std::shared_ptr<UIGameTipsData> gameData;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIGameTips"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIGameTipsData> data) override
    {
        game = g;
        gameData = std::move(data);
    }

    void ShowTips(std::shared_ptr<UIGameTipsData> data);
};
