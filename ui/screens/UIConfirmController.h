#pragma once

#include <functional>
#include <string>

#include "ui/framework/IPanel.h"

// The show data of the confirm dialog; the constructor resolves the texts in the string
// table at once (a text that is no key is shown unchanged).
struct UIConfirmData {
    UIConfirmData() = default;
    UIConfirmData(const std::string& contentKey, std::function<void()> confirm, const std::string& confirmKey = "",
                  const std::string& cancelKey = "", std::function<void()> cancel = nullptr, bool hideClose_ = false,
                  bool closedUsesCancel = true);

    std::string content;
    std::string btn_confirm;
    std::string btn_cancel;
    std::function<void()> func;
    std::function<void()> cancelCallback;
    bool hideClose = false;
    bool CLosedUsedCancelCallback = true;
    bool isShowTwoBtns = true;
};

// A text with one or two buttons and a close button, each with its own continuation.
class UIConfirmController : public PanelController<UIConfirmData> {
public:
    GameApplication* game = nullptr;
    std::shared_ptr<UIConfirmData> _gameData;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UIConfirm"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIConfirmData> data) override;

    void OnConfirm();
    void OnCancel();
    void OnClosed();

private:
    // Closes the dialog and hands back the data, so a continuation may open the next dialog.
    std::shared_ptr<UIConfirmData> Close();
};
