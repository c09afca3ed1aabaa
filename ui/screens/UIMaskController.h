#pragma once

#include "ui/framework/IPanel.h"

struct UIMaskData {};

// The shared backdrop under the top panel; a tap on it closes the top panel when allowed.
class UIMaskController : public PanelController<UIMaskData> {
public:
    GameApplication* game = nullptr;
    bool IsCanClick = false;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIMask"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIMaskData>) override { game = g; }

    void SetClick(bool isclick, int alpha);
    void OnClickMask();
};
