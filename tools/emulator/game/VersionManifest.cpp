/*
 * Answers version checks by matching the request path and building a small JSON manifest; an empty
 * string from Answer means "not a manifest path", which Serve passes on to the server as nullopt.
 */
#include "tools/emulator/game/VersionManifest.h"

#include <nlohmann/json.hpp>

#include "tools/emulator/GameServerEmulator.h"

namespace emulator {

std::string VersionManifest::Answer(const std::string& target, const std::string& currentVersion)
{
    const std::string path = target.substr(0, target.find('?'));
    const std::string prefix = std::string(RootPath) + "/";
    const std::string suffix = "/version.json";
    // The length test comes first: it keeps the subtraction below from wrapping and demands a
    // channel of at least one character. "/wqzrn/version.json" has 19 characters against 7 + 13 =
    // 20 and is refused, though prefix and suffix both match by sharing a slash.
    if (path.size() <= prefix.size() + suffix.size() || path.compare(0, prefix.size(), prefix) != 0 ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return {};
    }
    const std::string channel = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    if (channel.find('/') != std::string::npos) {
        return {};
    }
    return nlohmann::json{{"curVer", currentVersion},
                          {"downloadUrl", ""},
                          {"must", nlohmann::json::array()},
                          {"ask", nlohmann::json::array()}}
        .dump();
}

void VersionManifest::Serve(GameServerEmulator& server, std::string currentVersion)
{
    server.ServeHttpGet([version = std::move(currentVersion)](const std::string& target) -> std::optional<std::string> {
        std::string body = Answer(target, version);
        if (body.empty()) {
            return std::nullopt;
        }
        return body;
    });
}

}  // namespace emulator
