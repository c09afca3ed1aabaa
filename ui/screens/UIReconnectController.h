#pragma once

#include <array>
#include <string_view>

#include "app/EventManager.h"
#include "engine/Task.h"
#include "ui/framework/IPanel.h"

struct UIReconnectData {};

// The lost-connection dialog: its one button runs the root's reconnect; only a reconnect
// that logged in closes every panel and hands over to the short reconnect loading screen.
// A failed one leaves the dialog open with its button usable again.
class UIReconnectController : public PanelController<UIReconnectData> {
public:
    static constexpr auto Paths = std::to_array<std::string_view>({"Anchor/btnReconnect"});

    GameApplication* game = nullptr;
    bool isCanClick = true;

    void Awake() override;
    void OnDestroy() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UIReconnect"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIReconnectData> data) override;
    void OnHide() override;

    void OnReconnect();

private:
    engine::Task Reconnecting();
    engine::Coroutine attempt_;
    EventManager::Token events_{};
    bool subscribed_ = false;
};
