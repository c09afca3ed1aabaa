#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/GameApplication.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"

// Where the engine enters the game: the component on the scene object "Launcher". When
// it is created it keeps the screen on, insets the panel container on wide screens,
// shows the loading view, builds the application root, gives the main camera's follower
// the root, has the ui layer add the panel manager and the award display, and runs the
// start-up routine as a task on itself. Every frame it steps the root.
class GameLauncher : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> MainCamera;   // carries the main-camera follower
    engine::Ref<engine::GameObject> MainCanvas;   // its child "PanelContainer" holds the panels
    engine::Ref<engine::GameObject> LoadingTrans; // the loading view shown during start-up

    // The root this launcher created; it lives for the rest of the process.
    GameApplication* game = nullptr;

    // What the ui layer builds beside the root (the panel manager and the award display),
    // kept by the launcher for as long as the root lives. The ui layer installs the
    // factory, so this layer never names its types.
    class UiLayer {
    public:
        virtual ~UiLayer() = default;
    };
    using UiFactory = std::function<std::unique_ptr<UiLayer>(GameApplication& game, GameLauncher& launcher)>;
    static void SetUiFactory(UiFactory factory);

    // The servers the next root is made with; unset: the settings of the environment.
    static void SetServerHosts(std::optional<GameApplication::ServerHosts> hosts);

    // The type and its scene fields, for the start scene's template.
    static void RegisterType();

    // The panel container's lower-left and upper-right offsets for a screen: 88 pixels in
    // on both sides on screens wider than 2:1, none otherwise.
    static std::pair<engine::Vector2, engine::Vector2> PanelContainerOffsets(int width, int height);

    // The start-up routine's task on this component.
    const engine::Coroutine& Startup() const { return startup_; }
    UiLayer* Ui() const { return ui_.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    ~GameLauncher() override;

private:
    std::unique_ptr<GameApplication> root_;
    std::unique_ptr<UiLayer> ui_;
    engine::Coroutine startup_;
};
