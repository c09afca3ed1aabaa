// The game, headless: the start scene of the content pack (launcher, main camera, canvas
// with the panel container, loading view), against the server emulator started in-process
// on a loopback port, or against a given server.
//
//     carspot [--server=URL] [--data-dir=PATH] [--content=PATH] [--seconds=N] [--fps=N] [--fast] [--stay]
//             [--script=PATH] [--stop-on=PANEL] [--race=STAGE[,CAR]] [--park] [--prepared-player]
//             [--host=scripted|debug] [--help]
//
// --server    the game server's WebSocket address (ws://host:port/ws or wss://host/ws), which
//             also answers the update check's manifest unless CARSPOT_CONTENT_ROOT is set;
//             default: the embedded emulator. Either wins over a stored developer server choice.
// --data-dir  the data folder with the stored settings (default: carspot-data beside the program)
// --content   the content pack (default: the one the program was built from, else "assets"
//             beside the program)
// --seconds   the longest run (default 10; negative: until asked to quit); frame time when
//             paced, wall time with --fast
// --fps       frames per second (default 60)
// --fast      frames as fast as possible instead of paced to real time
// --stay      keep running after the login instead of ending there
// --script    play an input script (the format is in tools/scenario/ScenarioScript.h and the
//             README) instead of the headless player; the run goes on after the login
//             (default --seconds 120)
// --stop-on   end the run as soon as this panel is open (as the script command stop-on)
// --park      open the park hub once logged in (through GameApplication::showUIMain)
// --input     the same as --script
// --race      after the login, race that stage (with that car, else the selected one) as the
//             stage selection starts it; the run ends once its result screen is open or, with
//             a script, once the script is done (default --seconds 120)
// --prepared-player  the embedded emulator's new players have reached every stage, finished
//             the tutorials, hold gold for searches and purchases and are signed in (the
//             challenge script and --race of a later stage play from there); against another
//             server start that with its own option (carspot-emulator --prepared-players)
// --host      the host the game runs in: "debug" (default: the desktop stand-ins, whose
//             sign-in always fails) or "scripted" (the Android bridges against the scripted
//             host of engine/host/, whose sign-in answers with a fixed test account)
// --help      this text
//
// Exit codes: 0 once logged in (or at the end of --seconds with --stay, logged in), 1 when
// the time ran out before the login, 2 on a bad argument, 3 when start-up stopped (no
// content, a data folder that cannot be made, a broken configuration); the reason is logged.
// With a script: 0 when its stop panel opened (or, without one, when it ended logged in), 1 when
// it failed or the time ran out, 2 when it cannot be read.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/GameLauncher.h"
#include "app/LoadingManager.h"
#include "app/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetSystem.h"
#include "engine/net/WebSocketUrl.h"
#include "engine/platform/Application.h"
#include "engine/platform/RegularFile.h"
#include "main/GameComposition.h"
#include "main/HeadlessPlayer.h"
#include "park/MeParkingMapScene.h"
#include "park/UIMapEditScene.h"
#include "main/HeadlessRace.h"
#include "race/RacePanelBackPlayController.h"
#include "race/StageFlowScreens.h"
#include "app/ClientTools.h"
#include "data/config/StringConfDataProvider.h"
#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/GameLogic.h"
#include "tools/emulator/game/VerificationService.h"
#include "tools/emulator/game/VersionManifest.h"
#include "tools/scenario/ScenarioError.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "engine/host/HostApplication.h"
#include "engine/host/ScriptedHost.h"
#include "engine/http/HttpClient.h"
#include "app/HostBridgeVariant.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/UIRealNameController.h"
#include "ui/screens/UILoadingController.h"

namespace {

constexpr int kLoggedIn = 0;
constexpr int kTimeUp = 1;
constexpr int kBadArgument = 2;
constexpr int kStartupStopped = 3;

constexpr const char* kUsage =
    "usage: carspot [--server=URL] [--data-dir=PATH] [--content=PATH] [--seconds=N] [--fps=N] [--fast] [--stay] "
    "[--script=PATH] [--stop-on=PANEL] [--race=STAGE[,CAR]] [--park] [--prepared-player] [--host=scripted|debug] "
    "[--help]\n"
    "  --server=URL     game server (ws://host:port/ws or wss://host/ws); default: the embedded emulator\n"
    "  --data-dir=PATH  data folder with the stored settings (default: carspot-data beside the program)\n"
    "  --content=PATH   content pack (default: the one the program was built from)\n"
    "  --seconds=N      longest run (default 10; negative: no limit); wall time with --fast\n"
    "  --fps=N          frames per second (default 60)\n"
    "  --fast           frames as fast as possible instead of paced\n"
    "  --stay           keep running after the login\n"
    "  --script=PATH    play an input script (see the README); default --seconds 120\n"
    "  --stop-on=PANEL  end the run once this panel is open\n"
    "  --park           open the park hub once logged in\n"
    "  --input=PATH     the same as --script\n"
    "  --race=STAGE[,CAR] race a stage after the login; ends when its result is open (or the script is done)\n"
    "  --prepared-player  the embedded emulator's new players have every stage, no tutorials left, gold, a sign-in\n"
    "  --host=NAME      debug (default) or scripted: the Android bridges against the scripted host and its test account\n"
    "exit codes: 0 logged in, 1 time ran out, 2 bad argument, 3 start-up stopped\n";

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

struct Options {
    double seconds = 10.0;
    bool stay = false;
    bool park = false;
    std::string server;
    std::string dataDir;
    std::string content;
    std::string script;
    std::string stopOn;
    std::string race;
    std::string host;
    bool preparedPlayer = false;
    bool secondsGiven = false;
    engine::RunnerOptions runner;
};

std::filesystem::path ProgramFolder(const char* argv0)
{
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        self = std::filesystem::absolute(argv0, ec);
    }
    return self.parent_path();
}

// The content pack: the one named, else the one the program was built from, else
// "assets" beside the program; never the working folder by accident.
std::filesystem::path ContentPack(const std::string& named, const std::filesystem::path& programFolder)
{
    if (!named.empty()) {
        return std::filesystem::absolute(named);
    }
#ifdef CARSPOT_BUILT_CONTENT
    if (std::filesystem::exists(std::filesystem::path(CARSPOT_BUILT_CONTENT) / "catalog.json")) {
        return CARSPOT_BUILT_CONTENT;
    }
#endif
    return programFolder / "assets";
}

}  // namespace

int main(int argc, char** argv)
{
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        double value = 0.0;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg.rfind("--seconds=", 0) == 0 && ParseNumber(arg.substr(10), value)) {
            opt.seconds = value;
            opt.secondsGiven = true;
        } else if (arg.rfind("--fps=", 0) == 0 && ParseNumber(arg.substr(6), value) && value >= 1 && value <= 1000) {
            opt.runner.framesPerSecond = static_cast<int>(value);
        } else if (arg == "--fast") {
            opt.runner.paced = false;
        } else if (arg == "--stay") {
            opt.stay = true;
        } else if (arg == "--park") {
            opt.park = true;
        } else if (arg == "--prepared-player") {
            opt.preparedPlayer = true;
        } else if (Take(arg, "--server=", opt.server) || Take(arg, "--data-dir=", opt.dataDir) ||
                   Take(arg, "--content=", opt.content) || Take(arg, "--script=", opt.script) ||
                   Take(arg, "--input=", opt.script) || Take(arg, "--stop-on=", opt.stopOn) ||
                   Take(arg, "--race=", opt.race) || Take(arg, "--host=", opt.host)) {
            if (!opt.host.empty() && opt.host != "scripted" && opt.host != "debug") {
                engine::LogErrorF("carspot: --host={}: \"scripted\" or \"debug\"", opt.host);
                return kBadArgument;
            }
        } else {
            engine::LogErrorF("unknown or malformed argument: {}", arg);
            std::cerr << kUsage;
            return kBadArgument;
        }
    }

    std::optional<scenario::ScenarioScript> script;
    if (!opt.script.empty()) {
        try {
            script = scenario::ScenarioScript::ReadFile(opt.script);
        } catch (const scenario::ScenarioError& e) {
            engine::LogErrorF("carspot: {}", e.what());
            return kBadArgument;
        }
        if (!opt.secondsGiven) {
            opt.seconds = 120.0;
        }
    }

    int32_t raceStage = 0;
    int32_t raceCar = 0;
    if (!opt.race.empty()) {
        std::string why;
        if (!HeadlessRace::Parse(opt.race, raceStage, raceCar, why)) {
            engine::LogErrorF("carspot: --race={}: {}", opt.race, why);
            return kBadArgument;
        }
        if (!opt.secondsGiven) {
            opt.seconds = 120.0;
        }
    }

    const std::filesystem::path programFolder = ProgramFolder(argv[0]);
    const std::filesystem::path content = ContentPack(opt.content, programFolder);
    if (!std::filesystem::is_regular_file(content / "catalog.json")) {
        engine::LogErrorF("carspot: start-up stopped: no content pack at {} (no catalog.json)", content.string());
        return kStartupStopped;
    }

    const std::filesystem::path folder =
        opt.dataDir.empty() ? programFolder / "carspot-data" : std::filesystem::absolute(opt.dataDir);
    std::error_code ec;
    if (!engine::RegularFile::CreateOwnerOnlyFolder(folder, ec)) {
        engine::LogErrorF("carspot: start-up stopped: the data folder {} cannot be made: {}", folder.string(),
                          ec.message());
        return kStartupStopped;
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        // The game still runs: its settings stay in memory, and the login token with them.
        engine::LogWarningF("carspot: the data folder {} is not writable; settings last for this run only",
                            folder.string());
    }
    engine::Application::SetDataFolder(folder);

    GameApplication::ServerHosts hosts;
    std::unique_ptr<emulator::GameServerEmulator> embedded;
    std::unique_ptr<emulator::GameLogic> logic;
    std::unique_ptr<emulator::VerificationService> verification;
    if (opt.server.empty()) {
        emulator::GameLogicOptions logicOptions;
        logicOptions.preparedPlayers = opt.preparedPlayer;
        try {
            logicOptions.rules = emulator::GameRules::FromConfigFile(content / "Conf" / "data.json");
        } catch (const std::exception& e) {
            engine::LogErrorF("carspot: start-up stopped: {}", e.what());
            return kStartupStopped;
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
        // The embedded server speaks plain WebSocket on loopback and answers the update
        // check's manifest too, so no run contacts a host that is not there.
        hosts.fixedHost = "127.0.0.1:" + std::to_string(embedded->Port());
        hosts.fixedSecure = false;
        UpdateManager::resourceRootUrl = embedded->HttpBaseUrl() + emulator::VersionManifest::RootPath;
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Application::SetDebugBuild(true);
        engine::LogInfoF("carspot: server emulator on {}", embedded->WebSocketUrl());
    } else {
        engine::WebSocketUrl url;
        try {
            url = engine::WebSocketUrl::Parse(opt.server);
        } catch (const std::exception& e) {
            engine::LogErrorF("carspot: not a WebSocket address: {} ({})", opt.server, e.what());
            return kBadArgument;
        }
        hosts.fixedHost = url.HostHeader();
        hosts.fixedSecure = url.secure;
        // The version manifest from the same server (the emulator serves one), unless the
        // content root is set.
        if (const char* root = std::getenv("CARSPOT_CONTENT_ROOT"); !root || !*root) {
            UpdateManager::resourceRootUrl = std::string(url.secure ? "https://" : "http://") + hosts.fixedHost +
                                             emulator::VersionManifest::RootPath;
        }
        engine::Application::SetDebugBuild(!url.secure);
        // The real-name check's service may have an authority of its own (the standalone
        // emulator writes its file); its requests then trust that one.
        if (const char* ca = std::getenv("CARSPOT_VERIFICATION_CA"); ca && *ca) {
            engine::HttpClient::Instance().SetCaFile(ca);
        }
        engine::LogInfoF("carspot: server {}", opt.server);
    }

    // The scripted host stands in for the phone: the Android bridges talk to it.
    std::shared_ptr<engine::host::ScriptedHost> scriptedHost;
    if (opt.host == "scripted") {
        scriptedHost = engine::host::ScriptedHost::ForPlay();
        engine::host::HostApplication::Install(scriptedHost, scriptedHost, scriptedHost);
        SetHostBridgeVariant(HostBridgeVariant::Android);
    } else if (opt.host == "debug") {
        SetHostBridgeVariant(HostBridgeVariant::Debug);
    }

    int exitCode = kTimeUp;
    {
        engine::World world;
        world.MakeCurrent();
        engine::AssetSystem::Instance().SetContentRoot(content);
        GameLauncher::SetServerHosts(hosts);
        const auto loadingToken = LoadingManager::GetInstance().AddChangeFunc([](int kind, const std::any& payload) {
            const auto* text = std::any_cast<std::string>(&payload);
            engine::LogInfoF("loading: kind {} {}", kind, text ? *text : std::string());
        });

        std::string error;
        GameLauncher* launcher = GameComposition::LoadStartScene(error);
        if (!launcher) {
            engine::LogErrorF("carspot: start-up stopped: {}", error);
            exitCode = kStartupStopped;
        } else {
            GameApplication* game = launcher->game;
            // Without an input script nobody else plays: the headless player answers the
            // reconnect dialog by itself.
            std::unique_ptr<scenario::ScenarioPlayer> scripted;
            std::function<void()> hookTips;
            if (script || !opt.stopOn.empty()) {
                scripted = std::make_unique<scenario::ScenarioPlayer>(
                    script ? std::move(*script) : scenario::ScenarioScript{}, [game](const std::string& name) {
                        IPanel* p = game->guiManager ? game->guiManager->GetPanel(name) : nullptr;
                        return p && p->gameObject()->ActiveInHierarchy();
                    });
                if (!opt.stopOn.empty()) {
                    scripted->StopOnPanel(opt.stopOn);
                }
                scripted->openPanel = [game](const std::string& name) -> scenario::OpenAnswer {
                    // The game opens screens once the player is in: logged in, past the
                    // loading screen (and the agreement and the check it leads to).
                    if (!game->Started()) {
                        return scenario::OpenAnswer::NotYet("not logged in yet");
                    }
                    if (UILoadingController::instance) {
                        return scenario::OpenAnswer::NotYet("the loading screen is still open");
                    }
                    if (name == "IUIMap") {
                        StageFlowScreens::OpenStageSelection(game);
                        return true;
                    }
                    // The main menu; the account binding as the main menu's ranking button opens
                    // it for an unbound account; the tasks and achievements as the top bar's tabs
                    // open them; the challenge search as the park hub opens it (without a
                    // target): each with its default show data.
                    if (name == "IUIMain" || name == "UILogin" || name == "UITask" || name == "UIAchievement" ||
                        name == "UIChallenge") {
                        return GUIManager::PushPanelOn(game, name);
                    }
                    return scenario::OpenAnswer::Refused("the game has no opener of that name");
                };
                // What the player sees: the open panels, the last tips and the last requests.
                scenario::ScenarioPlayer* seer = scripted.get();
                emulator::GameLogic* server = logic.get();
                scripted->sight = [game, seer, server] {
                    std::string panels;
                    if (game->guiManager) {
                        for (const auto& ref : game->guiManager->panelStack) {
                            if (IPanel* p = ref.Get(); p && p->gameObject()->ActiveInHierarchy()) {
                                panels += (panels.empty() ? "" : ", ") + p->UIname();
                            }
                        }
                    }
                    std::string text = "panels [" + panels + "]";
                    if (game->guiManager && game->guiManager->GetPanel("IUIGuide")) {
                        engine::GameObject* step = seer->Find("PanelContainer/Panel<IUIGuide>/Anchor/labContent");
                        const auto* label = step ? step->GetComponent<engine::Text>() : nullptr;
                        text += " tutorial \"" + (label ? label->text() : std::string()) + "\"";
                    }
                    // A hint replay on screen: its slot and how long it is.
                    if (auto* replay = game->guiManager ? dynamic_cast<RacePanelBackPlayController*>(
                                                              game->guiManager->GetPanel("RacePanelBackPlay"))
                                                        : nullptr) {
                        const auto shown = replay->dic.find(replay->curIndex);
                        text += " replay slot " + std::to_string(replay->curIndex + 1) +
                                (shown == replay->dic.end() ? std::string(" (not fetched)")
                                                            : " (" + std::to_string(shown->second.list.size()) + " frames)");
                    }
                    const auto& tips = seer->Tips();
                    if (!tips.empty()) {
                        text += " tip \"" + tips.back() + "\"";
                    }
                    if (server) {
                        const auto requests = server->RaceRequests();
                        if (!requests.empty()) {
                            text += " request " + requests.back().operation + " (" + std::to_string(requests.size()) + " race requests)";
                        }
                    }
                    return text;
                };
                // Every tip the panel manager shows reaches the script, by key and as shown
                // (hooked once the manager is there, before the first frame's tips).
                hookTips = [game, seer] {
                    if (!game->guiManager || game->guiManager->onTip) {
                        return;
                    }
                    game->guiManager->onTip = [seer](const std::string& given, const std::string& shown) {
                        seer->NoteTip(given);
                        if (shown != given) {
                            seer->NoteTip(shown);
                        }
                    };
                };
                hookTips();
            }
            if (!script) {
                auto* player = engine::GameObject::Create("HeadlessPlayer")->AddComponent<HeadlessPlayer>();
                player->Attach(*game);
            }

            HeadlessRace* race = nullptr;
            if (raceStage > 0) {
                race = engine::GameObject::Create("HeadlessRace")->AddComponent<HeadlessRace>();
                race->Attach(*game, raceStage, raceCar);
            }

            engine::HeadlessRunner runner(world, opt.runner);
            const auto wallStart = std::chrono::steady_clock::now();
            bool announced = false;
            bool parkOpened = false;
            runner.SetStopCondition([&] {
                if (!game->StartupFailure().empty()) {
                    return true;
                }
                if (scripted) {
                    hookTips();
                    scripted->Tick();
                    if (scripted->Ended()) {
                        return true;
                    }
                    // A script ends the run when it is done: every line passed; with --stop-on
                    // the run goes on until that panel opens.
                    if (scripted->GetState() == scenario::ScenarioPlayer::State::Finished && opt.stopOn.empty() &&
                        (race || !opt.stay)) {
                        return true;
                    }
                }
                if (!opt.runner.paced && opt.seconds >= 0 &&
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() >= opt.seconds) {
                    return true;
                }
                if (!game->Started()) {
                    return false;
                }
                if (!announced) {
                    announced = true;
                    // The embedded server takes a race's end only on a stage the player has
                    // reached: a race asked for on the command line starts from there.
                    if (race && logic) {
                        const int32_t reached = raceStage - 1;
                        logic->EditPlayer(game->gameData->PlayerAddress, [reached](emulator::PlayerRecord& p) {
                            p.maxCompletedMapId = std::max(p.maxCompletedMapId, reached);
                        });
                    }
                    engine::LogInfoF("logged in: player {} ({} of 5 loading steps done)", game->gameData->PlayerAddress,
                                     UILoadingController::instance ? UILoadingController::instance->EndCount() : 0);
                }
                // The hub opens once the start sequence has left the player on the main menu,
                // as a player who opened it from there, so nothing of the start replaces it.
                if (opt.park && !parkOpened && game->guiManager && game->guiManager->GetPanel("IUIMain")) {
                    parkOpened = true;
                    game->showUIMain();
                    const auto* scene = GameDataManager::GetInstance().scene.Get();
                    const auto* view = scene ? scene->scriptUIMainScene.Get() : nullptr;
                    engine::LogInfoF("park hub {}: {} cars parked", view ? "open" : "not open",
                                     view ? view->carGuidObjs.size() : 0);
                }
                if (race) {
                    if (race->Failed()) {
                        return true;
                    }
                    if (!scripted) {
                        return race->Finished();
                    }
                }
                return !opt.stay && !scripted && (!opt.park || parkOpened);
            });
            const auto frames = runner.Run(opt.runner.paced ? opt.seconds : -1.0);
            if (!game->StartupFailure().empty()) {
                engine::LogErrorF("carspot: start-up stopped: {}", game->StartupFailure());
                exitCode = kStartupStopped;
            } else {
                // Logged in at the end: a session lost for good after the login is no success.
                exitCode = game->Started() && game->LoggedIn() ? kLoggedIn : kTimeUp;
            }
            engine::LogInfoF("carspot: ran {} frames, {}", frames,
                             game->Started() && game->LoggedIn() ? "logged in" : "not logged in");
            if (race && exitCode == kLoggedIn && (race->Failed() || (!scripted && !race->Finished()))) {
                engine::LogErrorF("carspot: the race {}", race->Failed() ? "could not start" : "did not end in time");
                exitCode = kTimeUp;
            }
            if (scripted && exitCode == kLoggedIn) {
                using State = scenario::ScenarioPlayer::State;
                const State state = scripted->GetState();
                if (state == State::Failed) {
                    engine::LogErrorF("carspot: the script failed: {}", scripted->Failure());
                    exitCode = kTimeUp;
                } else if (state == State::Stopped) {
                    engine::LogInfoF("carspot: stopped on {}", scripted->StoppedOn());
                } else if (!opt.stopOn.empty() || state == State::Running) {
                    engine::LogError("carspot: the time ran out before the script ended");
                    exitCode = kTimeUp;
                }
            }
        }
        LoadingManager::GetInstance().RemoveChangeFunc(loadingToken);
    }
    GameLauncher::SetServerHosts(std::nullopt);
    if (scriptedHost) {
        // Its replies still on the way find the game gone: the host stops first.
        engine::host::HostApplication::Uninstall();
        scriptedHost->WaitIdle();
    }
    // The game is gone; the server goes before the logic its handlers call.
    if (embedded) {
        embedded->Stop();
    }
    if (verification) {
        verification->Stop();
    }
    return exitCode;
}
