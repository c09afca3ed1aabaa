// The game, headless: the launcher in a scene with the content pack, against the server
// emulator started in-process on a loopback port, or against a given server.
//
//     carspot [--server=URL] [--data-dir=PATH] [--content=PATH] [--seconds=N] [--fps=N] [--fast] [--stay]
//             [--script=PATH] [--stop-on=PANEL]
//
// --server    the game server's WebSocket address (ws://host:port/ws or wss://host/ws);
//             default: the embedded emulator
// --data-dir  the data folder with the stored settings (default: carspot-data beside the program)
// --content   the content pack (default: assets)
// --seconds   the longest run, in frame time (default 10; negative: until asked to quit)
// --fps       frames per second (default 60)
// --fast      as fast as possible instead of paced to real time; the server still answers
//             in real time, so waits on it take many more frames
// --stay      keep running after the login instead of ending there
// --script    play an input script (the format is in tools/scenario/ScenarioScript.h and the
//             README); the run then goes on after the login (default --seconds 120)
// --stop-on   end the run as soon as this panel is open (as the script command stop-on)
//
// Exits 0 once logged in (or at the end of --seconds with --stay or a script; with a stop
// panel, once it is open), 1 when the time ran out before that or the script failed, 2 on a
// bad argument or a script that cannot be read.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/LoadingManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetSystem.h"
#include "engine/net/WebSocketUrl.h"
#include "engine/platform/Application.h"
#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/GameLogic.h"
#include "tools/emulator/game/VerificationService.h"
#include "tools/scenario/ScenarioError.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/http/HttpClient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/UIRealNameController.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/screens/UILoadingController.h"

namespace {

bool ParseNumber(std::string_view text, double& out)
{
    const std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

bool Take(std::string_view arg, std::string_view name, std::string& out)
{
    if (arg.rfind(name, 0) != 0) {
        return false;
    }
    out = std::string(arg.substr(name.size()));
    return true;
}

// The launcher: creates the root, runs the start-up routine and steps the root every frame.
class Launcher : public engine::Component {
public:
    GameApplication::ServerHosts hosts;
    std::unique_ptr<GameApplication> game;
    std::unique_ptr<GUIManager> gui;
    std::unique_ptr<AwardManager> awards;
    std::unique_ptr<UILoadingController> loading;

    std::string content;
    UILoadingController* loadingScreen = nullptr;

    void Start() override
    {
        // The canvas the screens live on: the loading view below the panel container.
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        loadingScreen = CreateLoadingView(canvas);
        auto* container = engine::GameObject::Create("PanelContainer", canvas->GetTransform())->AddComponent<engine::RectTransform>();
        container->SetSizeDelta({2208, 1242});
        game = std::make_unique<GameApplication>(container, hosts);
        gui = std::make_unique<GUIManager>(game.get(), container);
        awards = std::make_unique<AwardManager>(game.get());
        if (!loadingScreen) {
            loading = std::make_unique<UILoadingController>();
        }
        StartCoroutine(game->Start());
    }
    int EndCount() const { return loadingScreen ? loadingScreen->EndCount() : loading ? loading->EndCount() : 0; }

    // The start scene's loading view from the content pack; none (logged) when it is missing.
    UILoadingController* CreateLoadingView(engine::GameObject* canvas)
    {
        const auto file = std::filesystem::path(content) / "Loading" / "UILoading.json";
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        try {
            auto view = engine::Template::Read("UILoading", text.str(), file.string());
            engine::GameObject* go = engine::Instantiate(*view, canvas->GetTransform());
            return go ? go->GetComponent<UILoadingController>() : nullptr;
        } catch (const std::exception& e) {
            engine::LogErrorF("carspot: the loading view {} could not be made: {}", file.string(), e.what());
            return nullptr;
        }
    }
    void Update() override
    {
        if (game) {
            game->Update();
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    double seconds = 10.0;
    bool stay = false;
    std::string server;
    std::string dataDir;
    std::string content = "assets";
    std::string scriptFile;
    std::string stopOn;
    bool secondsGiven = false;
    engine::RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        double value = 0.0;
        if (arg.rfind("--seconds=", 0) == 0 && ParseNumber(arg.substr(10), value)) {
            seconds = value;
            secondsGiven = true;
        } else if (arg.rfind("--fps=", 0) == 0 && ParseNumber(arg.substr(6), value) && value >= 1 && value <= 1000) {
            options.framesPerSecond = static_cast<int>(value);
        } else if (arg == "--fast") {
            options.paced = false;
        } else if (arg == "--stay") {
            stay = true;
        } else if (Take(arg, "--server=", server) || Take(arg, "--data-dir=", dataDir) || Take(arg, "--content=", content) ||
                   Take(arg, "--script=", scriptFile) || Take(arg, "--stop-on=", stopOn)) {
        } else {
            engine::LogErrorF("unknown or malformed argument: {}", arg);
            engine::LogError("usage: carspot [--server=URL] [--data-dir=PATH] [--content=PATH] [--seconds=N] [--fps=N] "
                             "[--fast] [--stay] [--script=PATH] [--stop-on=PANEL]");
            return 2;
        }
    }

    std::optional<scenario::ScenarioScript> script;
    if (!scriptFile.empty()) {
        try {
            script = scenario::ScenarioScript::ReadFile(scriptFile);
        } catch (const scenario::ScenarioError& e) {
            engine::LogErrorF("carspot: {}", e.what());
            return 2;
        }
        if (!secondsGiven) {
            seconds = 120.0;
        }
    }

    const std::filesystem::path folder =
        dataDir.empty() ? std::filesystem::absolute(argv[0]).parent_path() / "carspot-data" : std::filesystem::path(dataDir);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    engine::Application::SetDataFolder(folder);

    GameApplication::ServerHosts hosts;
    std::unique_ptr<emulator::GameServerEmulator> embedded;
    std::unique_ptr<emulator::GameLogic> logic;
    std::unique_ptr<emulator::VerificationService> verification;
    if (server.empty()) {
        emulator::GameLogicOptions logicOptions;
        try {
            logicOptions.rules = emulator::GameRules::FromConfigFile(std::filesystem::path(content) / "Conf" / "data.json");
        } catch (const std::exception& e) {
            engine::LogErrorF("carspot: {}", e.what());
            return 1;
        }
        embedded = std::make_unique<emulator::GameServerEmulator>();
        logic = std::make_unique<emulator::GameLogic>(*embedded, logicOptions);
        embedded->Start();
        // The real-name check asks the embedded verification service, whose authority
        // was made for this run; the game trusts only it.
        verification = std::make_unique<emulator::VerificationService>();
        verification->Start();
        UIRealNameController::VerificationUrl() = verification->BaseUrl();
        engine::HttpClient::Instance().SetCaFile(verification->CaFile());
        // The embedded server speaks plain WebSocket on loopback, as the development server does.
        hosts.devHost = "127.0.0.1:" + std::to_string(embedded->Port());
        engine::Application::SetDebugBuild(true);
        // Offline: the update check has no version server to ask.
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::LogInfoF("carspot: server emulator on {}", embedded->WebSocketUrl());
    } else {
        engine::WebSocketUrl url;
        try {
            url = engine::WebSocketUrl::Parse(server);
        } catch (const std::exception& e) {
            engine::LogErrorF("carspot: not a WebSocket address: {} ({})", server, e.what());
            return 2;
        }
        const std::string hostPort = url.HostHeader();
        engine::Application::SetDebugBuild(!url.secure);
        (url.secure ? hosts.mainHost : hosts.devHost) = hostPort;
        if (url.secure) {
            hosts.globalHost = hostPort;
        }
        engine::LogInfoF("carspot: server {}", server);
    }

    bool loggedIn = false;
    {
    engine::World world;
    world.MakeCurrent();
    engine::AssetSystem::Instance().SetContentRoot(content);
    RegisterPanelComponentTypes();
    const auto loadingToken = LoadingManager::GetInstance().AddChangeFunc([](int kind, const std::any& payload) {
        const auto* text = std::any_cast<std::string>(&payload);
        engine::LogInfoF("loading: kind {} {}", kind, text ? *text : std::string());
    });
    auto* launcher = engine::GameObject::Create("Launcher")->AddComponent<Launcher>();
    launcher->hosts = hosts;
    launcher->content = content;

    std::unique_ptr<scenario::ScenarioPlayer> player;
    if (script || !stopOn.empty()) {
        player = std::make_unique<scenario::ScenarioPlayer>(script ? std::move(*script) : scenario::ScenarioScript{},
                                                            [launcher](const std::string& name) {
                                                                IPanel* p = launcher->gui ? launcher->gui->GetPanel(name) : nullptr;
                                                                return p && p->gameObject()->ActiveInHierarchy();
                                                            });
        if (!stopOn.empty()) {
            player->StopOnPanel(stopOn);
        }
    }

    engine::HeadlessRunner runner(world, options);
    bool announced = false;
    runner.SetStopCondition([&] {
        if (player) {
            player->Tick();
            if (player->Ended()) {
                return true;
            }
        }
        if (!launcher->game || !launcher->game->Started()) {
            return false;
        }
        if (!announced) {
            announced = true;
            engine::LogInfoF("logged in: player {} ({} of 5 loading steps done)", launcher->game->gameData->PlayerAddress,
                             launcher->EndCount());
        }
        return !stay && !player;
    });
    const auto frames = runner.Run(seconds);
    LoadingManager::GetInstance().RemoveChangeFunc(loadingToken);
    loggedIn = launcher->game && launcher->game->Started();
    engine::LogInfoF("carspot: ran {} frames, {}", frames, loggedIn ? "logged in" : "not logged in");
    if (player) {
        using State = scenario::ScenarioPlayer::State;
        const State state = player->GetState();
        const bool waitingForStop = !stopOn.empty() || state == State::Running;
        if (state == State::Failed) {
            engine::LogErrorF("carspot: the script failed: {}", player->Failure());
            loggedIn = false;
        } else if (state == State::Stopped) {
            engine::LogInfoF("carspot: stopped on {}", player->StoppedOn());
        } else if (waitingForStop && state != State::Finished) {
            engine::LogError("carspot: the time ran out before the script ended");
            loggedIn = false;
        }
    }
    }
    // The game is gone; the server goes before the logic its handlers call.
    if (embedded) {
        embedded->Stop();
    }
    if (verification) {
        verification->Stop();
    }
    return loggedIn ? 0 : 1;
}
