#pragma once

#include <functional>
#include <memory>
#include <span>

#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

// The pause dialog's show data: what leaving through it does (none: only the race ends).
struct UIGamePauseBianJiData {
    std::function<void()> onClosed;
};

// "UIGamePauseBianJi": holds the current race (time scale 0, effects muted, music paused).
// Continue lets it run on; leave ends it and runs the caller's onClosed.
class UIGamePauseBianJiController : public PanelController<UIGamePauseBianJiData> {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    std::shared_ptr<UIGamePauseBianJiData> showData;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask170; }
    std::string UIname() const override { return "UIGamePauseBianJi"; }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIGamePauseBianJiData> data) override;

    void OnLeave();
    void OnContinue();

    // Pauses the park's race on game's panels; leaving runs onClosed.
    static void Open(GameApplication* game, std::function<void()> onClosed);
};
