// The game-server emulator as a program: serves the session protocol with the same game
// logic as the emulator carspot embeds (accounts, logins, the version manifest), on a fixed
// loopback port until interrupted, and the real-name verification service beside it (https
// on 127.0.0.1 with an authority made at start, whose certificate it writes to a file).
//   carspot-emulator [--port N] [--bind ADDRESS] [--config data.json] [--cert CHAIN.pem --key KEY.pem]
//                    [--verification-port N] [--verification-ca PATH] [--prepared-players]
// Then, as it prints:
//   CARSPOT_VERIFICATION_URL=https://127.0.0.1:8481 CARSPOT_VERIFICATION_CA=<its file>
//       carspot --server=ws://127.0.0.1:8480/ws
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/GameLogic.h"
#include "tools/emulator/game/VerificationService.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv)
{
    emulator::EmulatorOptions options;
    options.port = 8480;
    std::string cert;
    std::string key;
    uint16_t verificationPort = 8481;
    std::string verificationCa;
    bool prepared = false;
#ifdef CARSPOT_BUILT_CONTENT
    std::string config = std::string(CARSPOT_BUILT_CONTENT) + "/Conf/data.json";
#else
    std::string config = "assets/Conf/data.json";
#endif
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            options.port = static_cast<uint16_t>(std::atoi(argv[++i]));
        } else if (arg == "--bind" && hasValue) {
            options.bindAddress = argv[++i];
        } else if (arg == "--config" && hasValue) {
            config = argv[++i];
        } else if (arg == "--cert" && hasValue) {
            cert = argv[++i];
        } else if (arg == "--key" && hasValue) {
            key = argv[++i];
        } else if (arg == "--verification-port" && hasValue) {
            verificationPort = static_cast<uint16_t>(std::atoi(argv[++i]));
        } else if (arg == "--verification-ca" && hasValue) {
            verificationCa = argv[++i];
        } else if (arg == "--prepared-players") {
            prepared = true;
        } else {
            std::cerr << "usage: carspot-emulator [--port N] [--bind ADDRESS] [--config data.json] [--cert CHAIN.pem --key KEY.pem]\n"
                         "                        [--verification-port N] [--verification-ca PATH] [--prepared-players]\n";
            return 2;
        }
    }
    try {
        if (!cert.empty() || !key.empty()) {
            options.tls = emulator::TlsIdentity{ReadFile(cert), ReadFile(key)};
        }
        emulator::GameLogicOptions logicOptions;
        logicOptions.rules = emulator::GameRules::FromConfigFile(config);
        logicOptions.preparedPlayers = prepared;
        emulator::GameServerEmulator server(options);
        emulator::GameLogic logic(server, logicOptions);
        server.Start();
        emulator::VerificationService verification;
        verification.Start(verificationPort);
        // The authority's certificate, for the game to trust (no key in it).
        if (verificationCa.empty()) {
            std::error_code ec;
            const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
            verificationCa = ((ec ? std::filesystem::path(".") : self.parent_path()) / "verification-ca.pem").string();
        }
        {
            std::ofstream out(verificationCa, std::ios::binary | std::ios::trunc);
            out << verification.CaCertificatePem();
            if (!out.flush()) {
                throw std::runtime_error("cannot write " + verificationCa);
            }
        }
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        std::cout << "carspot-emulator: " << server.WebSocketUrl() << " (cookie at " << server.MetricsUrl() << ")"
                  << std::endl;
        std::cout << "carspot-emulator: real-name verification at " << verification.BaseUrl() << ": CARSPOT_VERIFICATION_URL="
                  << verification.BaseUrl() << " CARSPOT_VERIFICATION_CA=" << std::filesystem::absolute(verificationCa).string()
                  << (prepared ? " (new players start prepared)" : "") << std::endl;
        while (!stopRequested) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // The server goes before the logic its handlers call.
        server.Stop();
        verification.Stop();
    } catch (const std::exception& ex) {
        std::cerr << "carspot-emulator: " << ex.what() << "\n";
        return 1;
    }
    return 0;
}
