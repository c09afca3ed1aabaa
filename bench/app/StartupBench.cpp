// Start-up to logged in: the shipped start scene built through the program's composition,
// against the emulator's game logic over the real network stack, the frame loop unpaced: the wall time and the frames it takes, the longest frame, and the
// longest time from the server starting to write a message to the client reading its last
// byte (a stall of the connection, such as small writes held back for an acknowledgement,
// shows there), and the CPU time of the longest frame while the connection is up.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameApplication.h"
#include "app/GameLauncher.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "main/GameComposition.h"
#include "engine/Clock.h"
#include "engine/assets/AssetSystem.h"
#include "engine/http/HttpClient.h"
#include "engine/net/WebSocket.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "tests/login/LoginSupport.h"
#include "tools/emulator/game/GameLogic.h"

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Where each message of the one connection starts and ends in the stream of payload bytes,
// as the server writes them and as the client reads them.
class StreamTimes {
public:
    // On the emulator's thread.
    void Written(size_t bytes)
    {
        std::lock_guard lock(mu_);
        writtenEnd_ += bytes;
        writes_.push_back({writtenEnd_, std::chrono::steady_clock::now()});
    }
    // On the main thread.
    void Read(size_t bytes)
    {
        std::lock_guard lock(mu_);
        readEnd_ += bytes;
        reads_.push_back({readEnd_, std::chrono::steady_clock::now()});
    }
    void Connected() { ++connections_; }
    bool AnyWritten() const
    {
        std::lock_guard lock(mu_);
        return !writes_.empty();
    }
    int Connections() const { return connections_; }

    // The longest wait of a message between its write and the read that completed it, and
    // how many messages were matched.
    std::pair<double, size_t> LongestWaitMs() const
    {
        std::lock_guard lock(mu_);
        double longest = 0;
        size_t matched = 0;
        size_t r = 0;
        for (const auto& write : writes_) {
            while (r < reads_.size() && reads_[r].end < write.end) {
                ++r;
            }
            if (r == reads_.size()) {
                break;
            }
            longest = std::max(longest, std::chrono::duration<double, std::milli>(reads_[r].at - write.at).count());
            ++matched;
        }
        return {longest, matched};
    }

private:
    struct Mark {
        size_t end;
        SteadyTime at;
    };
    mutable std::mutex mu_;
    size_t writtenEnd_ = 0;
    size_t readEnd_ = 0;
    std::vector<Mark> writes_;
    std::vector<Mark> reads_;
    int connections_ = 0;
};

// A receive of the real socket that notes its bytes when the client first sees it done.
class TimedReceive final : public engine::WebSocketReceiveOperation {
public:
    TimedReceive(std::shared_ptr<engine::WebSocketReceiveOperation> inner, StreamTimes& times)
        : engine::WebSocketReceiveOperation(0), inner_(std::move(inner)), times_(times)
    {
    }
    bool IsDone() const override
    {
        if (!settled_ && inner_->IsDone()) {
            settled_ = true;
            const_cast<TimedReceive*>(this)->Settle();
        }
        return settled_;
    }

private:
    void Settle()
    {
        buffer = inner_->buffer;
        Count = inner_->Count;
        MessageType = inner_->MessageType;
        EndOfMessage = inner_->EndOfMessage;
        if (!inner_->IsFaulted() && MessageType == engine::WebSocketMessageType::Binary) {
            times_.Read(Count);
        }
        Complete(inner_->Exception());
    }
    std::shared_ptr<engine::WebSocketReceiveOperation> inner_;
    StreamTimes& times_;
    mutable bool settled_ = false;
};

class TimedSocket final : public engine::IWebSocket {
public:
    explicit TimedSocket(StreamTimes& times) : inner_(engine::CreateBeastWebSocket()), times_(times) {}
    void SetRequestHeader(const std::string& name, const std::string& value) override
    {
        inner_->SetRequestHeader(name, value);
    }
    std::shared_ptr<engine::NetOperation> ConnectAsync(const std::string& url) override
    {
        times_.Connected();
        return inner_->ConnectAsync(url);
    }
    std::shared_ptr<engine::WebSocketReceiveOperation> ReceiveAsync(size_t capacity) override
    {
        return std::make_shared<TimedReceive>(inner_->ReceiveAsync(capacity), times_);
    }
    std::shared_ptr<engine::NetOperation> SendAsync(std::vector<uint8_t> data, engine::WebSocketMessageType type,
                                                    bool endOfMessage) override
    {
        return inner_->SendAsync(std::move(data), type, endOfMessage);
    }
    std::shared_ptr<engine::NetOperation> CloseAsync(uint16_t status, const std::string& reason) override
    {
        return inner_->CloseAsync(status, reason);
    }
    engine::WebSocketState State() const override { return inner_->State(); }

private:
    std::unique_ptr<engine::IWebSocket> inner_;
    StreamTimes& times_;
};

// The CPU time this thread has used, in ms: a frame that took long on the wall clock but
// little CPU was waiting for a CPU, not working.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::filesystem::path SourceDir()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_DEFAULT_SOURCE_DIR);
}

void BM_StartupToLoggedIn(benchmark::State& state)
{
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::Application::SetDebugBuild(true);
    engine::AssetSystem::Instance().SetContentRoot(SourceDir() / "assets");
    emulator::GameLogicOptions options;
    options.rules = emulator::GameRules::FromConfigFile(SourceDir() / "assets" / "Conf" / "data.json");
    double wallMs = 0;
    double frames = 0;
    double longestFrameMs = 0;
    double longestOnlineCpuMs = 0;
    double longestWaitMs = 0;
    double messages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        login_test::TempDataFolder data;  // a first start: a new device account each round
        engine::TestDriver driver;
        driver.GetWorld().SetClock(engine::Clock::System());
        StreamTimes times;
        engine::SetWebSocketFactory([&times] { return std::make_unique<TimedSocket>(times); });
        emulator::EmulatorOptions serverOptions;
        serverOptions.onMessageWrite = [&times](size_t bytes) { times.Written(bytes); };
        emulator::GameServerEmulator server(serverOptions);
        emulator::GameLogic logic(server, options);
        server.Start();
        GameApplication::ServerHosts hosts;
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        GameLauncher::SetServerHosts(hosts);
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        std::string error;
        GameLauncher* launcher = GameComposition::LoadStartScene(error);
        if (!launcher) {
            state.SkipWithError(error.c_str());
            break;
        }
        GameApplication* game = launcher->game;
        int64_t stepped = 0;
        double longest = 0;
        while (launcher->Startup().IsRunning()) {
            const auto frameBegin = std::chrono::steady_clock::now();
            const double cpuBegin = ThreadCpuMs();
            const bool online = times.AnyWritten();
            engine::HttpClient::Instance().Poll(1);
            driver.Step(engine::TestDriver::kDefaultDelta, false);
            ++stepped;
            if (online) {
                longestOnlineCpuMs = std::max(longestOnlineCpuMs, ThreadCpuMs() - cpuBegin);
            }
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameBegin).count());
            if (std::chrono::steady_clock::now() - begin > std::chrono::seconds(20)) {
                state.SkipWithError("no login within 20 s");
                break;
            }
        }
        wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        frames = static_cast<double>(stepped);
        longestFrameMs = longest;

        state.PauseTiming();
        if (!game->Started()) {
            state.SkipWithError("the start-up did not finish");
        }
        engine::DestroyImmediate(launcher->GetGameObject()->GetTransform()->Root()->GetGameObject());
        GameLauncher::SetServerHosts(std::nullopt);
        server.Stop();
        engine::SetWebSocketFactory({});
        if (times.Connections() != 1) {
            state.SkipWithError("the login took more than one connection");
        }
        const auto [wait, matched] = times.LongestWaitMs();
        longestWaitMs = std::max(longestWaitMs, wait);
        messages = static_cast<double>(matched);
        state.ResumeTiming();
    }
    engine::AssetSystem::Instance().Reset();
    state.counters["wall_ms"] = wallMs;
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longestFrameMs;
    // Over every round; the login should show no wait over 2 ms.
    state.counters["longest_write_to_read_ms"] = longestWaitMs;
    state.counters["messages"] = messages;
    // The CPU time of the longest frame once the server has written to the client, over every
    // round: a wait longer than this was the thread waiting for a CPU of a busy machine.
    state.counters["longest_online_frame_cpu_ms"] = longestOnlineCpuMs;
}
BENCHMARK(BM_StartupToLoggedIn)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
