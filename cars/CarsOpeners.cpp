#include "cars/CarsOpeners.h"

#include <memory>

#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarShopController.h"
#include "cars/IUICarShopData.h"
#include "cars/IUIShowCarController.h"
#include "cars/UIShopController.h"
#include "app/GameApplication.h"
#include "race/StageFlowOpeners.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"

void InstallCarsOpeners(GUIManager& gui)
{
    gui.openers.openShop = [&gui](int shopType) {
        auto data = std::make_shared<UIShopData>();
        data->type = static_cast<UIShopType>(shopType);
        gui.PushPanel<UIShopController>(UIName::UIShop, data);
    };
    // The stage flow's power refill, new-car reveal and car shop; they outlive this panel
    // manager, so each finds the game's own.
    auto& stage = StageFlowOpeners::Instance();
    stage.carBuyPower = [](GameApplication* game, int carId, VoidDelegate watched, const std::string& placement) {
        if (game && game->guiManager) {
            game->guiManager->PushPanel<IUICarBuyPowerController>(
                UIName::IUICarBuyPower, std::make_shared<IUICarBuyPowerData>(carId, std::move(watched), placement));
        }
    };
    stage.showCar = [](GameApplication* game, int carId, VoidDelegate closedFunc) {
        if (game && game->guiManager) {
            auto data = std::make_shared<IUIShowCarData>();
            data->carId = carId;
            data->closedFunc = std::move(closedFunc);
            game->guiManager->PushPanel<IUIShowCarController>(UIName::IUIShowCar, data);
        }
    };
    stage.carShop = [](GameApplication* game) {
        if (game && game->guiManager) {
            game->guiManager->PushPanel<IUICarShopController>(UIName::IUICarShop, std::make_shared<IUICarShopData>());
        }
    };
}
