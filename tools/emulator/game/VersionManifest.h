#pragma once

#include <string>

namespace emulator {

class GameServerEmulator;

// The publisher's content server as the update check reaches it: GET
// "<RootPath>/<channel>/version.json?_t=..." answers a manifest naming the current version
// as the latest, with nothing to download, so a game pointed here starts without an update.
class VersionManifest {
public:
    static constexpr const char* RootPath = "/wqzrn";

    static void Serve(GameServerEmulator& server, std::string currentVersion);
    // The manifest for a request target, or empty when the target is not a manifest path.
    static std::string Answer(const std::string& target, const std::string& currentVersion);
};

}  // namespace emulator
