/*
 * Takes a typed stage code and hands it to IUICustomMapSearch::Search, with a callback that closes
 * the dialog. As that callback runs only for a stage that can be driven, the dialog stays open
 * after a refused code and the player can correct it.
 */
#include "race/IUIEditStageSearchController.h"

#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "race/IUICustomMapSearch.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {
constexpr PanelPath kPaths[] = {{"Anchor/btn", "Button"}, {"Anchor/btnClosed", "Button"}, {"Anchor/input", "InputField"}};
}

std::span<const PanelPath> IUIEditStageSearchController::Paths() { return kPaths; }

void IUIEditStageSearchController::Awake()
{
    engine::GameObject* root = GetGameObject();
    btn = PanelChild<engine::Button>(root, "Anchor/btn");
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btnClosed");
    input = PanelChild<engine::InputField>(root, "Anchor/input");
    if (auto* b = btn.Get()) {
        UITools::onAddClick(b, [this] { OnBtnClick(); });
    }
    if (auto* b = btnClosed.Get()) {
        UITools::onAddClick(b, [this] { OnBtnClosed(); });
    }
}

void IUIEditStageSearchController::OnShow(GameApplication* g, std::shared_ptr<IUIEditStageSearchData> data)
{
    // Each opening starts without the code left by an earlier search.
    GameDataManager::GetInstance().searchMaCode.clear();
    game = g;
    showData = std::move(data);
}

void IUIEditStageSearchController::OnBtnClosed()
{
    if (game && game->guiManager) {
        game->guiManager->PopPanel();
    }
}

void IUIEditStageSearchController::OnBtnClick()
{
    GameApplication* g = game;
    engine::Ref<IUIEditStageSearchController> self(this);
    // A missing input field counts as empty text, which is left to Search to check.
    IUICustomMapSearch::Search(g, input ? input->text() : std::string(), [self, g] {
        // The dialog is the top panel while its search is answered.
        if (self && g && g->guiManager) {
            // PopPanel names no panel and takes the top one, so it must not run once this dialog
            // is gone, or it would close another screen.
            g->guiManager->PopPanel();
        }
    });
}
