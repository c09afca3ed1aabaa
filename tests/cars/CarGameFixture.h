#pragma once

// The shipped game at its main menu, logged in against the in-process emulator (in test
// mode) over the real network stack: the car screens and the car pictures are tested as a
// player meets them.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AssetsManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameData.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/assets/Template.h"
#include "tests/support/ShippedGameFixture.h"

namespace cars_test {

inline std::filesystem::path SourceDir() { return SourceTree(); }

inline std::string Str(const std::string& key) { return StringConfDataProvider::GetInstance().GetValue(key); }

inline bool Shown(const engine::GameObject* go) { return go && go->ActiveSelf(); }
template <typename C>
    requires std::is_base_of_v<engine::Component, C>
bool Shown(const C* c)
{
    return c && c->GetGameObject()->ActiveSelf();
}

class CarGameFixture : public ShippedGameFixture {
protected:
    CarGameFixture() : ShippedGameFixture(Options{.testMode = true})
    {
        StartAtMainMenu();
        started = !HasFatalFailure();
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

    bool started = false;
    std::vector<std::string> tips;
    std::function<void(const std::string&)> tipsSink;
    std::vector<IEventType> eventKinds;
    std::vector<std::any> eventPayloads;
    EventManager::Token events{};
};

}  // namespace cars_test
