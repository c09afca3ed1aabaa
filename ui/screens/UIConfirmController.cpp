/*
 * Shows a message dialog and runs one of two continuations after it has closed. The data
 * constructor turns keys into display text, OnShow copies that text into the widgets and lays out
 * the buttons, and each button handler goes through Close first. Close returns the data, so the
 * handlers no longer need the panel's own members when they call back.
 */
#include "ui/screens/UIConfirmController.h"

#include "app/GameApplication.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {
std::string Lookup(const std::string& key) { return StringConfDataProvider::GetInstance().GetValue(key); }
}  // namespace

// An empty confirm or cancel key falls back to the default label key. isShowTwoBtns is no
// parameter: a caller that wants a single button sets it on the object before showing the dialog.
UIConfirmData::UIConfirmData(const std::string& contentKey, std::function<void()> confirm,
                             const std::string& confirmKey, const std::string& cancelKey,
                             std::function<void()> cancel, bool hideClose_, bool closedUsesCancel)
    : content(Lookup(contentKey)),
      btn_confirm(Lookup(confirmKey.empty() ? "Txt_Confirm" : confirmKey)),
      btn_cancel(Lookup(cancelKey.empty() ? "Txt_Cancel" : cancelKey)),
      func(std::move(confirm)),
      cancelCallback(std::move(cancel)),
      hideClose(hideClose_),
      CLosedUsedCancelCallback(closedUsesCancel)
{
}

void UIConfirmController::Awake()
{
    engine::GameObject* root = GetGameObject();
    if (auto* b = PanelChild<engine::Button>(root, "Anchor/btn_confirm")) {
        UITools::onAddClick(b, [this] { OnConfirm(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, "Anchor/btn_cancel")) {
        UITools::onAddClick(b, [this] { OnCancel(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, "Anchor/btn_closed")) {
        UITools::onAddClick(b, [this] { OnClosed(); });
    }
}

void UIConfirmController::OnShow(GameApplication* g, std::shared_ptr<UIConfirmData> data)
{
    game = g;
    if (!data) {
        return;
    }
    _gameData = std::move(data);
    engine::GameObject* root = GetGameObject();
    if (auto* t = PanelChild<engine::Text>(root, "Anchor/btn_confirm/lab")) {
        t->setText(_gameData->btn_confirm);
    }
    if (auto* t = PanelChild<engine::Text>(root, "Anchor/btn_cancel/lab")) {
        t->setText(_gameData->btn_cancel);
    }
    if (auto* t = PanelChild<engine::Text>(root, "Anchor/desc")) {
        t->setText(_gameData->content);
    }
    if (auto* close = PanelChildObject(root, "Anchor/btn_closed")) {
        close->SetActive(!_gameData->hideClose);
    }
    engine::GameObject* confirm = PanelChildObject(root, "Anchor/btn_confirm");
    engine::GameObject* cancel = PanelChildObject(root, "Anchor/btn_cancel");
    if (confirm) {
        confirm->SetActive(true);
        // With two buttons confirm sits at x 259 beside cancel; alone it moves to x 0. Both
        // positions are written on each show because an earlier show may have left the other one.
        confirm->GetTransform()->SetLocalPosition(_gameData->isShowTwoBtns ? engine::Vector3(259, -260, 0)
                                                                           : engine::Vector3(0, -260, 0));
    }
    if (cancel) {
        cancel->SetActive(_gameData->isShowTwoBtns);
    }
}

std::shared_ptr<UIConfirmData> UIConfirmController::Close()
{
    // Taken before ClosePanel so that the callbacks outlive whatever closing does to the panel.
    auto data = _gameData;
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
    return data;
}

void UIConfirmController::OnConfirm()
{
    auto data = Close();
    if (data && data->func) {
        data->func();
    }
}

void UIConfirmController::OnCancel()
{
    auto data = Close();
    if (data && data->cancelCallback) {
        data->cancelCallback();
    }
}

void UIConfirmController::OnClosed()
{
    auto data = Close();
    // The close button counts as cancel only if the data says so; otherwise the dialog just closes
    // and neither continuation runs.
    if (data && data->cancelCallback && data->CLosedUsedCancelCallback) {
        data->cancelCallback();
    }
}
