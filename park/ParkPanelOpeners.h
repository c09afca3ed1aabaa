#pragma once

#include <functional>
#include <memory>

#include "park/ParkPanelData.h"

class GameApplication;
class GDBuilding;

// How the park hub and the park scenes open the screens that other parts of the game build.
// A screen installs its opener when it exists; until then the park opens a plain panel of
// that name (its template) that keeps the show data, so the flow can be followed. Each
// returns whether a panel opened.
struct ParkPanelOpeners {
    std::function<bool(GameApplication*, std::shared_ptr<UIBianJiData>)> bianJi;
    std::function<bool(GameApplication*, std::shared_ptr<UICarMenuData>)> carMenu;
    // The car of the open car menu, or none.
    std::function<std::shared_ptr<GDCar>(GameApplication*)> carMenuCar;
    std::function<bool(GameApplication*, std::shared_ptr<IUICarShopData>)> carShop;
    std::function<bool(GameApplication*, std::shared_ptr<UIShopData>)> shop;
    std::function<bool(GameApplication*, std::shared_ptr<UIParkingMapData>)> parkingMap;
    std::function<bool(GameApplication*, std::shared_ptr<IUIMapData>)> stageSelection;
    std::function<bool(GameApplication*, std::shared_ptr<UIChallengeData>)> challenge;
    std::function<bool(GameApplication*, std::shared_ptr<GDBuilding>)> buildMenu;
    std::function<bool(GameApplication*, std::shared_ptr<UIBuildMenuCreateData>)> buildMenuCreate;

    static ParkPanelOpeners& Instance();

    bool OpenBianJi(GameApplication* game, std::shared_ptr<UIBianJiData> data) const;
    bool OpenCarMenu(GameApplication* game, std::shared_ptr<UICarMenuData> data) const;
    std::shared_ptr<GDCar> OpenCarMenuCar(GameApplication* game) const;
    bool OpenCarShop(GameApplication* game, std::shared_ptr<IUICarShopData> data) const;
    bool OpenShop(GameApplication* game, std::shared_ptr<UIShopData> data) const;
    bool OpenParkingMap(GameApplication* game, std::shared_ptr<UIParkingMapData> data) const;
    bool OpenStageSelection(GameApplication* game, std::shared_ptr<IUIMapData> data) const;
    bool OpenChallenge(GameApplication* game, std::shared_ptr<UIChallengeData> data) const;
    bool OpenBuildMenu(GameApplication* game, std::shared_ptr<GDBuilding> data) const;
    bool OpenBuildMenuCreate(GameApplication* game, std::shared_ptr<UIBuildMenuCreateData> data) const;
};
