// Request round trips over loopback: the real client stack against the emulator, the
// frame loop stepping as fast as it can. Besides round trips per second it shows where a
// round trip's time goes: from the request to the server starting to write its answer, and
// from there to the client handing the answer over. A second benchmark sets the same round
// trips side by side with a bare TCP ping-pong of the same message sizes (a thread echoing
// over a loopback socket), in turns within one run, and reports the ratio of their rates.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <string_view>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "data/entities/EntityFactory.h"
#include "engine/Log.h"
#include "net/OrvanManager.h"
#include "tests/net/NetTestSupport.h"
#include "bench/MedianTime.h"
#include "tools/emulator/GameServerEmulator.h"

namespace {

// The client logs every request and answer; the lines are made as always, but only warnings
// and errors reach the terminal, so a benchmark times the network path, not the console.
struct QuietInfoLines {
    QuietInfoLines()
    {
        engine::SetLogSink([](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) {
                std::cerr << text << '\n';
            }
        });
    }
    ~QuietInfoLines() { engine::SetLogSink(nullptr); }
};

void RequestRoundTrip(benchmark::State& state)
{
    QuietInfoLines quiet;
    using Clock = std::chrono::steady_clock;
    std::atomic<int64_t> lastWrite{0};  // steady-clock nanoseconds of the server's last write
    emulator::EmulatorOptions options;
    options.onMessageWrite = [&lastWrite](size_t) {
        lastWrite.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    };
    // The argument: how long the server's thread looks for work before it sleeps (µs); a
    // server busy with a stream of requests does not go to sleep between them.
    options.pollBeforeSleep = std::chrono::microseconds(state.range(0));
    emulator::GameServerEmulator server(options);
    server.Routes([](emulator::RouteTable& routes) {
        routes.SetOperation("Echo", [](emulator::RequestContext& c) {
            return emulator::RouteReply::Ok({c.Body().begin(), c.Body().end()});
        });
    });
    server.Start();
    RealTimeWorld world;
    Orvan::OrvanManager manager(server.WebSocketUrl(), std::make_unique<EntityFactory>());
    manager.cookie = server.IssueCookie();
    auto started = world.Run(manager.Start());
    if (!world.StepUntil([&] { return !started.IsRunning(); })) {
        state.SkipWithError("no session");
        return;
    }
    const std::string route = std::string(Orvan::OrvanManager::GlobalEntityAddress) + ".Echo";
    const BytesRequest request(std::vector<uint8_t>(64, 7));
    int64_t frames = 0;
    double toServerWrite = 0;
    double serverWriteToAnswer = 0;
    for (auto _ : state) {
        bool answered = false;
        const int64_t asked = Clock::now().time_since_epoch().count();
        manager.Request<BytesResponse>(route, request).Then([&](const std::shared_ptr<BytesResponse>&) { answered = true; });
        while (!answered) {
            world.driver.Step(engine::TestDriver::kDefaultDelta, false);
            ++frames;
        }
        const int64_t done = Clock::now().time_since_epoch().count();
        const int64_t wrote = lastWrite.load(std::memory_order_relaxed);
        toServerWrite += static_cast<double>(wrote - asked);
        serverWriteToAnswer += static_cast<double>(done - wrote);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_round_trip"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    const double rounds = static_cast<double>(state.iterations());
    state.counters["to_server_write_us"] = toServerWrite / rounds / 1000;
    state.counters["server_write_to_answer_us"] = serverWriteToAnswer / rounds / 1000;
}
BENCHMARK(RequestRoundTrip)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A blocking TCP ping-pong over loopback: the client writes `ask` bytes, a thread reads them
// and writes `answer` bytes back. No framing, no session, no frame loop: what the socket
// path alone costs.
class PingPong {
public:
    PingPong(size_t ask, size_t answer) : ask_(ask, 1), answer_(answer, 2)
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            if (listener >= 0) {
                close(listener);
            }
            return;
        }
        client_ = socket(AF_INET, SOCK_STREAM, 0);
        if (client_ < 0 || connect(client_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(listener);
            return;
        }
        const int server = accept(listener, nullptr, nullptr);
        close(listener);
        if (server < 0) {
            return;
        }
        const int one = 1;
        setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        echo_ = std::thread([this, server] {
            std::vector<uint8_t> in(ask_.size());
            while (ReadAll(server, in) && WriteAll(server, answer_)) {
            }
            close(server);
        });
        ok_ = true;
    }
    ~PingPong()
    {
        if (client_ >= 0) {
            shutdown(client_, SHUT_RDWR);
            close(client_);
        }
        if (echo_.joinable()) {
            echo_.join();
        }
    }
    bool Ok() const { return ok_; }
    bool RoundTrip()
    {
        std::vector<uint8_t>& in = reply_;
        in.resize(answer_.size());
        return WriteAll(client_, ask_) && ReadAll(client_, in);
    }

private:
    static bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
    {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }
    static bool ReadAll(int fd, std::vector<uint8_t>& bytes)
    {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n = recv(fd, bytes.data() + done, bytes.size() - done, 0);
            if (n <= 0) {
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }

    std::vector<uint8_t> ask_, answer_, reply_;
    int client_ = -1;
    std::thread echo_;
    bool ok_ = false;
};

void RequestRoundTripAgainstBareTcp(benchmark::State& state)
{
    QuietInfoLines quiet;
    std::atomic<size_t> answerBytes{0};
    emulator::EmulatorOptions options;
    options.onMessageWrite = [&answerBytes](size_t bytes) { answerBytes.store(bytes, std::memory_order_relaxed); };
    options.pollBeforeSleep = std::chrono::microseconds(200);
    emulator::GameServerEmulator server(options);
    server.Routes([](emulator::RouteTable& routes) {
        routes.SetOperation("Echo", [](emulator::RequestContext& c) {
            return emulator::RouteReply::Ok({c.Body().begin(), c.Body().end()});
        });
    });
    server.Start();
    RealTimeWorld world;
    Orvan::OrvanManager manager(server.WebSocketUrl(), std::make_unique<EntityFactory>());
    manager.cookie = server.IssueCookie();
    auto started = world.Run(manager.Start());
    if (!world.StepUntil([&] { return !started.IsRunning(); })) {
        state.SkipWithError("no session");
        return;
    }
    const std::string route = std::string(Orvan::OrvanManager::GlobalEntityAddress) + ".Echo";
    const BytesRequest request(std::vector<uint8_t>(64, 7));
    bool failed = false;
    auto roundTrip = [&] {
        bool answered = false;
        manager.Request<BytesResponse>(route, request).Then([&](const std::shared_ptr<BytesResponse>&) { answered = true; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!answered && !failed) {
            world.driver.Step(engine::TestDriver::kDefaultDelta, false);
            failed = std::chrono::steady_clock::now() > deadline;
        }
    };
    roundTrip();
    // The same sizes on the bare socket: the answer's payload as the server wrote it, and a
    // request of that payload plus its route; each with its WebSocket frame header (a
    // client's frames carry a mask).
    const size_t answer = answerBytes.load() + 2;
    const size_t ask = answerBytes.load() + route.size() + 6;
    PingPong bare(ask, answer);
    if (failed || !bare.Ok()) {
        state.SkipWithError(failed ? "no answer to a request" : "no loopback socket");
        return;
    }
    double ratio = 0;
    double requestsPerSecond = 0;
    double bareRoundTripsPerSecond = 0;
    for (auto _ : state) {
        const auto rounds = bench_support::AlternatingRounds(
            {{roundTrip, 200}, {[&] { failed = failed || !bare.RoundTrip(); }, 200}}, 15);
        if (failed) {
            state.SkipWithError("a round trip failed");
            return;
        }
        // Rates are inverse times: the request's rate over the bare one's is bare time over request time.
        ratio = bench_support::MedianRatio(rounds[1], rounds[0]);
        requestsPerSecond = 1e9 / bench_support::Median(rounds[0]);
        bareRoundTripsPerSecond = 1e9 / bench_support::Median(rounds[1]);
    }
    state.counters["requests_per_s"] = requestsPerSecond;
    state.counters["bare_tcp_per_s"] = bareRoundTripsPerSecond;
    state.counters["ratio_to_bare_tcp"] = ratio;
    state.counters["ask_bytes"] = static_cast<double>(ask);
    state.counters["answer_bytes"] = static_cast<double>(answer);
}
BENCHMARK(RequestRoundTripAgainstBareTcp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
