/*
 * Adds the custom-stage component types to the shared component registry, so that they can be
 * found by name. RegisterRaceScreenTypes calls it as part of the race registration.
 */
#include "race/RegisterCustomStageTypes.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "race/IUICustomMapConfirmController.h"
#include "race/IUICustomMapController.h"
#include "race/IUICustomMapItem.h"
#include "race/IUIEditStageRacePanelController.h"
#include "race/IUIEditStageResultController.h"
#include "race/IUIEditStageScene.h"
#include "race/IUIEditStageSearchController.h"
#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"

void RegisterCustomStageTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    // Each string is tied to a member through a pointer to member. The compiler checks the pointer
    // but not the string, so renaming the member leaves the registered name as it was.
    r.Register<IUIEditStageScene>("IUIEditStageScene")
        .Field("lightParentTrans", &IUIEditStageScene::lightParentTrans)
        .Field("stageParentTrans", &IUIEditStageScene::stageParentTrans);
    // From here on the types are registered by name alone, with no fields.
    r.Register<IUIEditStageRacePanelController>("IUIEditStageRacePanelController");
    r.Register<IUICustomMapController>("IUICustomMapController");
    r.Register<IUICustomMapItem>("IUICustomMapItem");
    r.Register<IUICustomMapConfirmController>("IUICustomMapConfirmController");
    r.Register<IUIEditStageSearchController>("IUIEditStageSearchController");
    r.Register<IUIEditStageResultController>("IUIEditStageResultController");
}
