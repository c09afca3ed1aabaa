#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/AsyncScheduler.h"
#include "engine/Task.h"

class AssetsManager;
class ConfManager;
class GameData;
class StaticConfig;
class UpdateManager;
#include "net/Promise.h"

class AwardManager;
class GDPlayer;
class GUIManager;
namespace engine {
class RectTransform;
}

class AdManager;
class TraceManager;
namespace Orvan {
class OrvanManager;
}

// The application root: one per process, created by the launcher and never destroyed.
// It owns every manager for the life of the process.
class GameApplication {
public:
    // The game servers' addresses: settings, read from the environment when the root is
    // created (CARSPOT_MAIN_SERVER, CARSPOT_GLOBAL_SERVER, CARSPOT_DEV_SERVER, each a host
    // with an optional port).
    struct ServerHosts {
        std::string mainHost = "game.carspot.example";
        std::string globalHost = "global.carspot.example";
        std::string devHost = "192.168.1.100:8080";
        // A server named by whoever started the game (a host with an optional port): when
        // set it is the one server, whatever the channel or the stored choice say.
        std::string fixedHost;
        bool fixedSecure = false;
        static ServerHosts FromEnvironment();
    };

    using TraceProperties = std::map<std::string, std::any>;

    // WebSocket address of the game server ("/ws") and the same server's cookie address
    // ("/server/metrics"), chosen by CheckSeverId.
    static std::string ServerUrl;
    static std::string httpServerUrl;

    static GameApplication* Instance() { return instance_; }

    // The distribution channel as the host application reports it.
    static std::string Channel();
    static bool IsGlobal();

    // The panel container is the rectangle that will hold every panel.
    explicit GameApplication(engine::RectTransform* PanelContainer = nullptr,
                             ServerHosts hosts = ServerHosts::FromEnvironment());
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The managers, in the order the constructor creates them. Those of the update check,
    // adverts, assets, panels, awards, configuration, traces, the network and the session
    // take their places here as they are built:
    //   updateManager, asyncScheduler, adManager, assetsManager, guiManager, gameData,
    //   ConfData, awardManager, orvanManager, traceManager.
    std::unique_ptr<UpdateManager> updateManager;
    std::unique_ptr<AsyncScheduler> asyncScheduler;
    std::unique_ptr<AdManager> adManager;
    std::unique_ptr<AssetsManager> assetsManager;
    std::unique_ptr<ConfManager> ConfData;
    std::unique_ptr<GameData> gameData;

    // The parsed configuration file, once the start-up routine has read it.
    const StaticConfig* staticConfig() const { return staticConfig_.get(); }

    // The asset that holds the configuration file.
    static constexpr const char* ConfAssetKey = "Assets/ResourcesDynamic/Conf/data.json";
    std::unique_ptr<TraceManager> traceManager;
    // The panel manager and the award display live in the ui layer above this one; they
    // enter themselves here when they are made and leave when they go.
    GUIManager* guiManager = nullptr;
    AwardManager* awardManager = nullptr;
    std::unique_ptr<Orvan::OrvanManager> orvanManager;

    int retryTimes = 0;
    // Automatic reconnects before the player is asked: none, every lost connection opens
    // the reconnect dialog.
    static constexpr int maxRetryTimes = 0;
    // Frames left before the publisher SDK's deferred report; -1 once it was made.
    int delayLog = 600;

    // The tail of the serial task chain; empty until the first EnqueueTask.
    Orvan::Promise<> currentTask;

    void CheckSeverId();
    void Update();
    void Destory() {}

    // Appends a task to the serial chain: each task starts only when the one before has
    // settled, whatever its outcome; a task that rejects, or whose executor throws, never
    // stops the chain.
    using TaskExecutor = std::function<Orvan::Promise<>()>;
    void EnqueueTask(TaskExecutor executor);

    // Seams the host bridges and the trace manager fill once they exist: the channel, the
    // publisher SDK's deferred report, and trace events.
    static std::function<std::string()> ChannelSource;
    std::function<void()> deferredSdkReport;
    std::function<void(const std::string&, const TraceProperties&)> traceReport;

    void ReportTrace(const std::string& eventName, const TraceProperties& properties);

    // The start-up routine, run by the launcher: assets, panels, atlas and configuration,
    // the update check, the cookie, the session, the login, the local save and the device
    // report. Start-up that cannot go on logs why.
    engine::Task Start();
    // The network manager's error handler: opens the reconnect dialog, or tells the open
    // one that its attempt failed.
    void onConnectError();
    // A new cookie, a new session, a login and the local save check again. Ends early when
    // the new session could not be opened (the dialog then hears New_ConnectFail).
    engine::Task Reconnect();
    // After an account binding stored a new token: a new cookie and a login on the same session.
    engine::Task ReDoLogin();
    void SetGameaData();
    void ReportDeviceInfo();

    // Seams the panel manager, the network manager, the advert and publisher bridges and the
    // trace manager fill once they are created; unset ones are skipped.
    //   startPanels: the panel manager's start; sets its flag false when its template query
    //                was rejected, which ends start-up.
    //   isPanelOpen, pushPanel: the panel manager's look-up and the opening of a panel by
    //                name with its default show data (the reconnect dialog, the park hub);
    //                without them a lost connection is only logged.
    std::function<engine::Task(bool& registered)> startPanels;
    std::function<bool(const std::string& panelName)> isPanelOpen;
    std::function<void(const std::string& panelName)> pushPanel;
    std::function<void()> startAds;
    std::function<void()> visitorLogin;
    std::function<engine::Task()> startSession;
    std::function<engine::Task()> reconnectSession;
    std::function<void(std::function<void()>)> subscribeConnectError;
    std::function<void(const TraceProperties&)> userPropertyReport;
    // Whether the network manager has a transport; unset: always. Settled: the transport
    // is open or has given up (or there is none); unset: at once.
    std::function<bool()> sessionOpen;
    std::function<bool()> sessionSettled;

    // How far the start-up routine got: true once it sent its last loading event.
    bool Started() const { return started_; }
    // Why start-up stopped, once it has; empty while it runs or after it succeeded.
    const std::string& StartupFailure() const { return startupFailure_; }

    // Opens the park hub "UIMain" with empty show data. Nothing in the game calls it.
    void showUIMain()
    {
        if (pushPanel) {
            pushPanel("UIMain");
        }
    }

    // The logged-in player's entity; the session data fills this in.
    std::function<std::shared_ptr<GDPlayer>()> playerSource;

    const ServerHosts& Hosts() const { return hosts_; }
    engine::RectTransform* PanelContainer() const { return panelContainer_; }

private:
    static GameApplication* instance_;
    ServerHosts hosts_;
    std::unique_ptr<StaticConfig> staticConfig_;
    bool started_ = false;
    std::string startupFailure_;
    void StopStartup(const std::string& reason);
    engine::RectTransform* panelContainer_ = nullptr;
};
