#pragma once

#include <memory>

#include "app/GameLauncher.h"

class AwardManager;
class GUIManager;
class UILoadingController;

// The ui layer's part of the launch: the panel manager (given the panel container) and the
// award display beside the root, the root on the main camera's follower, and the loading
// screen's counter of start-up steps. Install makes the launcher build it; it also
// registers the component types the start scene names.
class GameUiLayer : public GameLauncher::UiLayer {
public:
    GameUiLayer(GameApplication& game, GameLauncher& launcher);
    ~GameUiLayer() override;

    static void Install();

    GUIManager* Gui() const { return gui_.get(); }
    AwardManager* Awards() const { return awards_.get(); }
    UILoadingController* Loading() const { return loading_.get(); }

private:
    GameApplication& game_;
    std::unique_ptr<GUIManager> gui_;
    std::unique_ptr<AwardManager> awards_;
    std::unique_ptr<UILoadingController> loading_;
};
