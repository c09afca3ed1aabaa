/*
 * Builds the panel manager, the award display and, when none exists yet, the loading screen's
 * controller, and points the main camera's follower at the game. While the layer lives, the update
 * manager's two download callbacks feed the loading controller. Install must run before the
 * launcher builds its ui layer, since it supplies the factory that the launcher calls.
 */
#include "ui/framework/GameUiLayer.h"

#include "app/UpdateManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/MainCameraController.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/screens/UILoadingController.h"

GameUiLayer::GameUiLayer(GameApplication& game, GameLauncher& launcher) : game_(game)
{
    if (engine::GameObject* camera = launcher.MainCamera.Get()) {
        auto* follower = camera->GetComponent<MainCameraController>();
        // A follower already on the camera is reused, so a second one never competes for its pose.
        if (!follower) {
            follower = camera->AddComponent<MainCameraController>();
        }
        follower->game = &game;
    }
    gui_ = std::make_unique<GUIManager>(&game, game.PanelContainer());
    awards_ = std::make_unique<AwardManager>(&game);
    // When an instance already exists, loading_ stays empty and Loading() returns null.
    if (!UILoadingController::instance) {
        loading_ = std::make_unique<UILoadingController>();
    }
    if (game.updateManager) {
        // The callbacks look the instance up on each call and capture nothing.
        game.updateManager->SetDownloadingApk = [](bool on) {
            if (UILoadingController::instance) {
                UILoadingController::instance->downloadingApk = on;
            }
        };
        game.updateManager->SetDownloadProgress = [](float progress) {
            if (UILoadingController::instance) {
                UILoadingController::instance->downloadProgress = progress;
            }
        };
    }
}

GameUiLayer::~GameUiLayer()
{
    // Runs before the members are destroyed, so neither callback outlasts the layer.
    if (game_.updateManager) {
        game_.updateManager->SetDownloadingApk = nullptr;
        game_.updateManager->SetDownloadProgress = nullptr;
    }
}

void GameUiLayer::Install()
{
    RegisterPanelComponentTypes();
    GameLauncher::RegisterType();
    engine::ComponentRegistry::Instance().Register<MainCameraController>("MainCameraController");
    GameLauncher::SetUiFactory([](GameApplication& game, GameLauncher& launcher) -> std::unique_ptr<GameLauncher::UiLayer> {
        return std::make_unique<GameUiLayer>(game, launcher);
    });
}
