#pragma once

#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class GameApplication;

// Where the engine enters the game: the component on the scene object "Launcher". It
// builds the application root when it is created and steps it every frame.
class GameLauncher : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> MainCamera;   // carries the main-camera follower
    engine::Ref<engine::GameObject> MainCanvas;   // its child "PanelContainer" holds the panels
    engine::Ref<engine::GameObject> LoadingTrans; // the loading view shown during start-up

    // The root this launcher created; it lives for the rest of the process.
    GameApplication* game = nullptr;

    // The panel container's lower-left and upper-right offsets for a screen: 88 pixels in
    // on both sides on screens wider than 2:1, none otherwise.
    static std::pair<engine::Vector2, engine::Vector2> PanelContainerOffsets(int width, int height);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    ~GameLauncher() override;

private:
    std::unique_ptr<GameApplication> root_;
};
