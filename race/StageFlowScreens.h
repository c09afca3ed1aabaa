#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Delegates.h"

#include "race/StageFlowData.h"

class GameApplication;
class GUIManager;
class GDDynamicConfig;
class IUICarPower;
struct Maps;

// The stage flow's screens (stage selection, result, pause, the race dialogs, the per-stage
// ranking) and what they share: registration, the other folders' screens the stage dialogs
// open, the start of a stage race and the power refill.
class StageFlowScreens {
public:
    // Registers the components the stage-flow templates name. Safe to call more than once.
    static void Register();

    static void OpenStageSelection(GameApplication* game, std::shared_ptr<Maps> map = nullptr);
    // The screens of the other folders the stage dialogs open: the power refill (watched runs
    // after a watched advert), the new-car reveal (closedFunc runs when it closes), the car
    // shop and the global ranking.
    static void OpenCarBuyPower(GameApplication* game, int carId, VoidDelegate watched, const std::string& placement);
    static void OpenShowCar(GameApplication* game, int carId, VoidDelegate closedFunc);
    static void OpenCarShop(GameApplication* game);
    static void OpenRank(GameApplication* game);
    static void OpenCarTrialShow(GameApplication* game, std::shared_ptr<IUIMapCarTrialShowData> data);
    static void OpenCarTrialBuy(GameApplication* game, std::shared_ptr<IUIMapCarTrialBuyData> data);
    static void OpenFuHuo(GameApplication* game, std::shared_ptr<IUIMapFuHuoData> data);
    static void OpenReward(GameApplication* game, std::shared_ptr<IUIMapRewardData> data);
    static void OpenRankStage(GameApplication* game, int32_t mapId);

    // Loads the stage's and the car's templates into the asset cache, then calls done with
    // whether both are there (at once when they are cached already).
    static void LoadStage(GameApplication* game, const std::shared_ptr<Maps>& map, int32_t carId,
                          std::function<void(bool loaded)> done);
    // Ends any current race, starts one on the stage with the car and opens the race screen,
    // once both templates are loaded. When they do not load, the stage selection shows the
    // stage again (opened unless it is open) with the tip to try again.
    static void StartStageRace(GameApplication* game, std::shared_ptr<Maps> map, int32_t carId);
    // The refill continuation of the power buttons: the refill request for a watched advert;
    // on success the power event and the widget shows the car again; a rejection is ignored.
    static void RefillPower(GameApplication* game, int32_t carId, IUICarPower* widget);
    // Whether a start costs power: the server's setting, on when the settings entity is missing.
    static bool IsStartReducePower(GameApplication* game);
    // The server's settings entity of the player; none when the server has not sent it.
    static std::shared_ptr<GDDynamicConfig> DynamicConfig(GameApplication* game);
};
