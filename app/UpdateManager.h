#pragma once

#include <functional>
#include <string>

#include "app/UpdateConfirmRequest.h"
#include "engine/Task.h"

class GameApplication;

namespace engine {
class HttpClient;
}

// The update check of start-up: reads the version manifest of the distribution channel,
// asks the player when an update is offered, downloads the new package into the data
// folder with progress on the loading screen and hands it to the host's installer.
// Every failure ends the check and start-up goes on.
//
// A package is installed only when it came over https from a peer whose certificate was
// verified; a manifest whose download address is not https offers no update.
class UpdateManager {
public:
    explicit UpdateManager(GameApplication* game);

    GameApplication* game;
    // The content root, an https address ending in "wqzrn"; CARSPOT_CONTENT_ROOT when set.
    static std::string resourceRootUrl;

    // Where the check reaches the screens and the host. The panel manager, the loading
    // screen and the host bridge set them as they are built.
    std::function<void(UpdateConfirmRequest)> ShowConfirm;  // opens "UIConfirm" (not as a default panel)
    std::function<void(const std::string&)> ShowTips;       // a tip, looked up in the string table
    std::function<void(bool)> SetDownloadingApk;            // UILoadingController.instance.downloadingApk
    std::function<void(float)> SetDownloadProgress;         // UILoadingController.instance.downloadProgress
    std::function<void(const std::string&)> InstallApk;    // MainActivity.installApk(path)
    std::function<std::string()> Channel;                   // GameApplication::Channel
    engine::HttpClient* http;
    // A manifest server that never answers must not hold start-up: after this the check
    // counts as failed and start-up goes on.
    double manifestTimeoutSeconds = 5.0;
    // A manifest is four short fields; a longer body (one that never ends) is a failed check
    // once this much has come, however fast it comes.
    static constexpr std::uint64_t MaxManifestBytes = 64 * 1024;

    // Ends at once without network access; otherwise waits for tryUpdate.
    engine::Task Start();
    engine::Task tryUpdate();

    // The manifest address for the channel at the local time (yyyyMMddHHmm defeats caches).
    static std::string ManifestUrl(const std::string& channel, std::int64_t utcMilliseconds, std::int32_t localOffsetSeconds);

    // Whether the manifest offers an update to the installed version; throws for an
    // unreadable manifest or a version or range that does not parse.
    static bool OffersUpdate(const std::string& manifestText, const std::string& installedVersion, std::string* downloadUrl);
};
