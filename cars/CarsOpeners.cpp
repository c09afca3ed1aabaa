#include "cars/CarsOpeners.h"

#include <memory>

#include "cars/UIShopController.h"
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
