#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/framework/IPanel.h"

struct UIAgreementData {
    std::function<void()> func;
    bool isShowBtns = true;
};

// The user agreement: accept (stored once per device, then the continuation), decline
// (the game quits), or, in the read-only form, only a close button that stores nothing.
class UIAgreementController : public PanelController<UIAgreementData> {
public:
    static constexpr auto Paths =
        std::to_array<std::string_view>({"Anchor/btnAgree", "Anchor/btnCancle", "Anchor/btnClosed"});

    GameApplication* game = nullptr;
    std::shared_ptr<UIAgreementData> data;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIAgreement"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIAgreementData> d) override;

    void OnAgree();
    void OnCancle();
    void OnClosed();
};
