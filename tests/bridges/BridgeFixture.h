#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/BrasselSDK.h"
#include "app/GameApplication.h"
#include "app/HostBridgeVariant.h"
#include "app/NativeUtilsSDK.h"
#include "engine/host/HostApplication.h"
#include "engine/host/ScriptedHost.h"
#include "tests/support/TempDataFolder.h"

// A root with a scripted host installed, the bridges started afresh on the variant the
// test picks (Android unless it says otherwise).
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override { Start(HostBridgeVariant::Android); }

    void TearDown() override
    {
        host->WaitIdle();
        Stop();
    }

    // The root asks for the channel when it is made, so the host knows it by then.
    void Start(HostBridgeVariant variant, const std::string& channel = "taptap")
    {
        SetHostBridgeVariant(variant);
        host = std::make_shared<engine::host::ScriptedHost>();
        host->SetChannel(channel);
        engine::host::HostApplication::Install(host, host, host);
        game = std::make_unique<GameApplication>();
    }

    void Stop()
    {
        game.reset();
        BrasselSDK::Api::Reset();
        NativeUtilsSDK::Api::Reset();
        engine::host::HostApplication::Uninstall();
        SetHostBridgeVariant(std::nullopt);
        host.reset();
    }

    void Restart(HostBridgeVariant variant, const std::string& channel = "taptap")
    {
        host->WaitIdle();
        Stop();
        Start(variant, channel);
    }

    // Lets the host thread finish, then drains the main-thread queue as a frame does.
    void Settle()
    {
        host->WaitIdle();
        game->asyncScheduler->Update();
    }

    TempDataFolder dir;
    std::shared_ptr<engine::host::ScriptedHost> host;
    std::unique_ptr<GameApplication> game;
};
