#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage { Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Other };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the device tells about itself; headless, the graphics adapter is a null one.
struct DeviceFacts {
    std::string deviceModel;
    std::string deviceName;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    int graphicsMemorySize = 0;   // MB
    int graphicsShaderLevel = 0;
    std::string processorType;
    int processorCount = 0;
    int processorFrequency = 0;   // MHz
    int systemMemorySize = 0;     // MB
    std::string operatingSystem;
};

// The application services of the device: version, build flavour, language, data
// folder, URLs, quit, screen and network state. Every value can be set, so tests and
// the headless runner decide what the game sees.
class Application {
public:
    static const std::string& Version();
    static void SetVersion(std::string version);

    static bool IsDebugBuild();
    static void SetDebugBuild(bool debug);

    // From the locale environment (LC_ALL, LC_MESSAGES, LANG) unless set.
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(std::optional<SystemLanguage> language);
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // The persistent data folder: CARSPOT_DATA_DIR when given, else "carspot" under the
    // user's data directory ($XDG_DATA_HOME, or ~/.local/share).
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::optional<std::filesystem::path> folder);

    // Only http and https addresses are opened (recorded); anything else is refused,
    // so a text from outside cannot start another program through the URL handler.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();

    static void Quit();
    static bool QuitRequested();

    static void SetKeepScreenOn(bool on);
    static bool KeepScreenOn();

    // A default route on a network interface counts as reachable, unless set.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(std::optional<NetworkReachability> reachability);

    static const DeviceFacts& Device();
    static void SetDevice(std::optional<DeviceFacts> facts);

    // A full collection and the release of unused assets; there is no collector here, so
    // they are only counted.
    static void CollectGarbage();
    static void UnloadUnusedAssets();
    static int GarbageCollections();
    static int UnusedAssetReleases();

    // Back to what the device says, with nothing recorded.
    static void Reset();
};

}  // namespace engine
