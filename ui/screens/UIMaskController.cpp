/*
 * Turns taps on the backdrop into closing the top panel. SetClick decides whether taps count and
 * how dark the backdrop is; OnClickMask checks that setting at each tap.
 */
#include "ui/screens/UIMaskController.h"

#include "app/GameApplication.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

void UIMaskController::Awake()
{
    if (auto* button = PanelChild<engine::Button>(GetGameObject(), "Anchor/mask")) {
        UITools::onAddClick(button, [this] { OnClickMask(); });
    }
}

void UIMaskController::SetClick(bool isclick, int alpha)
{
    IsCanClick = isclick;
    if (auto* image = PanelChild<engine::Image>(GetGameObject(), "Anchor/mask")) {
        // Converts 0 to 255 into 0 to 1: an alpha of 128 becomes about 0.5.
        image->color.a = static_cast<float>(alpha) / 255.0f;
    }
}

void UIMaskController::OnClickMask()
{
    if (IsCanClick && game && game->guiManager) {
        game->guiManager->PopPanel();
    }
}
