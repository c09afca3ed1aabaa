/*
 * Brings the game up from a scene component and passes the engine's callbacks on to it. Awake fits
 * the panel container to the screen, shows the loading object, builds the application, lets the ui
 * factory attach to it and starts its startup coroutine. The factory and server hosts live in
 * static storage outside any instance and are read only in Awake, so they must be set before it
 * runs.
 */
#include "app/GameLauncher.h"

#include "engine/Transform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kWideInset = 88.0f;

GameLauncher::UiFactory& Factory()
{
    static GameLauncher::UiFactory factory;
    return factory;
}

std::optional<GameApplication::ServerHosts>& Hosts()
{
    static std::optional<GameApplication::ServerHosts> hosts;
    return hosts;
}

}  // namespace

// The ui layer goes first: it holds the root's pointers and leaves them as it goes.
GameLauncher::~GameLauncher()
{
    // The coroutine runs on the application that root_ owns, so it is stopped while that object
    // still exists.
    startup_.Stop();
    ui_.reset();
}

void GameLauncher::SetUiFactory(UiFactory factory) { Factory() = std::move(factory); }

void GameLauncher::SetServerHosts(std::optional<GameApplication::ServerHosts> hosts) { Hosts() = std::move(hosts); }

void GameLauncher::RegisterType()
{
    engine::ComponentRegistry::Instance()
        .Register<GameLauncher>("GameLauncher")
        .Field("MainCamera", &GameLauncher::MainCamera)
        .Field("MainCanvas", &GameLauncher::MainCanvas)
        .Field("LoadingTrans", &GameLauncher::LoadingTrans);
}

std::pair<engine::Vector2, engine::Vector2> GameLauncher::PanelContainerOffsets(int width, int height)
{
    // The casts matter: 2340 x 1080 gives about 2.17 and gets the inset, while integer division
    // would give 2 and miss it. A ratio of exactly 2 gets none.
    float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio > 2.0f) {
        return {engine::Vector2(kWideInset, 0.0f), engine::Vector2(-kWideInset, 0.0f)};
    }
    return {engine::Vector2(0.0f), engine::Vector2(0.0f)};
}

void GameLauncher::Awake()
{
    engine::Application::SetKeepScreenOn(true);

    engine::RectTransform* container = nullptr;
    if (engine::GameObject* canvas = MainCanvas.Get()) {
        if (engine::Transform* t = canvas->GetTransform()->Find("PanelContainer")) {
            container = dynamic_cast<engine::RectTransform*>(t);
        }
    }
    if (container) {
        auto [lowerLeft, upperRight] = PanelContainerOffsets(engine::Screen::width(), engine::Screen::height());
        container->SetOffsetMin(lowerLeft);
        container->SetOffsetMax(upperRight);
    }

    if (engine::GameObject* loading = LoadingTrans.Get()) {
        loading->SetActive(true);
    }

    // The container is still null here if the canvas, its child or the expected transform type was
    // not found.
    root_ = Hosts() ? std::make_unique<GameApplication>(container, *Hosts()) : std::make_unique<GameApplication>(container);
    game = root_.get();
    // The camera's follower, the panel manager and the award display belong to the ui
    // layer, which takes them from here.
    if (Factory()) {
        ui_ = Factory()(*game, *this);
    }
    startup_ = StartCoroutine(game->Start());
}

void GameLauncher::Update()
{
    // Null until Awake has built the application.
    if (game) {
        game->Update();
    }
}

void GameLauncher::OnDestroy()
{
    if (game) {
        // Ends the game's work only; the object itself stays until the destructor has dropped the
        // ui layer.
        game->Destory();
    }
}
