#pragma once

#include "race/RegisterRaceTypes.h"
#include "main/GameComposition.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Instantiate.h"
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
#include "tools/emulator/game/VerificationService.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UIRealNameController.h"

namespace screens_test {

inline std::filesystem::path SourceDir()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_TEST_SOURCE_DIR);
}

inline std::shared_ptr<engine::Template> ReadTemplate(const std::filesystem::path& file, const std::string& name)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Template::Read(name, text.str(), file.string());
}

// The start scene's loading view ("Canvas/Loading") as a template of its own, without its
// reference to the scene's camera (the loading screen then reaches the root directly).
inline std::shared_ptr<engine::Template> LoadingViewTemplate()
{
    std::ifstream in(SourceDir() / "assets" / "Scenes" / "Start.json", std::ios::binary);
    auto scene = nlohmann::json::parse(in);
    for (auto& child : scene["children"]) {
        if (child["name"] != "Canvas") continue;
        for (auto& view : child["children"]) {
            if (view["name"] != "Loading") continue;
            for (auto& c : view["components"]) {
                if (c["type"] == "UILoadingController") c["fields"].erase("Camera");
            }
            return engine::Template::Read("Loading", view.dump(), "Start.json Canvas/Loading");
        }
    }
    throw std::runtime_error("the start scene has no Canvas/Loading");
}

struct Host : engine::Component {};

// The whole game as the headless host runs it: the canvas with the loading view and the
// panel container, the root with its panel manager, the emulator and the fake verification
// service in-process. Frames are stepped on the system clock, as the servers answer in
// real time.
class ScreensFixture : public ::testing::Test {
protected:
    ScreensFixture()
    {
        engine::Screen::SetResolution(2208, 1242);
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::Application::SetDebugBuild(true);
        driver.GetWorld().SetClock(engine::Clock::System());
        engine::AssetSystem::Instance().SetContentRoot(SourceDir() / "assets");
        GameComposition::Register();
        emulator::GameLogicOptions options;
        options.rules = emulator::GameRules::FromConfigFile(SourceDir() / "assets" / "Conf" / "data.json");
        logic = std::make_unique<emulator::GameLogic>(server, options);
        server.Start();
        verification.Start();
        UIRealNameController::VerificationUrl() = verification.BaseUrl();
        engine::HttpClient::Instance().SetCaFile(verification.CaFile());
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    ~ScreensFixture() override
    {
        awards.reset();
        gui.reset();
        game.reset();
        server.Stop();
        verification.Stop();
        engine::HttpClient::Instance().SetCaFile("");
        engine::AssetSystem::Instance().Reset();
        engine::Application::SetInternetReachability(std::nullopt);
        engine::Application::SetDebugBuild(false);
        engine::Application::Reset();
    }

    // Builds the start scene and runs start-up until the login is through.
    void Launch()
    {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        loading = engine::Instantiate(*LoadingViewTemplate(), canvas->GetTransform())->GetComponent<UILoadingController>();
        container = engine::GameObject::Create("PanelContainer", canvas->GetTransform())->AddComponent<engine::RectTransform>();
        container->SetSizeDelta({2208, 1242});
        GameApplication::ServerHosts hosts;
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        game = std::make_unique<GameApplication>(container, hosts);
        gui = std::make_unique<GUIManager>(game.get(), container);
        awards = std::make_unique<AwardManager>(game.get());
        host->StartCoroutine(game->Start());
        ASSERT_TRUE(StepUntil([this] { return game->Started(); })) << "start-up did not finish";
    }

    // Frames until done() holds; false after the time-out of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20.0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            Step();
        }
        return true;
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine::HttpClient::Instance().Poll(1);
            driver.Step(engine::TestDriver::kDefaultDelta, false);
            if (game) {
                game->Update();
            }
        }
    }
    bool Open(const std::string& name) const
    {
        IPanel* p = gui ? gui->GetPanel(name) : nullptr;
        return p && p->gameObject()->ActiveInHierarchy();
    }
    std::string PanelPath(const std::string& name, const std::string& child) const
    {
        return "PanelContainer/Panel<" + name + ">/" + child;
    }
    std::string PlayerAddress() const { return game->gameData->PlayerAddress; }

    TempDataFolder data;
    engine::TestDriver driver;
    engine::testing::UiDriver ui{driver};
    emulator::GameServerEmulator server;
    std::unique_ptr<emulator::GameLogic> logic;
    emulator::VerificationService verification;
    Host* host = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* container = nullptr;
    UILoadingController* loading = nullptr;
    std::unique_ptr<GameApplication> game;
    std::unique_ptr<GUIManager> gui;
    std::unique_ptr<AwardManager> awards;
};

}  // namespace screens_test
