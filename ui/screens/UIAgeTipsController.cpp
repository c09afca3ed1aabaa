/*
 * Closes the notice from its button through the game's panel manager; OnShow stores game only when
 * both arguments are non-null, and the click handler checks it before use.
 */
#include "ui/screens/UIAgeTipsController.h"

#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

void UIAgeTipsController::Awake()
{
    UITools::onAddClick(UITools::GetButton(GetGameObject(), Paths[0]), [this] {
        if (game && game->guiManager) game->guiManager->ClosePanel(this);
    });
}

void UIAgeTipsController::OnShow(GameApplication* g, std::shared_ptr<UIAgeTipsData> data)
{
    if (g && data) {
        game = g;
    }
}
