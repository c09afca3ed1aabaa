/*
 * Tells the server through the player when a car enters or leaves this trigger. Both trigger
 * callbacks share Report and differ only in the action sent.
 */
#include "race/AreaDetectionController.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "race/RaceModel.h"
#include "ui/framework/GUIManager.h"

void AreaDetectionController::OnTriggerEnter(engine::Collider* other) { Report(other, true); }

void AreaDetectionController::OnTriggerExit(engine::Collider* other) { Report(other, false); }

void AreaDetectionController::Report(engine::Collider* other, bool enter)
{
    // Colliders with another tag are ignored; other must not be null, as it is used untested.
    if (!other->CompareTag("Car")) {
        return;
    }
    // Without the application link or a current stage race there is nothing to tell.
    if (!game || !game->gameData || !game->gameData->Root || !game->gameData->Root->currentRace ||
        !game->gameData->Root->currentRace->mapData) {
        return;
    }
    auto player = game->gameData->Player();
    if (!player) {
        return;
    }
    // The failure handler runs later, so it captures the application pointer and does not depend
    // on this component.
    GameApplication* app = game;
    player
        ->RequestPassRegion(enter ? EMRegionAction::Enter : EMRegionAction::Leave,
                            game->gameData->Root->currentRace->mapData->Id, GetGameObject()->Name())
        .Catch([app](std::exception_ptr ex) {
            if (app->guiManager) {
                app->guiManager->CommonNetworkErrorHandler(ex);
            }
        });
}
