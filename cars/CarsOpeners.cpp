#include "cars/CarsOpeners.h"

#include <memory>

#include "cars/UICarMenuController.h"
#include "cars/UIShopController.h"
#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"

void InstallCarsOpeners(GUIManager& gui)
{
    gui.openers.openShop = [&gui](int shopType) {
        auto data = std::make_shared<UIShopData>();
        data->type = static_cast<UIShopType>(shopType);
        gui.PushPanel<UIShopController>(UIName::UIShop, data);
    };
}

bool OpenGarageCarMenu(GameApplication* game, std::shared_ptr<UICarMenuData> data)
{
    if (!game || !game->guiManager || !data || !data->car) {
        return false;
    }
    return game->guiManager->PushPanel<UICarMenuController>(UIName::UICarMenu, std::move(data)) != nullptr;
}

std::shared_ptr<GDCar> GarageCarMenuCar(GameApplication* game)
{
    auto* menu = game && game->guiManager ? dynamic_cast<UICarMenuController*>(game->guiManager->GetPanel(UIName::UICarMenu))
                                          : nullptr;
    return menu ? menu->curData : nullptr;
}
