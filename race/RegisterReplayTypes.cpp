/*
 * Adds the replay panel, its list item and the robot car to the component registry by name,
 * without fields; RegisterRaceTypes calls it.
 */
#include "race/RegisterReplayTypes.h"

#include "app/GameApplication.h"
#include "engine/assets/ComponentRegistry.h"
#include "race/RacePanelBackPlayController.h"
#include "race/RacePanelBackPlayItem.h"
#include "race/RobotCarController.h"
#include "ui/framework/GUIManager.h"

void RegisterReplayTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    // The same controller is registered as the screen "RacePanelBackPlay" in RegisterRaceScreens.
    r.Register<RacePanelBackPlayController>("RacePanelBackPlayController");
    r.Register<RacePanelBackPlayItem>("RacePanelBackPlayItem");
    r.Register<RobotCarController>("RobotCarController");
}
