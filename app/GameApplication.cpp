#include "app/GameApplication.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "app/AdManager.h"
#include "app/AssetsManager.h"
#include "app/BrasselSDK.h"
#include "app/CommonEnum.h"
#include "app/ConfManager.h"
#include "app/EventManager.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/LoadingManager.h"
#include "app/NativeUtilsSDK.h"
#include "app/PlayerPrefsManager.h"
#include "app/StringDefine.h"
#include "app/TimerManager.h"
#include "app/TraceManager.h"
#include "app/UpdateManager.h"
#include "data/config/StaticConfig.h"
#include "data/entities/EntityFactory.h"
#include "data/entities/GDGlobal.h"
#include "data/entities/GDPlayer.h"
#include "net/OrvanManager.h"
#include "net/Transport.h"
#include "engine/Log.h"
#include "engine/host/HostApplication.h"
#include "engine/assets/Asset.h"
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

// The bound of the mirrored entities: the setting CARSPOT_MAX_ENTITIES, a whole number of
// at least 1; anything else is said and the default taken.
size_t MaxEntitiesSetting()
{
    const std::string text = EnvOr("CARSPOT_MAX_ENTITIES", "");
    if (text.empty()) {
        return Orvan::OrvanManager::DefaultMaxEntities;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || value == 0 || text[0] == '-' ||
        value > std::numeric_limits<size_t>::max()) {
        engine::LogWarningF("CARSPOT_MAX_ENTITIES={} is not a whole number of at least 1; {} is used",
                            engine::LogValue(text, 32), Orvan::OrvanManager::DefaultMaxEntities);
        return Orvan::OrvanManager::DefaultMaxEntities;
    }
    return static_cast<size_t>(value);
}

// A typed answer turned into the one text the login needs of it.
template <typename R, typename F>
Orvan::Promise<std::string> TextOf(const Orvan::ResponsePromise<R>& answer, F field)
{
    return Orvan::Promise<std::string>([&](Orvan::PromiseResolver<std::string> resolve, Orvan::PromiseRejector reject) {
        answer.Then([resolve, field](const std::shared_ptr<R>& r) { resolve(r ? field(*r) : std::string()); },
                    [reject](std::exception_ptr e) { reject(e); });
    });
}

std::shared_ptr<GDGlobal> GlobalOf(Orvan::OrvanManager& manager)
{
    auto global = std::dynamic_pointer_cast<GDGlobal>(manager.GetGlobalEntity());
    if (!global) {
        throw std::runtime_error("the global entity is not registered");
    }
    return global;
}

// The player's mirrored entity, or none when the server never sent it.
std::shared_ptr<GDPlayer> PlayerAt(Orvan::OrvanManager& manager, const std::string& address)
{
    try {
        return manager.GetEntity<GDPlayer>(address);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The login's requests go through the global entity of the network manager.
GameData::SessionLink SessionOf(Orvan::OrvanManager& manager)
{
    GameData::SessionLink link;
    link.setCookie = [&manager](const std::string& cookie) { manager.cookie = cookie; };
    link.platformLogin = [&manager](const GameData::PlatformLoginRequest& r) {
        return TextOf(GlobalOf(manager)->RequestPlatformLogin(r.platform, r.platformToken, r.channel, r.version),
                      [](const RespPlatformLogin& a) { return a.Token; });
    };
    link.login = [&manager](const GameData::LoginRequest& r) {
        return TextOf(GlobalOf(manager)->RequestLogin(r.token, r.channel, r.version),
                      [](const RespLogin& a) { return a.PlayerAddress; });
    };
    link.userInfoAddress = [&manager](const std::string& playerAddress) {
        auto player = PlayerAt(manager, playerAddress);
        return player ? player->UserInfo : std::string();
    };
    link.playerExists = [&manager](const std::string& playerAddress) { return PlayerAt(manager, playerAddress) != nullptr; };
    link.sessionOpen = [&manager] { return manager.CurrentTransport() != nullptr; };
    return link;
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
    //    The panel and award managers fill their seams when they are created.
    updateManager = std::make_unique<UpdateManager>(this);
    updateManager->Channel = [] { return Channel(); };
    updateManager->InstallApk = [](const std::string& path) {
        engine::host::HostApplication::GetMainActivity()->installApk(path);
    };
    asyncScheduler = std::make_unique<AsyncScheduler>(this);
    adManager = std::make_unique<AdManager>(this);
    assetsManager = std::make_unique<AssetsManager>(this);
    ConfData = std::make_unique<ConfManager>(this, *assetsManager);
    traceManager = std::make_unique<TraceManager>(this);
    deferredSdkReport = [] { BrasselSDK::Api::doReport(); };
    traceReport = [this](const std::string& eventName, const TraceProperties& properties) {
        traceManager->ReportLog(eventName, properties);
    };
    userPropertyReport = [this](const TraceProperties& properties) { traceManager->ReportUserSet(properties); };
    startAds = [this] { adManager->Start(); };
    visitorLogin = [] { BrasselSDK::Api::VisitorLogin(); };
    // 2. The server choice.
    CheckSeverId();
    // 3. The entity factory and the network manager with ServerUrl.
    orvanManager = std::make_unique<Orvan::OrvanManager>(ServerUrl, std::make_unique<EntityFactory>());
    orvanManager->maxEntities = MaxEntitiesSetting();
    startSession = [this] { return orvanManager->Start(); };
    sessionOpen = [this] { return orvanManager->CurrentTransport() != nullptr; };
    sessionSettled = [this] {
        const Orvan::Transport* t = orvanManager->CurrentTransport();
        return !t || t->Connected() || t->GaveUp();
    };
    reconnectSession = [this] { return orvanManager->Reconnect(); };
    subscribeConnectError = [this](std::function<void()> handler) { orvanManager->OnError.Add(std::move(handler)); };
    // The countdowns of the screens run on the server's clock.
    TimerManager::ServerTimeSource = [this] { return orvanManager ? orvanManager->ServerTimeMS() : int64_t{0}; };
    // 4. The session data.
    gameData = std::make_unique<GameData>(this, SessionOf(*orvanManager));
    playerSource = [this]() -> std::shared_ptr<GDPlayer> {
        if (!gameData->IsLoggedIn()) {
            return nullptr;
        }
        return orvanManager->GetEntity<GDPlayer>(gameData->PlayerAddress);
    };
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
        TimerManager::ServerTimeSource = nullptr;
    }
}

void GameApplication::CheckSeverId()
{
    auto secure = [](const std::string& host) {
        ServerUrl = "wss://" + host + "/ws";
        httpServerUrl = "https://" + host + "/server/metrics";
    };
    if (!hosts_.fixedHost.empty()) {
        // A server given by whoever started the game wins over the channel and the stored
        // developer choice.
        const std::string scheme = hosts_.fixedSecure ? "s" : "";
        ServerUrl = "ws" + scheme + "://" + hosts_.fixedHost + "/ws";
        httpServerUrl = "http" + scheme + "://" + hosts_.fixedHost + "/server/metrics";
        return;
    }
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

void GameApplication::StopStartup(const std::string& reason)
{
    engine::LogErrorF("start-up stopped: {}", reason);
    startupFailure_ = reason;
}

engine::Task GameApplication::Start()
{
    const std::string version = engine::Application::Version();
    ReportTrace("GameLaunchBegin", {{"version", version}});
    std::string failure;
    try {
        co_await assetsManager->Start();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        StopStartup("the content pack did not load: " + failure);
        co_return;
    }

    if (startPanels) {
        bool registered = true;
        co_await startPanels(registered);
        if (!registered) {
            StopStartup("the panel templates could not be listed");
            co_return;
        }
    } else {
        // Without a panel manager nothing registers templates; the loading screen still
        // needs its event.
        LoadingManager::GetInstance().SendEvent(LoadingManager::UI_1, std::string(StringDefine::End));
    }

    ConfData->StartAtlas();
    if (startAds) {
        startAds();
    }
    if (visitorLogin) {
        try {
            visitorLogin();
        } catch (...) {
            // The publisher SDK's visitor login is optional for the game.
        }
    }
    auto text = assetsManager->GetLoadedAsset<engine::TextAsset>(ConfAssetKey);
    if (!text) {
        StopStartup(fmt::format("the configuration \"{}\" is not loaded", ConfAssetKey));
        co_return;
    }
    try {
        staticConfig_ = StaticConfig::FromString(text->Text());
    } catch (const std::exception& e) {
        StopStartup(fmt::format("the configuration \"{}\" failed to load: {}", ConfAssetKey, e.what()));
        co_return;
    }
    ConfData->LoadConf(staticConfig_.get());
    co_await updateManager->Start();

    if (subscribeConnectError) {
        subscribeConnectError([this] { onConnectError(); });
    }
    co_await gameData->ReqHttpServer();
    if (startSession) {
        co_await startSession();
    }
    co_await gameData->DoLogin();
    SetGameaData();
    sessionLoggedIn_ = true;
    LoadingManager::GetInstance().SendEvent(LoadingManager::GetGameDat_6, std::string(StringDefine::End));
    started_ = true;
    ReportDeviceInfo();
}

void GameApplication::onConnectError()
{
    engine::LogErrorF("Game onConnectError {}", retryTimes);
    // The login belonged to the session that is gone; the next one needs its own.
    sessionLoggedIn_ = false;
    const bool dialogOpen = isPanelOpen && isPanelOpen("UIReconnect");
    if (dialogOpen) {
        EventManager::GetInstance().SendEvent(IEventType::New_ConnectFail, {});
        return;
    }
    if (pushPanel) {
        pushPanel("UIReconnect");
    }
}

engine::Task GameApplication::Reconnect(bool* loggedIn)
{
    if (loggedIn) {
        *loggedIn = false;
    }
    ++retryTimes;
    co_await gameData->ReqHttpServer();
    if (reconnectSession) {
        co_await reconnectSession();
    }
    if (sessionSettled) {
        // The first attempt may fail and leave the transport's retries running: the
        // outcome is known once it is open or has given up.
        co_await engine::WaitUntil([this] { return sessionSettled(); });
    }
    if (sessionOpen && !sessionOpen()) {
        // The server is still away: the transport gave up, and its error event has told the
        // open dialog (New_ConnectFail), which can be pressed again.
        engine::LogWarning("reconnect failed: the server did not answer");
        co_return;
    }
    // While the start-up login still retries, this waits for it rather than running a
    // second login beside it; a session lost again before the login ends this attempt.
    bool in = false;
    co_await gameData->DoLogin(true, &in);
    if (!in) {
        engine::LogWarning("reconnect failed: the new session was lost before the login");
        co_return;
    }
    SetGameaData();
    sessionLoggedIn_ = true;
    // Reports held while there was no transport go out now.
    traceManager->RefreshCache();
    if (loggedIn) {
        *loggedIn = true;
    }
}

engine::Task GameApplication::ReDoLogin()
{
    co_await gameData->ReqHttpServer();
    co_await gameData->DoLogin();
    SetGameaData();
    sessionLoggedIn_ = true;
    traceManager->RefreshCache();
}

bool GameApplication::LoggedIn() const
{
    return sessionLoggedIn_ && gameData && gameData->IsLoggedIn() && (!sessionOpen || sessionOpen());
}

void GameApplication::SetGameaData() { PlayerPrefsManager::GetInstance().SyncLocalSave(*gameData->Root); }

void GameApplication::ReportDeviceInfo()
{
    const engine::DeviceFacts& device = engine::Application::Device();
    auto properties = [this](const TraceProperties& values) {
        if (userPropertyReport) {
            userPropertyReport(values);
        }
    };
    // Three user-property reports, the model and the channel together in the first.
    properties({{"device_model", device.deviceModel}, {"Channel", Channel()}});
    properties({{"Version", engine::Application::Version()}});
    const std::string& os = device.operatingSystem;
    properties({{"OperatingSystem", os.find("Android") != std::string::npos  ? std::string("Android")
                                    : os.find("iPhone") != std::string::npos ? std::string("iPhone")
                                                                             : os}});
    ReportTrace("GameLaunch", {
                                  {"sysDeviceModel", device.deviceModel},
                                  {"sysDeviceName", device.deviceName},
                                  {"sysGraphicsDeviceName", device.graphicsDeviceName},
                                  {"sysGraphicsDeviceVendor", device.graphicsDeviceVendor},
                                  {"sysGraphicsDeviceVersion", device.graphicsDeviceVersion},
                                  {"sysOperatingSystem", device.operatingSystem},
                                  {"sysProcessorType", device.processorType},
                                  {"sysGraphicsMemorySize", device.graphicsMemorySize},
                                  {"sysGraphicsShaderLevel", device.graphicsShaderLevel},
                                  {"sysProcessorCount", device.processorCount},
                                  {"sysProcessorFrequency", device.processorFrequency},
                                  {"sysSystemMemorySize", device.systemMemorySize},
                              });
}
