/*
 * Makes sure the camera's object carries a MusicManager, then sets the camera's pose anew in each
 * LateUpdate from the panel that controls it.
 */
#include "ui/framework/MainCameraController.h"

#include "app/GameApplication.h"
#include "app/MusicManager.h"
#include "engine/Transform.h"
#include "ui/framework/GUIManager.h"

void MainCameraController::Awake()
{
    if (!GetComponent<MusicManager>()) {
        GetGameObject()->AddComponent<MusicManager>();
    }
}

void MainCameraController::LateUpdate()
{
    engine::Transform* t = GetTransform();
    // A missing game, panel manager, camera panel or placeholder ends in the same reset to the
    // origin.
    IPanelNeedCamera* panel = game && game->guiManager ? game->guiManager->CameraControlPanel() : nullptr;
    CameraPlaceHolder* holder = panel ? panel->GetCameraPlaceHolder() : nullptr;
    if (holder) {
        t->SetPositionAndRotation(holder->GetTransform()->Position(), holder->GetTransform()->Rotation());
    } else {
        t->SetPositionAndRotation(engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0));
    }
}
