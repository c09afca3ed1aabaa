#pragma once

// The game logged in against the in-process emulator over the real network stack, with the
// panel manager holding the car screens' templates: the car screens and the car pictures
// are tested as a player meets them.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AssetsManager.h"
#include "main/GameComposition.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "cars/RegisterCarsTypes.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Template.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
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

namespace cars_test {

inline std::filesystem::path SourceDir()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_TEST_SOURCE_DIR);
}

inline std::string Str(const std::string& key) { return StringConfDataProvider::GetInstance().GetValue(key); }

inline bool Shown(const engine::GameObject* go) { return go && go->ActiveSelf(); }
template <typename C>
    requires std::is_base_of_v<engine::Component, C>
bool Shown(const C* c)
{
    return c && c->GetGameObject()->ActiveSelf();
}

class CarGameFixture : public ::testing::Test {
protected:
    static constexpr const char* CarPanels[] = {"IUICarAtlas", "IUICarShop", "IUICarInfo",
                                                "IUICarBuyPower", "IUIShowCar", "IUIRank"};

    CarGameFixture()
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::Application::SetDebugBuild(true);
        driver.GetWorld().SetClock(engine::Clock::System());
        engine::Screen::SetResolution(2208, 1242);
        GameComposition::Register();
        engine::AssetSystem::Instance().SetContentRoot(SourceDir() / "assets");
        emulator::GameLogicOptions options;
        options.testMode = true;
        options.rules = emulator::GameRules::FromConfigFile(SourceDir() / "assets" / "Conf" / "data.json");
        logic = std::make_unique<emulator::GameLogic>(server, options);
        server.Start();

        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* container = engine::GameObject::Create("PanelContainer", canvas->GetTransform())
                              ->AddComponent<engine::RectTransform>();
        container->SetSizeDelta({2208, 1242});
        GameApplication::ServerHosts hosts;
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        game = std::make_unique<GameApplication>(container, hosts);
        gui = std::make_unique<GUIManager>(game.get(), container);
        awards = std::make_unique<AwardManager>(game.get());
        for (const char* name : CarPanels) {
            std::ifstream in(SourceDir() / "assets" / "Panels" / (std::string(name) + ".json"));
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                gui->RegisterTemplate(name, engine::Template::Read(name, text.str(), name));
            }
        }
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        auto start = host->StartCoroutine(game->Start());
        started = StepUntil([&] { return !start.IsRunning(); }) && game->Started();
        tipsSink = ClientTools::ShowTipsSink;
        ClientTools::ShowTipsSink = [this](const std::string& key) {
            tips.push_back(key);
            if (tipsSink) {
                tipsSink(key);
            }
        };
        events = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) {
            eventKinds.push_back(kind);
            eventPayloads.push_back(payload);
        });
    }
    ~CarGameFixture() override
    {
        EventManager::GetInstance().RemoveChangeFunc(events);
        ClientTools::ShowTipsSink = nullptr;
        awards.reset();
        gui.reset();
        game.reset();
        server.Stop();
        engine::AssetSystem::Instance().Reset();
        engine::Application::SetInternetReachability(std::nullopt);
        engine::Application::SetDebugBuild(false);
    }

    struct Host : engine::Component {};

    // Steps frames until done() holds; the deadline is wall time only to end a broken wait.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20.0)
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
    void Frame(float delta = engine::TestDriver::kDefaultDelta)
    {
        engine::HttpClient::Instance().Poll(1);
        driver.Step(delta, false);
        if (game) {
            game->Update();
        }
    }
    // Game time: frames of 1/60 s.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    template <typename T>
    bool Settled(const Orvan::Promise<T>& p)
    {
        return StepUntil([&] { return !p.IsPending(); });
    }

    // Loads a template into the game's asset cache, as a screen's earlier load would.
    bool Cache(const std::string& key)
    {
        auto load = game->assetsManager->LoadAsset<engine::Template>(key);
        return StepUntil([&] { return game->assetsManager->IsAssetLoaded(key); });
    }

    std::shared_ptr<GDPlayer> Player() const { return game->gameData->Player(); }
    const std::string& Address() const { return game->gameData->PlayerAddress; }

    engine::TestDriver driver;
    engine::testing::UiDriver ui{driver};
    TempDataFolder data;
    emulator::GameServerEmulator server;
    std::unique_ptr<emulator::GameLogic> logic;
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<GameApplication> game;
    std::unique_ptr<GUIManager> gui;
    std::unique_ptr<AwardManager> awards;
    Host* host = nullptr;
    bool started = false;
    std::vector<std::string> tips;
    std::function<void(const std::string&)> tipsSink;
    std::vector<IEventType> eventKinds;
    std::vector<std::any> eventPayloads;
    EventManager::Token events{};
};

}  // namespace cars_test
