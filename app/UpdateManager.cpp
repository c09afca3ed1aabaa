/*
 * Checks for a newer package at start-up and, if the player agrees, downloads it and passes it to
 * the installer. Start awaits tryUpdate, a coroutine that builds the manifest address, lets
 * OffersUpdate judge the reply, asks the player, downloads and writes, in that order. A step that
 * fails is logged and ends the coroutine, so the steps after it can rely on its result. Screens
 * and host are reached through callbacks, each tested before use because it may be unset. The
 * package stays in memory until its transfer has been checked, and only then goes to disk.
 */
#include "app/UpdateManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "app/VersionData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/semver/SemVerRange.h"
#include "engine/semver/SemVersion.h"

namespace {

std::string DefaultContentRoot()
{
    // A variable that is set but empty counts as unset, so the root never becomes an empty string
    // this way.
    if (const char* root = std::getenv("CARSPOT_CONTENT_ROOT"); root && *root) {
        return root;
    }
    return "https://content.carspot.example/wqzrn";
}

bool IsHttps(const std::string& url)
{
    if (url.size() < 8) {
        return false;
    }
    std::string scheme = url.substr(0, 8);
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme == "https://";
}

// Shown when the transfer or the write fails; a failed install is only logged.
const char* kFailedTip = "下载失败，请稍后重试";

}  // namespace

// The environment is read once, when statics are initialised; changing the variable later has no
// effect.
std::string UpdateManager::resourceRootUrl = DefaultContentRoot();

UpdateManager::UpdateManager(GameApplication* game) : game(game), http(&engine::HttpClient::Instance()) {}

std::string UpdateManager::ManifestUrl(const std::string& channel, std::int64_t utcMilliseconds, std::int32_t localOffsetSeconds)
{
    // Civil date of the local time, from days since the epoch.
    const std::int64_t localSeconds = utcMilliseconds / 1000 - (utcMilliseconds % 1000 < 0 ? 1 : 0) + localOffsetSeconds;
    std::int64_t days = localSeconds / 86400;
    std::int64_t secs = localSeconds % 86400;
    // Division truncates toward zero, so times before 1970 need a floor: -1 local second gives day
    // 0 and second -1, corrected to day -1 and second 86399, which is 23:59 on the day before.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Days now count from 1 March of year 0. Years start in March here, so the leap day falls at
    // the end of a year and needs no special case. Day 19676 becomes 739144: era 5, day of era
    // 8659, year of era 23, day of year 259, which gives 15 November 2023.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so they take one more.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return fmt::format("{}/{}/version.json?_t={:04}{:02}{:02}{:02}{:02}", resourceRootUrl, channel, year, month, day,
                       secs / 3600, (secs / 60) % 60);
}

bool UpdateManager::OffersUpdate(const std::string& manifestText, const std::string& installedVersion, std::string* downloadUrl)
{
    const VersionData data = VersionData::FromJson(manifestText);
    // Filled before the versions are compared, so the caller gets the address even when the answer
    // is false.
    if (downloadUrl) {
        *downloadUrl = data.downloadUrl;
    }
    // A plain text comparison: with equal strings neither the version nor the ranges are parsed.
    if (data.curVer == installedVersion) {
        return false;
    }
    const engine::SemVersion installed = engine::SemVersion::Parse(installedVersion);
    bool offered = false;
    // The loop does not stop at the first match, so a malformed range later in the list still
    // throws. An empty list offers nothing.
    for (const auto& range : data.ask) {
        if (engine::SemVerRange::Parse(range).IsSatisfied(installed)) {
            offered = true;
        }
    }
    return offered;
}

engine::Task UpdateManager::Start()
{
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
        co_return;
    }
    co_await tryUpdate();
}

engine::Task UpdateManager::tryUpdate()
{
    const engine::Clock& clock = engine::Clock::Current();
    const std::int64_t now = clock.UtcMilliseconds();
    const std::string url = ManifestUrl(Channel ? Channel() : std::string(), now, clock.LocalOffsetSeconds(now));
    engine::LogWarning("[UpdateManager] Try Load Version " + url);
    engine::HttpOptions options;
    options.timeoutSeconds = manifestTimeoutSeconds;
    options.maxBodyBytes = MaxManifestBytes;
    auto manifest = http->Get(url, options);
    co_await manifest;
    if (!manifest->Succeeded()) {
        engine::LogWarning("[UpdateManager] Try Load Version failed " + manifest->Error());
        co_return;
    }
    engine::LogWarning("[UpdateManager] Try Load VersionStr " + manifest->Text());
    std::string downloadUrl;
    try {
        if (!OffersUpdate(manifest->Text(), engine::Application::Version(), &downloadUrl)) {
            co_return;
        }
    } catch (const std::exception& e) {
        engine::LogError(std::string("[UpdateManager] DownloadVersionFailed ") + e.what());
        co_return;
    }
    // A manifest without a download address ends here as well, since the field is then empty.
    if (!IsHttps(downloadUrl)) {
        // A package from a plain address could have been swapped on the way.
        engine::LogWarning("[UpdateManager] Download address is not https, no update: " + downloadUrl);
        co_return;
    }
    // Without a dialog nothing would set the closed flag, and the wait below would never end.
    if (!ShowConfirm) {
        engine::LogWarning("[UpdateManager] No confirm dialog to ask with, no update");
        co_return;
    }
    // The flags are shared with the two callbacks, which the dialog owns and may keep longer than
    // this coroutine runs.
    auto closed = std::make_shared<bool>(false);
    auto doUpdate = std::make_shared<bool>(false);
    UpdateConfirmRequest ask;
    ask.cont = "发现新版本，立即更新？";
    ask.confirm = "更新";
    ask.cancel = "跳过";
    ask.hideClose = true;
    ask.isss = true;
    ask.f = [closed, doUpdate] {
        *closed = true;
        *doUpdate = true;
    };
    ask.cancelCallback = [closed, doUpdate] {
        *closed = true;
        *doUpdate = false;
    };
    ShowConfirm(std::move(ask));
    // Ends once either callback has run; if one already ran inside ShowConfirm, no frame is
    // waited.
    while (!*closed) {
        co_await engine::WaitForNextFrame();
    }
    if (!*doUpdate) {
        engine::LogWarning("[UpdateManager] Player Cancel Update");
        co_return;
    }
    if (SetDownloadingApk) {
        SetDownloadingApk(true);
    }
    const std::string target = (engine::Application::DataFolder() / "update.apk").string();
    engine::LogWarning("[UpdateManager] Try Delete Old APK");
    // A missing file is no error for remove, so a first download passes. An old package that
    // cannot be deleted ends the update before anything is fetched.
    try {
        std::filesystem::remove(target);
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("[UpdateManager] Try Delete Old APK failed ") + e.what());
        co_return;
    }
    auto download = http->Get(downloadUrl);
    while (!download->IsDone()) {
        if (SetDownloadProgress) {
            // The bar starts at a tenth: progress 0 shows as 0.1, 0.5 as 0.55 and 1 as 1.0.
            SetDownloadProgress(download->DownloadProgress() * 0.9f + 0.1f);
        }
        co_await engine::WaitForNextFrame();
    }
    // The loop leaves as soon as the download is done, so the final value is reported here.
    if (SetDownloadProgress) {
        SetDownloadProgress(download->DownloadProgress() * 0.9f + 0.1f);
    }
    std::string error;
    if (!download->Succeeded()) {
        error = download->Error();
    } else if (!download->IsSecure()) {
        error = "the package did not come over https from a verified peer";
    }
    if (!error.empty()) {
        if (ShowTips) {
            ShowTips(kFailedTip);
        }
        engine::LogWarning("[UpdateManager] Try Load APK failed " + error);
        co_return;
    }
    try {
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw std::runtime_error("cannot open " + target + " for writing");
        }
        out.write(download->Text().data(), static_cast<std::streamsize>(download->Text().size()));
        // Closing flushes the buffer, so a full disk may show only now; the stream is therefore
        // tested after the close.
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + target);
        }
    } catch (const std::exception& e) {
        if (ShowTips) {
            ShowTips(kFailedTip);
        }
        engine::LogError(std::string("[UpdateManager] DownloadApkFailed ") + e.what());
        co_return;
    }
    try {
        // A missing installer takes the same path as one that throws.
        if (!InstallApk) {
            throw std::runtime_error("no host to install with");
        }
        InstallApk(target);
    } catch (const std::exception& e) {
        engine::LogError(std::string("[UpdateManager] InstallApkFailed ") + e.what());
    }
}
