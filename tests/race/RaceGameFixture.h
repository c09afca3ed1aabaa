#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AssetsManager.h"
#include "main/GameComposition.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/entities/GDPlayer.h"
#include "engine/Clock.h"
#include "engine/TestDriver.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "race/RaceModel.h"
#include "race/RegisterRaceTypes.h"
#include "tests/login/LoginSupport.h"
#include "tests/race/RaceTestSupport.h"
#include "tools/emulator/game/GameLogic.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/framework/UIName.h"

namespace race_test {

// The game logged in against the in-process emulator, with the panel manager holding every
// panel template, so race requests, answers, tips and result screens are real.
class RaceGameFixture : public ::testing::Test {
protected:
    RaceGameFixture()
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        // The emulator is the development server, which only a debug build talks to.
        engine::Application::SetDebugBuild(true);
        driver.GetWorld().SetClock(engine::Clock::System());
        engine::Screen::SetResolution(2208, 1242);
        GameComposition::Register();
        engine::AssetSystem::Instance().SetContentRoot(SourceDir() / "assets");
        emulator::GameLogicOptions options;
        options.rules = emulator::GameRules::FromConfigFile(SourceDir() / "assets" / "Conf" / "data.json");
        logic = std::make_unique<emulator::GameLogic>(server, options);
        server.Start();
        host = engine::GameObject::Create("Host")->AddComponent<login_test::Host>();

        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* container = engine::GameObject::Create("PanelContainer", canvas->GetTransform())->AddComponent<engine::RectTransform>();
        container->SetSizeDelta({2208, 1242});
        GameApplication::ServerHosts hosts;
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        game = std::make_unique<GameApplication>(container, hosts);
        gui = std::make_unique<GUIManager>(game.get(), container);
        for (const auto& name : UIName::All) {
            std::ifstream in(SourceDir() / "assets" / "Panels" / (std::string(name) + ".json"));
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                // A template naming assets (animations, say) loads through the asset system, as in the game.
                auto t = engine::Template::Read(std::string(name), text.str(), std::string(name));
                if (t->AssetKeys().empty()) {
                    gui->RegisterTemplate(std::string(name), t);
                }
            }
        }
        events = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) {
            eventKinds.push_back(kind);
        });
    }
    ~RaceGameFixture() override
    {
        EventManager::GetInstance().RemoveChangeFunc(events);
        gui.reset();
        game.reset();
        server.Stop();
        engine::AssetSystem::Instance().Reset();
        engine::Application::SetInternetReachability(std::nullopt);
        engine::Application::SetDebugBuild(false);
    }

    void SetUp() override
    {
        ASSERT_TRUE(RunUntil([this] { return started; }, StartGame()));
        ASSERT_TRUE(game->gameData->IsLoggedIn());
    }

    engine::Task StartGame()
    {
        co_await game->Start();
        started = true;
    }

    // Steps frames on the real clock until done() holds (or the seconds pass).
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0)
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
    bool RunUntil(const std::function<bool()>& done, engine::Task task)
    {
        host->StartCoroutine(std::move(task));
        return StepUntil(done, 30.0);
    }
    void Frame()
    {
        engine::HttpClient::Instance().Poll(1);
        driver.Step(0.02f, false);
        game->Update();
    }
    // Lets the emulator answer what is in flight.
    void Settle(double seconds = 0.3)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            Frame();
        }
    }

    std::shared_ptr<GDPlayer> Player() const { return game->gameData->Player(); }
    RootModel& Root() const { return *game->gameData->Root; }
    std::string PlayerRoute(const char* op) const { return game->gameData->PlayerAddress + "." + op; }

    std::vector<std::string> RaceOps() const
    {
        std::vector<std::string> ops;
        for (const auto& r : logic->RaceRequests()) {
            ops.push_back(r.operation);
        }
        return ops;
    }
    int Count(IEventType kind) const
    {
        int n = 0;
        for (auto k : eventKinds) {
            n += k == kind;
        }
        return n;
    }

    template <typename T>
    std::shared_ptr<T> Cached(const std::string& key) const
    {
        return game->assetsManager->GetLoadedAsset<T>(key);
    }
    engine::GameObject* Place(const std::string& key)
    {
        auto load = game->assetsManager->LoadAsset<engine::Template>(key);
        StepUntil([&] { return load->IsDone(); });
        return load->Result() ? engine::Instantiate(*load->Result()) : nullptr;
    }

    login_test::TempDataFolder data;
    engine::TestDriver driver;
    emulator::GameServerEmulator server;
    std::unique_ptr<emulator::GameLogic> logic;
    std::unique_ptr<GameApplication> game;
    std::unique_ptr<GUIManager> gui;
    login_test::Host* host = nullptr;
    bool started = false;
    std::vector<IEventType> eventKinds;
    EventManager::Token events{};
};

}  // namespace race_test
