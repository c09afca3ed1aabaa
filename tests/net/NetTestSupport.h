#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "net/IMessage.h"

// A request whose body is given bytes, and a response that keeps its body: enough to
// drive the network stack without a particular generated message.
struct BytesRequest : Orvan::IRequestMessage, Orvan::IReportMessage {
    explicit BytesRequest(std::vector<uint8_t> bytes = {}) : body(std::move(bytes)) {}
    std::vector<uint8_t> Marshal() const override { return body; }
    std::vector<uint8_t> body;
};

struct BytesResponse : Orvan::IResponseMessage {
    void Unmarshal(std::span<const uint8_t> data, int32_t start, int32_t length) override
    {
        body.assign(data.begin() + start, data.begin() + start + length);
    }
    std::vector<uint8_t> body;
};

// A component that runs a task, as the application's start-up routine would.
class TaskRunner : public engine::Component {};

// A world on the real clocks, stepped as fast as it goes: the emulator runs on its own
// thread in real time.
class RealTimeWorld {
public:
    RealTimeWorld()
    {
        driver.GetWorld().SetClock(engine::Clock::System());
        runner = engine::GameObject::Create("Runner")->AddComponent<TaskRunner>();
    }

    engine::Coroutine Run(engine::Task task) { return runner->StartCoroutine(std::move(task)); }

    // Steps frames until done() holds; false when the wall-clock bound runs out first.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20.0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            driver.Step(engine::TestDriver::kDefaultDelta, false);
        }
        return true;
    }

    void StepFor(double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        StepUntil([&] { return std::chrono::steady_clock::now() >= end; }, seconds + 1.0);
    }

    engine::TestDriver driver;
    TaskRunner* runner = nullptr;
};

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
