/*
 * Shows a named template for a screen, keeps the opener's data and wires the close button.
 */
#include "ui/screens/PlaceholderPanel.h"

#include "app/GameApplication.h"
#include "engine/GameObject.h"
#include "ui/framework/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

std::string PlaceholderPanel::UIname() const
{
    const std::string& n = GetGameObject()->Name();  // "Panel<Name>"
    // "Panel<IUIMap>" has 13 characters, so 6 are taken from index 6, giving "IUIMap". Names
    // without that prefix, or with nothing inside, return unchanged.
    return n.size() > 7 && n.rfind("Panel<", 0) == 0 ? n.substr(6, n.size() - 7) : n;
}

void PlaceholderPanel::OnShow(GameApplication* g, std::shared_ptr<PlaceholderData> d)
{
    game = g;
    data = std::move(d);
    UITools::onAddClick(UITools::GetButton(GetGameObject(), "Anchor/btn_closed"), [this] {
        if (game && game->guiManager) game->guiManager->ClosePanel(this);
    });
}
