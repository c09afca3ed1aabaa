#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/BrasselSDK.h"
#include "app/GameApplication.h"
#include "app/HostBridgeVariant.h"
#include "app/NativeUtilsSDK.h"
#include "engine/host/HostApplication.h"
#include "engine/host/ScriptedHost.h"
#include "tests/app/TempDir.h"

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

    void Start(HostBridgeVariant variant)
    {
        SetHostBridgeVariant(variant);
        host = std::make_shared<engine::host::ScriptedHost>();
        engine::host::HostApplication::Install(host, host);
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

    void Restart(HostBridgeVariant variant)
    {
        host->WaitIdle();
        Stop();
        Start(variant);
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
