#pragma once

#include <exception>
#include <functional>
#include <string>

// The panel-manager services that the game-data rules call: the confirm dialog, tips, the shop
// shortcut and the common rejection handler of requests. The panel manager itself lives in the
// ui layer above this one, so the rules reach it through this interface; `GUIManager`
// implements it and installs itself with `SetCurrent` for as long as it exists.
class IGUIManager {
public:
    virtual ~IGUIManager() = default;

    // Opens "UIConfirm" (not as a default panel) with the dialog's show data built from these
    // constructor arguments: the content key `cont`, the confirm action `f`, the confirm and
    // cancel label keys (empty for the dialog's own "Txt_Confirm" and "Txt_Cancel"), the cancel
    // action (may be empty), whether the close button is hidden, and whether closing the dialog
    // runs the cancel action (`isss`).
    virtual void PushConfirmPanel(const std::string& cont, std::function<void()> f, const std::string& confirm,
                                  const std::string& cancel, std::function<void()> cancelCallback, bool hideClose,
                                  bool isss) = 0;

    // Shows a tip; with `IsNeedGet` the text is first looked up in the string table.
    virtual void ShowTips(const std::string& str, bool IsNeedGet) = 0;

    // Opens the shop on the page of that currency.
    virtual void ShowUIShop(int moneyId) = 0;

    // The tip for a rejected request.
    virtual void CommonNetworkErrorHandler(std::exception_ptr ex) = 0;

    // The panel manager the rules talk to; none before the ui layer has made one.
    static IGUIManager* Current() { return current_; }
    static void SetCurrent(IGUIManager* manager) { current_ = manager; }

private:
    static inline IGUIManager* current_ = nullptr;
};
