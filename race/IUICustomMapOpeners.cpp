/*
 * Connects the custom stage screens to the rest of the game through registered component names and
 * stored callbacks, so callers need not include the screens' headers. RegisterCustomStageTypes
 * fills the component registry and the race's result opener; InstallCustomStageOpeners fills the
 * openers held by the panel manager.
 */
#include "race/IUICustomMapOpeners.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "race/IUICustomMapConfirmController.h"
#include "race/IUICustomMapController.h"
#include "race/IUICustomMapItem.h"
#include "race/IUIEditStageRacePanelController.h"
#include "race/IUIEditStageResultController.h"
#include "race/IUIEditStageScene.h"
#include "race/IUIEditStageSearchController.h"
#include "race/RacePanelOpeners.h"
#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"

void RegisterCustomStageTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    // This scene also registers two transform members by name; the other types here register no
    // fields.
    r.Register<IUIEditStageScene>("IUIEditStageScene")
        .Field("lightParentTrans", &IUIEditStageScene::lightParentTrans)
        .Field("stageParentTrans", &IUIEditStageScene::stageParentTrans);
    r.Register<IUIEditStageRacePanelController>("IUIEditStageRacePanelController");
    r.Register<IUICustomMapController>("IUICustomMapController");
    r.Register<IUICustomMapItem>("IUICustomMapItem");
    r.Register<IUICustomMapConfirmController>("IUICustomMapConfirmController");
    r.Register<IUIEditStageSearchController>("IUIEditStageSearchController");
    r.Register<IUIEditStageResultController>("IUIEditStageResultController");
    // Returns true only if the result panel was really pushed; a missing game or panel manager
    // gives false, so the caller can tell.
    RacePanelOpeners::Instance().editStageResult = [](GameApplication* game,
                                                      std::shared_ptr<IUIEditStageResultData> data) {
        return game && game->guiManager &&
               game->guiManager->PushPanel<IUIEditStageResultController>("IUIEditStageResult", std::move(data)) != nullptr;
    };
}

void InstallCustomStageOpeners(GUIManager& gui)
{
    // The openers capture gui by reference and are stored in gui itself, so they must not be
    // copied to anything that outlives it.
    gui.openers.openCustomMap = [&gui] { gui.PushPanel<IUICustomMapController>("IUICustomMap"); };
    gui.openers.openCustomMapConfirm = [&gui](std::function<void()> unlocked) {
        auto data = std::make_shared<IUICustomMapConfirmData>();
        // The confirm dialog runs this callback after the advert was watched to the end;
        // cancelling or closing the dialog drops it.
        data->func = std::move(unlocked);
        gui.PushPanel<IUICustomMapConfirmController>("IUICustomMapConfirm", data);
    };
    gui.openers.openEditStageSearch = [&gui] { gui.PushPanel<IUIEditStageSearchController>("IUIEditStageSearch"); };
}
