#pragma once

#include <any>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/LoadingManager.h"
#include "tests/support/LoadingLog.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "net/NetworkException.h"
#include "tools/emulator/GameServerEmulator.h"

namespace login_test {

struct Host : engine::Component {};

// A fresh data folder per test, forgotten by the stored settings afterwards.
class TempDataFolder {
public:
    TempDataFolder()
    {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("carspot-login-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
        engine::Application::SetDataFolder(path_);
        engine::StoredSettings::ResetDefault();
    }
    ~TempDataFolder()
    {
        engine::StoredSettings::ResetDefault();
        engine::Application::SetDataFolder(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The server side of the session as the login sees it: answers scripted per call, every
// request recorded. An empty script answers the platform login with "token-N" and the
// login with the player's address.
struct ScriptedSession {
    // A failed answer is the server's refusal, unless noTransport makes it the rejection a
    // transport gives its pending requests when it gives up.
    struct Answer {
        bool ok = true;
        std::string value;
        bool noTransport = false;
    };
    std::deque<Answer> platformAnswers;
    std::deque<Answer> loginAnswers;
    std::vector<GameData::PlatformLoginRequest> platformRequests;
    std::vector<GameData::LoginRequest> loginRequests;
    std::vector<std::string> cookies;

    static Orvan::Promise<std::string> Settle(std::deque<Answer>& script, std::string fallback)
    {
        Answer answer{true, std::move(fallback)};
        if (!script.empty()) {
            answer = script.front();
            script.pop_front();
        }
        if (answer.ok) {
            return Orvan::Promise<std::string>::Resolve(answer.value);
        }
        if (answer.noTransport) {
            return Orvan::Promise<std::string>::Reject(Orvan::NoTransportError(answer.value));
        }
        return Orvan::Promise<std::string>::Reject(Orvan::NetworkException(10001, answer.value));
    }

    GameData::SessionLink Link()
    {
        GameData::SessionLink link;
        link.setCookie = [this](const std::string& c) { cookies.push_back(c); };
        link.platformLogin = [this](const GameData::PlatformLoginRequest& r) {
            platformRequests.push_back(r);
            return Settle(platformAnswers, "token-" + std::to_string(platformRequests.size()));
        };
        link.login = [this](const GameData::LoginRequest& r) {
            loginRequests.push_back(r);
            return Settle(loginAnswers, "GDPlayer#p1@GameSpace#1");
        };
        link.userInfoAddress = [](const std::string&) { return std::string("GDUserInfo#u1@GameSpace#1"); };
        return link;
    }
};

// Records the global hub's kinds.
class EventLog {
public:
    EventLog()
    {
        token_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any&) { kinds.push_back(kind); });
    }
    ~EventLog() { EventManager::GetInstance().RemoveChangeFunc(token_); }
    int Count(IEventType kind) const
    {
        int n = 0;
        for (auto k : kinds) {
            n += k == kind;
        }
        return n;
    }
    std::vector<IEventType> kinds;

private:
    ChangeHub<IEventType>::Token token_;
};

using carspot_test::LoadingLog;

// The root with its session wired to a script, the emulator for the cookie, and a frame
// loop to run tasks. The emulator answers on its own thread, so the HTTP poll waits a
// little for socket activity each frame.
class LoginFixture {
public:
    LoginFixture()
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        server.Start();
        game = std::make_unique<GameApplication>();
        GameApplication::httpServerUrl = server.MetricsUrl();
        game->gameData = std::make_unique<GameData>(game.get(), session.Link());
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    ~LoginFixture() { engine::Application::SetInternetReachability(std::nullopt); }

    engine::Coroutine Start(engine::Task task) { return host->StartCoroutine(std::move(task)); }

    bool StepUntil(const std::function<bool()>& done, int frames = 3000)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            engine::HttpClient::Instance().Poll(2);
            driver.Step();
        }
        return done();
    }

    bool RunTask(engine::Task task)
    {
        auto c = Start(std::move(task));
        return StepUntil([&] { return !c.IsRunning(); });
    }

    TempDataFolder data;
    engine::TestDriver driver;
    emulator::GameServerEmulator server;
    ScriptedSession session;
    std::unique_ptr<GameApplication> game;
    Host* host = nullptr;
};

}  // namespace login_test
