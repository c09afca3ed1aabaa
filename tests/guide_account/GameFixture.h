#pragma once

// The shipped game at its main menu, against the emulator's game logic (in test mode unless
// a test says otherwise) over the real network stack, so screens are driven as a player
// drives them. The host application is a scripted one that answers on its own thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "app/HostBridgeVariant.h"
#include "app/NativeUtilsSDK.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/host/HostApplication.h"
#include "engine/host/ScriptedHost.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/Text.h"
#include "tests/support/ShippedGameFixture.h"
#include "ui/screens/UITipsController.h"

namespace guide_account_test {

inline std::filesystem::path SourceDir() { return SourceTree(); }

struct TaskHost : engine::Component {};

class GameFixture : public ShippedGameFixture {
protected:
    explicit GameFixture(bool testMode = true) : ShippedGameFixture(Options{.testMode = testMode})
    {
        SetHostBridgeVariant(HostBridgeVariant::Android);
        NativeUtilsSDK::Api::Reset();
        host = std::make_shared<engine::host::ScriptedHost>();
        host->SetChannel("official");
        engine::host::HostApplication::Install(host, host, host);
        tasks = engine::GameObject::Create("Tasks")->AddComponent<TaskHost>();
    }
    ~GameFixture() override
    {
        StopGame();
        engine::host::HostApplication::Uninstall();
        NativeUtilsSDK::Api::Reset();
        SetHostBridgeVariant(std::nullopt);
    }

    // A fresh start scene, logged in and at the main menu.
    void StartGame()
    {
        StopGame();
        StartAtMainMenu();
    }
    void StopGame()
    {
        // The tip log is per game: a toast of a stopped game never counts for the next one.
        tipLog.clear();
        tipsSeen = 0;
        firstTip.clear();
        CloseGame();
    }

    // Steps frames until done holds.
    bool Until(const std::function<bool()>& done, double seconds = 20.0)
    {
        return StepUntil([&] {
            WatchTips();
            return done();
        }, seconds);
    }
    void Frame()
    {
        ShippedGameFixture::Frame();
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
    // Lets the server's answers to what was just sent arrive.
    void Settle(double seconds = 0.3)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        Until([&] { return std::chrono::steady_clock::now() >= until; }, seconds + 1);
    }
    bool Run(engine::Task task, double seconds = 20.0)
    {
        auto c = tasks->StartCoroutine(std::move(task));
        return Until([&] { return !c.IsRunning(); }, seconds);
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
    std::shared_ptr<engine::host::ScriptedHost> host;
    TaskHost* tasks = nullptr;
};

}  // namespace guide_account_test
