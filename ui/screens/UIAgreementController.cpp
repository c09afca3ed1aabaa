/*
 * Shows the agreement in one of two forms and handles its three buttons. OnShow picks the form
 * from isShowBtns: agree and cancel together, or the close button alone. It needs both a game and
 * data, and leaves the panel as it was otherwise.
 */
#include "ui/screens/UIAgreementController.h"

#include "app/GameApplication.h"
#include "app/PlayerPrefsManager.h"
#include "engine/platform/Application.h"
#include "ui/framework/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

void UIAgreementController::Awake()
{
    engine::GameObject* root = GetGameObject();
    UITools::onAddClick(UITools::GetButton(root, Paths[0]), [this] { OnAgree(); });
    UITools::onAddClick(UITools::GetButton(root, Paths[1]), [this] { OnCancle(); });
    UITools::onAddClick(UITools::GetButton(root, Paths[2]), [this] { OnClosed(); });
}

void UIAgreementController::OnShow(GameApplication* g, std::shared_ptr<UIAgreementData> d)
{
    if (!g || !d) {
        return;
    }
    game = g;
    data = std::move(d);
    engine::GameObject* root = GetGameObject();
    UITools::SetActive(UITools::GetButton(root, Paths[0]), data->isShowBtns);
    UITools::SetActive(UITools::GetButton(root, Paths[1]), data->isShowBtns);
    UITools::SetActive(UITools::GetButton(root, Paths[2]), !data->isShowBtns);
}

void UIAgreementController::OnAgree()
{
    if (!data) {
        return;
    }
    // Acceptance is stored before the continuation runs, so code started by func already finds it
    // recorded.
    PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
    // The local shared_ptr keeps func alive while it runs, even if the continuation replaces this
    // panel's data.
    auto d = data;
    if (d->func) {
        d->func();
    }
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UIAgreementController::OnCancle() { engine::Application::Quit(); }

void UIAgreementController::OnClosed()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}
