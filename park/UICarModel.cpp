/*
 * Links a car object in the park to its data and opens the car menu on a tap, which does nothing
 * until OnShow has supplied both game and car.
 */
#include "park/UICarModel.h"

#include "app/GameApplication.h"
#include "park/ParkPanelData.h"
#include "park/ParkSceneTools.h"
#include "ui/framework/GUIManager.h"

void UICarModel::Awake() { ParkSceneTools::SetTag(GetGameObject(), "Car"); }

void UICarModel::OnShow(GameApplication* g, std::shared_ptr<GDCar> c)
{
    game = g;
    car = std::move(c);
}

void UICarModel::ClickCar()
{
    if (!game || !car) {
        return;
    }
    if (game->guiManager) {
        // Closes the menu of a previously tapped car before opening the new one.
        game->guiManager->ClosePanel("UICarMenu");
    }
    GUIManager::PushPanelOn(game, "UICarMenu", std::make_shared<UICarMenuData>(car));
}
