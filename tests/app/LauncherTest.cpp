/*
 * Follows the launcher from its layout arithmetic to a whole start scene. Waking the launcher
 * object creates the game, insets the panel container and shows the loading view; from then on
 * each world step drives one application update. One test assembles the needed objects by hand,
 * the other loads them from the content pack. Screen, platform and asset state is process-wide, so
 * both tests restore it at the end.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/MusicManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/Log.h"
#include "ui/framework/GameUiLayer.h"
#include "ui/framework/MainCameraController.h"

#include "app/GameApplication.h"
#include "app/GameLauncher.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TempDataFolder.h"

namespace {

TEST(GameLauncher, PanelInsetOnlyOnScreensWiderThanTwoToOne)
{
    struct Case {
        int width, height;
        float inset;
    } cases[] = {
        {2208, 1242, 0.0f},  // the design resolution
        {2000, 1000, 0.0f},  // exactly 2:1
        {2001, 1000, 88.0f},
        {2400, 1080, 88.0f},
        {1080, 2400, 0.0f},
    };
    for (const auto& c : cases) {
        // The ratio must keep its fraction: 2001 by 1000 is 2.001 and gets the inset, while
        // whole-number division would give 2 and miss it.
        auto [lowerLeft, upperRight] = GameLauncher::PanelContainerOffsets(c.width, c.height);
        EXPECT_EQ(lowerLeft, engine::Vector2(c.inset, 0.0f)) << c.width << "x" << c.height;
        // The upper right offset is negative so that the panel shrinks inwards by 88 on both
        // sides; heights are untouched.
        EXPECT_EQ(upperRight, engine::Vector2(-c.inset, 0.0f)) << c.width << "x" << c.height;
    }
}

TEST(GameLauncher, WakingBuildsTheRootAndStepsIt)
{
    TempDataFolder dir;
    engine::World world;
    // Objects are created without naming a world, so the current one has to be set first.
    world.MakeCurrent();
    // Set before the launcher wakes, since waking reads the resolution to choose the inset; 2400
    // by 1080 is about 2.22 to 1.
    engine::Screen::SetResolution(2400, 1080);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* container = engine::GameObject::Create("PanelContainer", canvas->GetTransform());
    auto* rect = container->AddComponent<engine::RectTransform>();
    engine::GameObject* loading = engine::GameObject::Create("Loading");
    loading->SetActive(false);

    engine::GameObject* launcherObject = engine::GameObject::Create("Launcher");
    launcherObject->SetActive(false);  // fields are set before it wakes, as the scene does
    auto* launcher = launcherObject->AddComponent<GameLauncher>();
    launcher->MainCanvas = canvas;
    launcher->LoadingTrans = loading;
    // Activation wakes the launcher, and everything checked next must be in place when this call
    // returns.
    launcherObject->SetActive(true);

    ASSERT_NE(launcher->game, nullptr);
    EXPECT_EQ(GameApplication::Instance(), launcher->game);
    EXPECT_EQ(launcher->game->PanelContainer(), rect);
    EXPECT_EQ(rect->OffsetMin(), engine::Vector2(88.0f, 0.0f));
    EXPECT_EQ(rect->OffsetMax(), engine::Vector2(-88.0f, 0.0f));
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_TRUE(engine::Application::KeepScreenOn());

    int ran = 0;
    launcher->game->asyncScheduler->QueueOnMainThread([&] { ++ran; });
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(ran, 1);
    // One world step made exactly one update, taking the countdown from 600 to 599.
    EXPECT_EQ(launcher->game->delayLog, 599);
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Application::Reset();
}

}  // namespace

namespace {

// The content pack's start scene: the launcher wakes last, finds its camera, canvas and
// loading view, and the ui layer adds the panel manager and the award display; the music
// manager is the one the camera's follower carries.
TEST(GameLauncher, TheStartSceneOfTheContentPackBuildsTheGame)
{
    TempDataFolder dir;
    engine::World world;
    world.MakeCurrent();
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    auto& assets = engine::AssetSystem::Instance();
    // The environment variable wins over the path compiled in, so the test can run against a
    // source tree that lies elsewhere.
    assets.SetContentRoot(std::filesystem::path(src ? src : CARSPOT_TEST_SOURCE_DIR) / "assets");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Has to precede Instantiate, because the launcher wakes there and needs the ui layer to fill
    // in the panel and award managers.
    GameUiLayer::Install();

    auto load = assets.LoadAsset("Assets/Scenes/Start.prefab", engine::AssetKind::Template);
    // Loading advances only through Update(). The bound turns a load that never finishes into a
    // failed assertion instead of a hang.
    for (int i = 0; i < 100 && !load->IsDone(); ++i) {
        assets.Update();
    }
    ASSERT_TRUE(load->Succeeded()) << engine::ExceptionMessage(load->Exception());
    // No world step follows, so all the wiring checked below happens while the scene is being
    // instantiated.
    engine::Instantiate(*std::dynamic_pointer_cast<engine::Template>(load->Result()));

    auto* launcher = engine::GameObject::Find("Launcher")->GetComponent<GameLauncher>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_NE(launcher->game, nullptr);
    GameApplication& game = *launcher->game;
    EXPECT_NE(game.PanelContainer(), nullptr);
    EXPECT_NE(game.guiManager, nullptr);
    EXPECT_NE(game.awardManager, nullptr);
    EXPECT_TRUE(launcher->LoadingTrans->ActiveSelf());
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<MainCameraController>(), nullptr);
    EXPECT_EQ(camera->GetComponent<MainCameraController>()->game, &game);
    EXPECT_EQ(MusicManager::GetInstance(), camera->GetComponent<MusicManager>());
    // GetInstance() was called just above and creates an object of this name when it finds no
    // manager, so a missed lookup would show up here.
    EXPECT_EQ(engine::GameObject::Find("MusicManager"), nullptr);  // no second one made
    EXPECT_TRUE(launcher->Startup().IsRunning());

    // The factory is static and would otherwise still apply to launchers woken by later tests.
    GameLauncher::SetUiFactory(nullptr);
    engine::Application::Reset();
    assets.Reset();
}

}  // namespace
