/*
 * Lets race tests drive the whole game frame by frame and see what it did from outside. SetUp has
 * to reach a logged-in main menu before a test body runs, since the helpers reach the player and
 * the models through the game's data. StepUntil, Frame and Settle hide the base versions and pass
 * on the same frame length, so a test never mixes step sizes. Results are then read from two
 * records: the requests the emulator logged and the event kinds gathered since construction.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AssetsManager.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/entities/GDPlayer.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "race/RaceModel.h"
#include "tests/login/LoginSupport.h"
#include "tests/race/RaceTestSupport.h"
#include "tests/support/ShippedGameFixture.h"
#include "tools/emulator/game/GameLogic.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"

namespace race_test {

// The shipped game at its main menu, logged in against the in-process emulator: race
// requests, answers, tips and result screens are real. Frames are 1/50 s, the race step.
class RaceGameFixture : public ShippedGameFixture {
protected:
    static constexpr float kFrame = 0.02f;

    RaceGameFixture()
    {
        events = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) {
            eventKinds.push_back(kind);
        });
    }
    // The callback captures this and writes to eventKinds, so it is removed here, before the
    // members are destroyed.
    ~RaceGameFixture() override { EventManager::GetInstance().RemoveChangeFunc(events); }

    void SetUp() override
    {
        StartAtMainMenu();
        // A fatal assertion inside StartAtMainMenu leaves only that function, so the failure is
        // checked here before the game is used.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(game->gameData->IsLoggedIn());
    }

    // Steps frames on the real clock until done() holds (or the seconds pass).
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        return ShippedGameFixture::StepUntil(done, seconds, kFrame);
    }
    void Frame() { ShippedGameFixture::Frame(kFrame); }
    // Lets the emulator answer what is in flight.
    void Settle(double seconds = 0.3) { ShippedGameFixture::Settle(seconds, kFrame); }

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
    // Steps frames until the load is done or the default ten seconds pass. Gives null when there
    // is no template, so callers must check.
    engine::GameObject* Place(const std::string& key)
    {
        auto load = game->assetsManager->LoadAsset<engine::Template>(key);
        StepUntil([&] { return load->IsDone(); });
        return load->Result() ? engine::Instantiate(*load->Result()) : nullptr;
    }

    std::vector<IEventType> eventKinds;
    EventManager::Token events{};
};

}  // namespace race_test
