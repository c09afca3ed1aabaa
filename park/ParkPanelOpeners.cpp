/*
 * Opens the park's screens through whichever opener is installed, with a plain panel as the
 * fallback. Most methods go through Open, which fills in missing show data and then calls the
 * opener or OpenPlain. The car menu's car, the shop and the build menu have paths of their own.
 * All of them work on the openers in the struct, which screens set on the one shared Instance.
 */
#include "park/ParkPanelOpeners.h"
#include "race/StageFlowData.h"
#include "race/UIChallengeRaceData.h"

#include "app/GameApplication.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDCar.h"
#include "race/RacePanelOpeners.h"
#include "ui/framework/GUIManager.h"

namespace {

template <typename Data>
bool OpenPlain(GameApplication* game, const char* name, std::shared_ptr<Data> data)
{
    if (!game || !game->guiManager) {
        return false;
    }
    return game->guiManager->PushPanel<RaceShowDataPanel<Data>>(name, std::move(data)) != nullptr;
}

template <typename Data>
bool Open(const std::function<bool(GameApplication*, std::shared_ptr<Data>)>& opener, GameApplication* game,
          const char* name, std::shared_ptr<Data> data)
{
    // Null becomes default show data here, so neither an installed opener nor the plain panel has
    // to deal with a missing object on this path.
    if (!data) {
        data = std::make_shared<Data>();
    }
    return opener ? opener(game, std::move(data)) : OpenPlain(game, name, std::move(data));
}

}  // namespace

ParkPanelOpeners& ParkPanelOpeners::Instance()
{
    static ParkPanelOpeners openers;
    return openers;
}

bool ParkPanelOpeners::OpenBianJi(GameApplication* game, std::shared_ptr<UIBianJiData> data) const
{
    return Open(bianJi, game, "UIBianJi", std::move(data));
}

bool ParkPanelOpeners::OpenCarMenu(GameApplication* game, std::shared_ptr<UICarMenuData> data) const
{
    return Open(carMenu, game, "UICarMenu", std::move(data));
}

std::shared_ptr<GDCar> ParkPanelOpeners::OpenCarMenuCar(GameApplication* game) const
{
    if (carMenuCar) {
        return carMenuCar(game);
    }
    if (!game || !game->guiManager) {
        return nullptr;
    }
    // Reads the car back from the show data kept by the plain panel. The cast gives null when no
    // such panel is open or the panel under that name is of another class, and the result is then
    // no car.
    auto* plain = dynamic_cast<RaceShowDataPanel<UICarMenuData>*>(game->guiManager->GetPanel("UICarMenu"));
    return plain && plain->data ? plain->data->car : nullptr;
}

bool ParkPanelOpeners::OpenCarShop(GameApplication* game, std::shared_ptr<IUICarShopData> data) const
{
    return Open(carShop, game, "IUICarShop", std::move(data));
}

bool ParkPanelOpeners::OpenShop(GameApplication* game, std::shared_ptr<UIShopData> data) const
{
    // An opener installed here wins, then the GUI manager's own openShop, and the plain panel
    // comes last.
    if (!shop && game && game->guiManager && game->guiManager->openers.openShop) {
        // The shop screen is built: open it on that tab.
        game->guiManager->openers.openShop(static_cast<int>(data ? data->type : UIShopType::unkown));
        // The result is taken from whether the panel is there after the call, which means a shop
        // that was already open also counts as opened.
        return game->guiManager->GetPanel("UIShop") != nullptr;
    }
    return Open(shop, game, "UIShop", std::move(data));
}

bool ParkPanelOpeners::OpenParkingMap(GameApplication* game, std::shared_ptr<UIParkingMapData> data) const
{
    return Open(parkingMap, game, "UIParkingMap", std::move(data));
}

bool ParkPanelOpeners::OpenStageSelection(GameApplication* game, std::shared_ptr<IUIMapData> data) const
{
    return Open(stageSelection, game, "IUIMap", std::move(data));
}

bool ParkPanelOpeners::OpenChallenge(GameApplication* game, std::shared_ptr<UIChallengeData> data) const
{
    return Open(challenge, game, "UIChallenge", std::move(data));
}

bool ParkPanelOpeners::OpenBuildMenu(GameApplication* game, std::shared_ptr<GDBuilding> data) const
{
    // Bypasses Open because a default building would make no sense in this menu: the installed
    // opener gets the pointer as it is, even null, while the plain panel opens only with a
    // building.
    if (buildMenu) {
        return buildMenu(game, std::move(data));
    }
    return data && OpenPlain(game, "UIBuildMenu", std::move(data));
}

bool ParkPanelOpeners::OpenBuildMenuCreate(GameApplication* game, std::shared_ptr<UIBuildMenuCreateData> data) const
{
    return Open(buildMenuCreate, game, "UIBuildMenuCreate", std::move(data));
}
