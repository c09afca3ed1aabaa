/*
 * Runs a dialog that shows one car's card and hands the player's choice back to the caller through
 * one of two delegates. Awake binds the children and the clicks, and OnShow swaps in the data for
 * the current showing. The panel name is the template argument, so both dialogs share this code
 * and differ in UIname.
 */
#include "race/IUIMapCarTrialDialogs.h"

#include <array>

#include "app/GameApplication.h"
#include "engine/ui/Button.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/IUICarItem.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr std::array<PanelPath, 3> kPaths = {{
    {"Anchor/UICarItem", "IUICarItem"},
    {"Anchor/btnConfrim", "Button"},
    {"Anchor/btnCancel", "Button"},
}};

}  // namespace

template <const char* PanelName>
std::span<const PanelPath> IUIMapCarTrialDialog<PanelName>::Paths()
{
    return kPaths;
}

template <const char* PanelName>
void IUIMapCarTrialDialog<PanelName>::Awake()
{
    engine::GameObject* root = this->GetGameObject();
    carItem = PanelChild<IUICarItem>(root, "Anchor/UICarItem");
    btnConfrim = PanelChild<engine::Button>(root, "Anchor/btnConfrim");
    btnCancel = PanelChild<engine::Button>(root, "Anchor/btnCancel");
    UITools::onAddClick(btnConfrim.Get(), [this] { OnConfirm(); });
    UITools::onAddClick(btnCancel.Get(), [this] { OnCancel(); });
}

template <const char* PanelName>
void IUIMapCarTrialDialog<PanelName>::OnShow(GameApplication* g, std::shared_ptr<IUIMapCarTrialData> shown)
{
    game = g;
    data = shown ? std::move(shown) : std::make_shared<IUIMapCarTrialData>();
    if (carItem && data->carConf) {
        carItem->SetData(data->carConf);
    }
}

template <const char* PanelName>
void IUIMapCarTrialDialog<PanelName>::OnConfirm()
{
    // Copied before ClosePanel, so the call below does not depend on what closing does to data; an
    // empty delegate just closes the dialog.
    auto after = data ? data->confrmFunc : VoidDelegate();
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
    if (after) {
        after();
    }
}

template <const char* PanelName>
void IUIMapCarTrialDialog<PanelName>::OnCancel()
{
    auto after = data ? data->closedFunc : VoidDelegate();
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
    if (after) {
        after();
    }
}

// The member bodies live in this .cpp, so a further dialog name needs its own instantiation here
// or it fails to link.
template class IUIMapCarTrialDialog<IUIMapCarTrialShowName>;
template class IUIMapCarTrialDialog<IUIMapCarTrialBuyName>;
