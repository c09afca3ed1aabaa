/*
 * Offers a rewarded advert and runs the caller's callback once it was watched to the end. Awake
 * wires the two buttons, OnShow stores the game and the callback data, and OnBtnAD stops the
 * music, plays the advert and handles its result. The result may arrive after the dialog is gone,
 * so the handler reaches the dialog through a Ref.
 */
#include "race/IUICustomMapConfirmController.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {
// Awake looks up these same paths, so a renamed child must be changed in both places.
constexpr PanelPath kPaths[] = {{"Anchor/btnAD", "Button"}, {"Anchor/btnClosed", "Button"}};
}

std::span<const PanelPath> IUICustomMapConfirmController::Paths() { return kPaths; }

void IUICustomMapConfirmController::Awake()
{
    btnAD = PanelChild<engine::Button>(GetGameObject(), "Anchor/btnAD");
    btnClosed = PanelChild<engine::Button>(GetGameObject(), "Anchor/btnClosed");
    if (auto* b = btnAD.Get()) {
        UITools::onAddClick(b, [this] { OnBtnAD(); });
    }
    if (auto* b = btnClosed.Get()) {
        UITools::onAddClick(b, [this] { OnBtnClosed(); });
    }
}

void IUICustomMapConfirmController::OnShow(GameApplication* g, std::shared_ptr<IUICustomMapConfirmData> data)
{
    game = g;
    showData = std::move(data);
}

void IUICustomMapConfirmController::OnBtnClosed()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void IUICustomMapConfirmController::OnBtnAD()
{
    // Checked before the music stops, because only the advert's result handler starts it again.
    if (!game || !game->adManager) {
        return;
    }
    ClientTools::DoStopBgMusic();
    auto ad = game->adManager->PlayAdVideo(Placement);
    if (game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    // The handler captures this Ref and not the raw pointer; Get gives null once the dialog was
    // destroyed.
    engine::Ref<IUICustomMapConfirmController> self(this);
    ad.Then([self](const AdVideoPlayResult& result) {
        // Runs first and for every result, so the music returns even when the dialog no longer
        // exists.
        ClientTools::DoPlayBgMusic();
        IUICustomMapConfirmController* dialog = self.Get();
        if (result == AdVideoPlayResult::Finished) {
            if (!dialog) {
                return;
            }
            // Closing destroys the dialog: keep what runs after it.
            auto func = dialog->showData ? dialog->showData->func : nullptr;
            // The dialog closes before func runs, so a panel that func opens is not affected by
            // this close.
            if (dialog->game && dialog->game->guiManager) {
                dialog->game->guiManager->ClosePanel(dialog);
            }
            if (func) {
                func();
            }
        } else if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
        } else if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
        }
    });
}
