#include "app/GameApplication.h"

#include <cstdlib>

#include "app/AdManager.h"
#include "app/BrasselSDK.h"
#include "app/CommonEnum.h"
#include "app/GameDataManager.h"
#include "app/NativeUtilsSDK.h"
#include "app/PlayerPrefsManager.h"
#include "app/TraceManager.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"

GameApplication* GameApplication::instance_ = nullptr;
std::string GameApplication::ServerUrl;
std::string GameApplication::httpServerUrl;
std::function<std::string()> GameApplication::ChannelSource = [] { return NativeUtilsSDK::Api::GetChannel(); };

namespace {

// The developer's choice of the main server among the GM screen's three buttons.
constexpr int kMainServerChoice = 3;

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

}  // namespace

GameApplication::ServerHosts GameApplication::ServerHosts::FromEnvironment()
{
    ServerHosts hosts;
    hosts.mainHost = EnvOr("CARSPOT_MAIN_SERVER", hosts.mainHost);
    hosts.globalHost = EnvOr("CARSPOT_GLOBAL_SERVER", hosts.globalHost);
    hosts.devHost = EnvOr("CARSPOT_DEV_SERVER", hosts.devHost);
    return hosts;
}

std::string GameApplication::Channel() { return ChannelSource ? ChannelSource() : std::string(); }

bool GameApplication::IsGlobal()
{
    std::string channel = Channel();
    return channel == "google" || channel == "appstoreGlobal";
}

GameApplication::GameApplication(engine::RectTransform* PanelContainer, ServerHosts hosts)
    : hosts_(std::move(hosts)), panelContainer_(PanelContainer)
{
    delayLog = 600;
    instance_ = this;
    // 1. The managers, each given the root, in this order: update check, main-thread
    //    queue, adverts, asset cache, panels (with the panel container), awards,
    //    configuration, traces.
    asyncScheduler = std::make_unique<AsyncScheduler>(this);
    adManager = std::make_unique<AdManager>(this);
    traceManager = std::make_unique<TraceManager>(this);
    deferredSdkReport = [] { BrasselSDK::Api::doReport(); };
    traceReport = [this](const std::string& eventName, const TraceProperties& properties) {
        traceManager->ReportLog(eventName, properties);
    };
    // 2. The server choice.
    CheckSeverId();
    // 3. The entity factory and the network manager with ServerUrl.
    // 4. The session data.
    // 5. The display language from the system language.
    switch (engine::Application::GetSystemLanguage()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
        GameDataManager::GetInstance().LanguageUIType = CommonEnum::LanguageUIType::Chinese;
        break;
    default:
        GameDataManager::GetInstance().LanguageUIType = CommonEnum::LanguageUIType::English;
        break;
    }
}

GameApplication::~GameApplication()
{
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void GameApplication::CheckSeverId()
{
    auto secure = [](const std::string& host) {
        ServerUrl = "wss://" + host + "/ws";
        httpServerUrl = "https://" + host + "/server/metrics";
    };
    secure(IsGlobal() ? hosts_.globalHost : hosts_.mainHost);
    if (engine::Application::IsDebugBuild()) {
        if (PlayerPrefsManager::GetInstance().GetServerId() == kMainServerChoice) {
            secure(hosts_.mainHost);
        } else {
            // The development server on the local network speaks plain WebSocket and HTTP.
            ServerUrl = "ws://" + hosts_.devHost + "/ws";
            httpServerUrl = "http://" + hosts_.devHost + "/server/metrics";
        }
    }
}

void GameApplication::Update()
{
    if (delayLog == 0) {
        delayLog = -1;
        if (deferredSdkReport) {
            deferredSdkReport();
        }
    } else if (delayLog > 0) {
        --delayLog;
    }
    asyncScheduler->Update();
}

namespace {

// Starts a task of the chain. An executor that throws is logged and counts as a settled
// task: were it left to the chain's handler, the chain would wait for ever.
Orvan::Promise<> StartTask(const GameApplication::TaskExecutor& executor)
{
    try {
        return executor();
    } catch (...) {
        engine::LogException(std::current_exception());
        return Orvan::Promise<>::Resolve();
    }
}

}  // namespace

void GameApplication::EnqueueTask(TaskExecutor executor)
{
    if (!currentTask.IsValid()) {
        currentTask = Orvan::Promise<>([&](Orvan::PromiseResolver<Orvan::Unit> resolve, Orvan::PromiseRejector) {
            StartTask(executor).Finally([resolve] { resolve(); });
        });
        return;
    }
    currentTask = currentTask.Finally([executor = std::move(executor)] {
        return StartTask(executor).Finally([] { return Orvan::Promise<>::Resolve(); });
    });
}

void GameApplication::ReportTrace(const std::string& eventName, const TraceProperties& properties)
{
    if (traceReport) {
        traceReport(eventName, properties);
    }
}
