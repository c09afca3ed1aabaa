#include "app/GameLauncher.h"

#include "app/GameApplication.h"
#include "engine/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kWideInset = 88.0f;

}  // namespace

GameLauncher::~GameLauncher() = default;

std::pair<engine::Vector2, engine::Vector2> GameLauncher::PanelContainerOffsets(int width, int height)
{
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

    root_ = std::make_unique<GameApplication>(container);
    game = root_.get();
    // The main-camera follower gets the root here, and the start-up routine runs as a task
    // on this component, once those exist.
}

void GameLauncher::Update()
{
    if (game) {
        game->Update();
    }
}

void GameLauncher::OnDestroy()
{
    if (game) {
        game->Destory();
    }
}
