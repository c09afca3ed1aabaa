#include "cars/CarsOpeners.h"

#include <memory>

#include "cars/IUICarAtlasController.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarShopController.h"
#include "cars/IUIRankController.h"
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
    gui.openers.openCarAtlas = [&gui] {
        gui.PushPanel<IUICarAtlasController>(UIName::IUICarAtlas, std::make_shared<IUICarAtlasData>(-1));
    };
    gui.openers.openCarShop = [&gui](bool isShowGuide) {
        auto data = std::make_shared<IUICarShopData>();
        data->isShowGuide = isShowGuide;
        gui.PushPanel<IUICarShopController>(UIName::IUICarShop, data);
    };
    gui.openers.openCarBuyPower = [&gui](int carId, std::function<void()> watched, const std::string& placement) {
        gui.PushPanel<IUICarBuyPowerController>(UIName::IUICarBuyPower,
                                                std::make_shared<IUICarBuyPowerData>(carId, std::move(watched), placement));
    };
    gui.openers.openRank = [&gui] { gui.PushPanel<IUIRankController>(UIName::IUIRank, std::make_shared<IUIRankData>()); };
}
