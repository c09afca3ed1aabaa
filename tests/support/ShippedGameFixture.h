#pragma once

// The game as players run it, for the game tests: the content pack's start scene (its
// launcher, main camera and canvas) built through the program's own composition, logged in
// against the emulator's game logic over the real network stack. Frames are stepped on the
// machine's clock, as the server answers in real time. The fixtures of the folders derive
// from this and add what their tests look at.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameApplication.h"
#include "app/GameLauncher.h"
#include "app/PlayerPrefsManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/assets/AssetSystem.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/testing/UiDriver.h"
#include "main/GameComposition.h"
#include "net/OrvanManager.h"
#include "net/Transport.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDataFolder.h"
#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/GameLogic.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/GameUiLayer.h"
#include "ui/framework/UIName.h"
#include "ui/screens/UILoadingController.h"

class ShippedGameFixture : public ::testing::Test {
protected:
    struct Options {
        // The emulator's test mode (its shortcuts for test builds).
        bool testMode = false;
    };

    ShippedGameFixture() : ShippedGameFixture(Options{}) {}
    explicit ShippedGameFixture(Options options)
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        // The emulator is the development server, which only a debug build talks to.
        engine::Application::SetDebugBuild(true);
        driver.GetWorld().SetClock(engine::Clock::System());
        engine::Screen::SetResolution(2208, 1242);
        engine::AssetSystem::Instance().SetContentRoot(ContentPack());
        GameComposition::Register();
        emulator::GameLogicOptions logicOptions;
        logicOptions.testMode = options.testMode;
        logicOptions.rules = emulator::GameRules::FromConfigFile(ContentPack() / "Conf" / "data.json");
        logic = std::make_unique<emulator::GameLogic>(server, logicOptions);
        server.Start();
        GameApplication::ServerHosts hosts;
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        GameLauncher::SetServerHosts(hosts);
    }
    ~ShippedGameFixture() override
    {
        CloseGame();
        server.Stop();
        GameLauncher::SetServerHosts(std::nullopt);
        engine::AssetSystem::Instance().Reset();
        engine::Application::SetInternetReachability(std::nullopt);
        engine::Application::SetDebugBuild(false);
    }

    // A player who has read the agreement and passed the real-name check on this device: the
    // loading screen's entry chain takes them straight to the main menu.
    static void RememberVerifiedPlayer()
    {
        PlayerPrefsManager::GetInstance().OnSaveShowUIXiuYiSucc();
        PlayerPrefsManager::GetInstance().OnSavePlayerNameIdCardSucc();
    }

    // Builds the start scene; its launcher makes the root, the panel manager and the award
    // display and starts the start-up routine. Fails the test when the scene does not build.
    void LoadGame()
    {
        CloseGame();
        std::string error;
        launcher = GameComposition::LoadStartScene(error);
        ASSERT_NE(launcher, nullptr) << error;
        scene = launcher->GetGameObject()->GetTransform()->Root()->GetGameObject();
        game = launcher->game;
        engine::Transform* canvasAt = scene->GetTransform()->Find("Canvas");
        canvas = canvasAt ? canvasAt->GetGameObject() : nullptr;
        engine::Transform* containerAt = canvasAt ? canvasAt->Find("PanelContainer") : nullptr;
        container = containerAt ? dynamic_cast<engine::RectTransform*>(containerAt) : nullptr;
        ASSERT_NE(container, nullptr) << "the start scene has no Canvas/PanelContainer";
        auto* layer = dynamic_cast<GameUiLayer*>(launcher->Ui());
        ASSERT_NE(layer, nullptr) << "the start scene's launcher built no ui layer";
        gui = layer->Gui();
        awards = layer->Awards();
    }
    // Whether the start-up routine has run through and the player is logged in.
    bool LoggedIn() const { return launcher && !launcher->Startup().IsRunning() && game->Started(); }
    // The start scene, logged in: as LoadGame, then frames until the start-up is through.
    void StartGame()
    {
        LoadGame();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil([this] { return LoggedIn(); }, 30.0)) << "start-up did not log in";
    }
    // As StartGame, then frames until the loading screen has gone and the main menu is open,
    // where every launch leaves a player.
    void StartAtMainMenu()
    {
        RememberVerifiedPlayer();
        StartGame();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil([this] { return !UILoadingController::instance && IsOpen(UIName::IUIMain); }, 30.0))
            << "the loading screen did not lead to the main menu";
        // What the menu sent as it opened (a tutorial mark, say) is answered before a test
        // edits the player on the server, so no late answer undoes the edit.
        ASSERT_TRUE(StepUntil([this] { return RequestsInFlight() == 0; }, 30.0)) << "the main menu's requests were not answered";
    }
    // Requests sent on the session and not answered yet.
    size_t RequestsInFlight() const
    {
        const Orvan::Transport* transport = game && game->orvanManager ? game->orvanManager->CurrentTransport() : nullptr;
        return transport ? transport->PendingCount() : 0;
    }
    // Destroys the start scene and everything its launcher built.
    void CloseGame()
    {
        if (scene) {
            engine::DestroyImmediate(scene);
        }
        scene = nullptr;
        canvas = nullptr;
        container = nullptr;
        launcher = nullptr;
        game = nullptr;
        gui = nullptr;
        awards = nullptr;
    }

    // One frame: the network's answers, then the world (the launcher steps the root).
    void Frame(float delta = engine::TestDriver::kDefaultDelta)
    {
        engine::HttpClient::Instance().Poll(1);
        driver.Step(delta, false);
    }
    // Frames until done() holds; the deadline is the machine's time, only to end a broken wait.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20.0,
                   float delta = engine::TestDriver::kDefaultDelta)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            Frame(delta);
        }
        return true;
    }
    // Lets the server's answers to what was just sent arrive.
    void Settle(double seconds = 0.3, float delta = engine::TestDriver::kDefaultDelta)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            Frame(delta);
        }
    }

    bool IsOpen(const std::string& name) const
    {
        IPanel* p = gui ? gui->GetPanel(name) : nullptr;
        return p && p->gameObject()->ActiveInHierarchy();
    }

    TempDataFolder data;
    engine::TestDriver driver;
    engine::testing::UiDriver ui{driver};
    emulator::GameServerEmulator server;
    std::unique_ptr<emulator::GameLogic> logic;
    engine::GameObject* scene = nullptr;
    engine::GameObject* canvas = nullptr;         // the start scene's canvas
    engine::RectTransform* container = nullptr;   // its panel container
    GameLauncher* launcher = nullptr;
    GameApplication* game = nullptr;
    GUIManager* gui = nullptr;
    AwardManager* awards = nullptr;
};
