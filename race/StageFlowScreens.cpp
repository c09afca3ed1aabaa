/*
 * Opens the stage-flow panels, loads what a race needs and starts it. The openers share one
 * pattern: with a game and a panel manager they push the named panel with its data, otherwise they
 * do nothing. StartStageRace ends the current race, has LoadStage fetch the templates and, on
 * success, creates the race before pushing its panel. The remaining functions refill a car's power
 * and read the player's dynamic settings, falling back to a default when these cannot be had.
 */
#include "race/StageFlowScreens.h"

#include "app/AssetsManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/RootModel.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDDynamicConfig.h"
#include "data/entities/GDPlayer.h"
#include "engine/Log.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "net/OrvanManager.h"
#include "race/IUIMapBackPlayController.h"
#include "race/IUIMapCarTrialDialogs.h"
#include "race/IUIMapController.h"
#include "race/IUIMapFuHuoController.h"
#include "race/IUIMapMyRank.h"
#include "race/IUIMapRewardController.h"
#include "race/IUIRankStageController.h"
#include "race/RacePanelController.h"
#include "cars/IUICarBuyPowerData.h"
#include "cars/IUICarShopData.h"
#include "cars/IUIShowCarData.h"
#include "race/UIGamePauseController.h"
#include "race/UIResultController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/RegisterScreenTypes.h"
#include "ui/widgets/IUICarPower.h"

// The two row and rank widgets are added on top of what RegisterScreenTypes enters, in the same
// registry.
void StageFlowScreens::Register()
{
    RegisterScreenTypes();
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<IUIMapMyRank>("IUIMapMyRank");
    r.Register<IUIRankStageItem>("IUIRankStageItem");

}

void StageFlowScreens::OpenStageSelection(GameApplication* game, std::shared_ptr<Maps> map)
{
    if (game && game->guiManager) {
        auto data = std::make_shared<IUIMapData>();
        // A null map is passed on as it is; the selection then falls back to the stage the player
        // may play next.
        data->mapConf = std::move(map);
        game->guiManager->PushPanel<IUIMapController>("IUIMap", data);
    }
}

void StageFlowScreens::OpenCarBuyPower(GameApplication* game, int carId, VoidDelegate watched,
                                       const std::string& placement)
{
    if (game && game->guiManager) {
        // The panel is pushed by name without a controller type, so nothing here checks that the
        // data type suits the panel; the two must be kept in step by hand.
        game->guiManager->PushPanel("IUICarBuyPower",
                                    std::make_shared<IUICarBuyPowerData>(carId, std::move(watched), placement));
    }
}

void StageFlowScreens::OpenShowCar(GameApplication* game, int carId, VoidDelegate closedFunc)
{
    if (game && game->guiManager) {
        auto data = std::make_shared<IUIShowCarData>();
        data->carId = carId;
        data->closedFunc = std::move(closedFunc);
        game->guiManager->PushPanel("IUIShowCar", data);
    }
}

void StageFlowScreens::OpenCarShop(GameApplication* game)
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel("IUICarShop", std::make_shared<IUICarShopData>());
    }
}

void StageFlowScreens::OpenRank(GameApplication* game)
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel("IUIRank");
    }
}

void StageFlowScreens::OpenCarTrialShow(GameApplication* game, std::shared_ptr<IUIMapCarTrialShowData> data)
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel<IUIMapCarTrialShowController>("IUIMapCarTrialShow", std::move(data));
    }
}

void StageFlowScreens::OpenCarTrialBuy(GameApplication* game, std::shared_ptr<IUIMapCarTrialBuyData> data)
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel<IUIMapCarTrialBuyController>("IUIMapCarTrialBuy", std::move(data));
    }
}

void StageFlowScreens::OpenFuHuo(GameApplication* game, std::shared_ptr<IUIMapFuHuoData> data)
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel<IUIMapFuHuoController>("IUIMapFuHuo", std::move(data));
    }
}

void StageFlowScreens::OpenReward(GameApplication* game, std::shared_ptr<IUIMapRewardData> data)
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel<IUIMapRewardController>("IUIMapReward", std::move(data));
    }
}

void StageFlowScreens::OpenRankStage(GameApplication* game, int32_t mapId)
{
    if (game && game->guiManager) {
        auto data = std::make_shared<IUIRankStageData>();
        data->mapId = mapId;
        game->guiManager->PushPanel<IUIRankStageController>("IUIRankStage", data);
    }
}

// Loads the stage template and then the car template, and reports through done: true once both
// have loaded, false on a failed load or a missing argument. The templates are not handed over,
// just the outcome.
void StageFlowScreens::LoadStage(GameApplication* game, const std::shared_ptr<Maps>& map, int32_t carId,
                                 std::function<void(bool loaded)> done)
{
    auto car = CarDataProvider::GetInstance().GetDataById(carId);
    if (!game || !game->assetsManager || !map || !car) {
        // Here done runs before LoadStage returns, whereas after a load it may run later; callers
        // have to cope with both.
        done(false);
        return;
    }
    AssetsManager& assets = *game->assetsManager;
    const std::string stageKey = map->PrefabUrl();
    const std::string carKey = car->PrefabUrl();
    // Attached to both loads, so a failure of either ends in the same warning and a single false.
    // It holds its own copy of done, because the loads can outlast this call.
    auto failed = [done](std::exception_ptr) {
        engine::LogWarning("stage flow: a stage or car template did not load");
        done(false);
    };
    // The car's load starts inside the stage's handler, so a stage that fails never asks for the
    // car. The handler keeps the manager by reference, which means the manager must live until the
    // stage has loaded.
    assets.LoadAssetAsync<engine::Template>(stageKey).Then(
        [&assets, carKey, done, failed](const std::shared_ptr<engine::Template>&) {
            assets.LoadAssetAsync<engine::Template>(carKey).Then(
                [done](const std::shared_ptr<engine::Template>&) { done(true); }, failed);
        },
        failed);
}

void StageFlowScreens::StartStageRace(GameApplication* game, std::shared_ptr<Maps> map, int32_t carId)
{
    if (!game || !game->gameData || !game->gameData->Root) {
        return;
    }
    // The former race ends before loading begins, so it is gone even if the new stage then fails
    // to load.
    game->gameData->Root->EndRace();
    LoadStage(game, map, carId, [game, map, carId](bool loaded) {
        // Checked again because the load may finish much later, when the root or the panel manager
        // may no longer be there. The game object itself is captured as a plain pointer and has to
        // outlive the load.
        if (!game->gameData || !game->gameData->Root || !game->guiManager) {
            return;
        }
        if (!loaded) {
            // The screen that started the race has closed: the player is given the stage
            // selection back on this stage rather than left without a screen.
            if (!game->guiManager->GetPanel("IUIMap")) {
                OpenStageSelection(game, map);
            }
            ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
            return;
        }
        RootModel& root = *game->gameData->Root;
        // Another race may have begun during the load, and StartMapRace calls ThrowIfRacing first,
        // so the root is cleared once more.
        root.EndRace();
        root.StartMapRace(map, carId);
        // Pushed after StartMapRace so that the root already holds the new race when the panel
        // opens; the panel data is left at its defaults.
        game->guiManager->PushPanel<RacePanelController>("RacePanel", std::make_shared<RacePanelData>());
    });
}

// Asks for the car's power to be restored as an advert bonus. On success the change is announced
// and the widget refreshed; a failed request is swallowed without a tip.
void StageFlowScreens::RefillPower(GameApplication* game, int32_t carId, IUICarPower* widget)
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player) {
        return;
    }
    // The reply can arrive after the widget has gone, so the handler keeps a Ref and asks it again
    // instead of holding the raw pointer.
    engine::Ref<IUICarPower> power(widget);
    player->RequestAtlasRecoverAP(carId, EMAdBonusType::AdVideo)
        .Then(
            [power, carId](const std::shared_ptr<RespAtlasRecoverAP>&) {
                // Sent before the widget is looked at, so other listeners hear of the refill even
                // when the widget no longer exists.
                EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::string());
                if (auto* w = power.Get(); w && CarDataProvider::GetInstance().GetDataById(carId)) {
                    w->SetPower(carId);
                }
            },
            [](std::exception_ptr) {});
}

// Returns null when there is no player, no manager or no settings id, and also when the lookup
// throws a std::exception, so callers have one case to handle.
std::shared_ptr<GDDynamicConfig> StageFlowScreens::DynamicConfig(GameApplication* game)
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    // The order matters: a non-null player implies a non-null game, which is what allows game to
    // be dereferenced next.
    if (!player || !game->orvanManager || player->DynamicConfig.empty()) {
        return nullptr;
    }
    try {
        return game->orvanManager->GetEntity<GDDynamicConfig>(player->DynamicConfig);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool StageFlowScreens::IsStartReducePower(GameApplication* game)
{
    // Without the settings a start costs power, as the setting's own default has it.
    auto config = DynamicConfig(game);
    return config ? config->CostActionPointOnStart : true;
}
