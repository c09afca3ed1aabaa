/*
 * Connects the car and shop screens to the places that open them, so a caller needs only a
 * callback and plain arguments. The openers build the screen's show data and push its panel with
 * that data under its UIName. Those stored in the panel manager push onto that manager, while the
 * new-car reveal is stored in the shared stage openers and is handed the game on each call. Two
 * free functions open the car menu and report the car it shows.
 */
#include "cars/CarsOpeners.h"

#include <memory>

#include "cars/IUICarAtlasController.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarShopController.h"
#include "cars/IUICarShopData.h"
#include "cars/IUIRankController.h"
#include "cars/IUIShowCarController.h"
#include "cars/UICarMenuController.h"
#include "cars/UIShopController.h"
#include "app/GameApplication.h"
#include "race/StageFlowOpeners.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"

void InstallCarsOpeners(GUIManager& gui)
{
    // Keeps a reference to the manager that stores it, so a copy of this callback must not be
    // called after that manager is gone. The cast does not check shopType: the caller must pass
    // the number of a UIShopType value.
    gui.openers.openShop = [&gui](int shopType) {
        auto data = std::make_shared<UIShopData>();
        data->type = static_cast<UIShopType>(shopType);
        gui.PushPanel<UIShopController>(UIName::UIShop, data);
    };
    gui.openers.openCarAtlas = [&gui] {
        gui.PushPanel<IUICarAtlasController>(UIName::IUICarAtlas, std::make_shared<IUICarAtlasData>(-1));
    };
    gui.openers.openCarShop = [&gui](bool isShowGuide) {
        auto data = std::make_shared<IUICarShopData>();
        data->isShowGuide = isShowGuide;
        gui.PushPanel<IUICarShopController>(UIName::IUICarShop, data);
    };
    // watched travels inside the show data and is run by the dialog only after an advert played to
    // its end.
    gui.openers.openCarBuyPower = [&gui](int carId, std::function<void()> watched, const std::string& placement) {
        gui.PushPanel<IUICarBuyPowerController>(UIName::IUICarBuyPower,
                                                std::make_shared<IUICarBuyPowerData>(carId, std::move(watched), placement));
    };
    gui.openers.openRank = [&gui] { gui.PushPanel<IUIRankController>(UIName::IUIRank, std::make_shared<IUIRankData>()); };
    // The stage flow's new-car reveal (its refill, car shop and ranking go through the
    // panel manager's openers above); it outlives this panel manager, so it finds the game's own.
    auto& stage = StageFlowOpeners::Instance();
    stage.showCar = [](GameApplication* game, int carId, VoidDelegate closedFunc) {
        // Without a game or panel manager nothing is pushed, and closedFunc is dropped without
        // being run.
        if (game && game->guiManager) {
            auto data = std::make_shared<IUIShowCarData>();
            data->carId = carId;
            data->closedFunc = std::move(closedFunc);
            game->guiManager->PushPanel<IUIShowCarController>(UIName::IUIShowCar, data);
        }
    };
}

bool OpenGarageCarMenu(GameApplication* game, std::shared_ptr<UICarMenuData> data)
{
    // The menu is never pushed without a car to show, and data is checked before it is moved from
    // below.
    if (!game || !game->guiManager || !data || !data->car) {
        return false;
    }
    return game->guiManager->PushPanel<UICarMenuController>(UIName::UICarMenu, std::move(data)) != nullptr;
}

std::shared_ptr<GDCar> GarageCarMenuCar(GameApplication* game)
{
    // The cast gives null both when no panel is found and when the panel has another type, so
    // either case ends as "no car".
    auto* menu = game && game->guiManager ? dynamic_cast<UICarMenuController*>(game->guiManager->GetPanel(UIName::UICarMenu))
                                          : nullptr;
    return menu ? menu->curData : nullptr;
}
