#pragma once

// The whole game against the emulator's game logic in test mode, over the real network
// stack, with the canvas and the panel manager, so screens are driven as a player drives
// them. The host application is a scripted one that answers on its own thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "main/GameComposition.h"
#include "app/GameData.h"
#include "app/HostBridgeVariant.h"
#include "app/NativeUtilsSDK.h"
#include "data/entities/GDPlayer.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/AssetSystem.h"
#include "engine/host/HostApplication.h"
#include "engine/host/ScriptedHost.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/testing/UiDriver.h"
#include "tests/support/TempDataFolder.h"
#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/GameLogic.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"
#include "cars/RegisterCarsTypes.h"
#include "ui/screens/UITipsController.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/ui/Text.h"

namespace guide_account_test {

inline std::filesystem::path SourceDir()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_TEST_SOURCE_DIR);
}

struct TaskHost : engine::Component {};

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(bool testMode = true)
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::Application::SetDebugBuild(true);
        driver.GetWorld().SetClock(engine::Clock::System());
        engine::AssetSystem::Instance().SetContentRoot(SourceDir() / "assets");
        engine::Screen::SetResolution(2208, 1242);
        GameComposition::Register();
        SetHostBridgeVariant(HostBridgeVariant::Android);
        NativeUtilsSDK::Api::Reset();
        host = std::make_shared<engine::host::ScriptedHost>();
        host->SetChannel("official");
        engine::host::HostApplication::Install(host, host, host);

        emulator::GameLogicOptions options;
        options.testMode = testMode;
        options.rules = emulator::GameRules::FromConfigFile(SourceDir() / "assets" / "Conf" / "data.json");
        logic = std::make_unique<emulator::GameLogic>(server, options);
        server.Start();
        tasks = engine::GameObject::Create("Tasks")->AddComponent<TaskHost>();
    }
    ~GameFixture() override
    {
        StopGame();
        server.Stop();
        engine::host::HostApplication::Uninstall();
        NativeUtilsSDK::Api::Reset();
        SetHostBridgeVariant(std::nullopt);
        engine::AssetSystem::Instance().Reset();
        engine::Application::SetInternetReachability(std::nullopt);
        engine::Application::SetDebugBuild(false);
    }

    // A fresh canvas, root, panel manager and award display, started and logged in.
    void StartGame()
    {
        StopGame();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* containerObject = engine::GameObject::Create("PanelContainer", canvas->GetTransform());
        container = containerObject->AddComponent<engine::RectTransform>();
        container->SetSizeDelta({2208, 1242});
        GameApplication::ServerHosts hosts;
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        game = std::make_unique<GameApplication>(container, hosts);
        gui = std::make_unique<GUIManager>(game.get(), container);
        awards = std::make_unique<AwardManager>(game.get());
        ASSERT_TRUE(Run(game->Start()));
        ASSERT_TRUE(game->Started());
    }
    void StopGame()
    {
        // The tip log is per game: a toast of a stopped game never counts for the next one.
        tipLog.clear();
        tipsSeen = 0;
        firstTip.clear();
        awards.reset();
        gui.reset();
        game.reset();
        if (canvas) {
            engine::DestroyImmediate(canvas);
            canvas = nullptr;
        }
    }

    // Steps frames (the root's main-thread queue included) until done holds.
    bool Until(const std::function<bool()>& done, double seconds = 20.0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            Frame();
        }
        return true;
    }
    void Frame()
    {
        engine::HttpClient::Instance().Poll(1);
        driver.Step(engine::TestDriver::kDefaultDelta, false);
        if (game) {
            game->Update();
        }
        WatchTips();
    }
    // A click through the UI driver, with the toasts it queued recorded.
    bool Click(const std::string& path)
    {
        WatchTips();
        const bool hit = ui.Click(path);
        WatchTips();
        return hit;
    }
    bool Run(engine::Task task, double seconds = 20.0)
    {
        auto c = tasks->StartCoroutine(std::move(task));
        return Until([&] { return !c.IsRunning(); }, seconds);
    }
    // Lets the server's answers to what was just sent arrive.
    void Settle(double seconds = 0.3)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        Until([&] { return std::chrono::steady_clock::now() >= until; }, seconds + 1);
    }

    // Every toast queued since the game started, as shown (keys looked up). The queue is
    // read after each frame: it empties once its toasts have shown.
    void WatchTips()
    {
        IPanel* panel = gui ? gui->GetPanel("UITips") : nullptr;
        auto* tips = panel ? panel->gameObject()->GetComponent<UIInfoTips>() : nullptr;
        if (!tips) {
            return;
        }
        const auto& queued = tips->_TipStringList;
        if (queued.size() < tipsSeen || (!queued.empty() && tipsSeen > 0 && queued.size() == tipsSeen &&
                                         queued.front() != firstTip)) {
            tipsSeen = 0;
        }
        for (size_t i = tipsSeen; i < queued.size(); ++i) {
            tipLog.push_back(queued[i]);
        }
        tipsSeen = queued.size();
        firstTip = queued.empty() ? std::string() : queued.front();
    }
    const std::vector<std::string>& Tips() const { return tipLog; }
    static std::string Text(const std::string& key) { return StringConfDataProvider::GetInstance().GetValue(key); }
    int TipCount(const std::string& key) const
    {
        const auto tips = Tips();
        return static_cast<int>(std::count(tips.begin(), tips.end(), Text(key)));
    }

    std::shared_ptr<GDPlayer> Player() const { return game->gameData->Player(); }
    std::string Token() const { return engine::StoredSettings::Default().GetString(GameData::AccessTokenKey); }
    emulator::GameLogic::Player ServerPlayer() const { return logic->PlayerOf(Token()).value(); }

    std::vector<std::string> tipLog;
    size_t tipsSeen = 0;
    std::string firstTip;
    TempDataFolder data;
    engine::TestDriver driver;
    engine::testing::UiDriver ui{driver};
    std::shared_ptr<engine::host::ScriptedHost> host;
    emulator::GameServerEmulator server;
    std::unique_ptr<emulator::GameLogic> logic;
    TaskHost* tasks = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* container = nullptr;
    std::unique_ptr<GameApplication> game;
    std::unique_ptr<GUIManager> gui;
    std::unique_ptr<AwardManager> awards;
};

}  // namespace guide_account_test
