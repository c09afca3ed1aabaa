#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameData.h"
#include "engine/GameObject.h"
#include "engine/assets/Template.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "tests/support/ShippedGameFixture.h"
#include "tools/emulator/game/VerificationService.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UIRealNameController.h"

namespace screens_test {

inline std::filesystem::path SourceDir() { return SourceTree(); }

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

// The whole game as carspot runs it: the content pack's start scene (the loading view, the
// panel container, the launcher with the root and its panel manager), the emulator and the
// fake verification service in-process.
class ScreensFixture : public ShippedGameFixture {
protected:
    ScreensFixture()
    {
        verification.Start();
        UIRealNameController::VerificationUrl() = verification.BaseUrl();
        engine::HttpClient::Instance().SetCaFile(verification.CaFile());
    }
    ~ScreensFixture() override
    {
        CloseGame();
        verification.Stop();
        engine::HttpClient::Instance().SetCaFile("");
        engine::Application::Reset();
    }

    // Builds the start scene and runs start-up until the login is through.
    void Launch()
    {
        LoadGame();
        ASSERT_FALSE(HasFatalFailure());
        loading = UILoadingController::instance;
        ASSERT_NE(loading, nullptr) << "the start scene shows no loading view";
        ASSERT_TRUE(StepUntil([this] { return game->Started(); })) << "start-up did not finish";
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }
    bool Open(const std::string& name) const { return IsOpen(name); }
    std::string PanelPath(const std::string& name, const std::string& child) const
    {
        return "PanelContainer/Panel<" + name + ">/" + child;
    }
    std::string PlayerAddress() const { return game->gameData->PlayerAddress; }

    emulator::VerificationService verification;
    UILoadingController* loading = nullptr;
};

}  // namespace screens_test
