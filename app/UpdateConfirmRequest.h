#pragma once

#include <functional>
#include <string>

// What the update check asks of the confirm dialog "UIConfirm": the values of its show
// data (content, confirm and cancel texts as string-table keys, the two actions, the
// hidden close button, and closing counted as cancelling).
struct UpdateConfirmRequest {
    std::string cont;
    std::function<void()> f;
    std::string confirm;
    std::string cancel;
    std::function<void()> cancelCallback;
    bool hideClose = false;
    bool isss = false;
};
