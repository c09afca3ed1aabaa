/*
 * Answers questions about the device and the run from one process-wide state, where a value set by
 * the caller wins over one worked out from the environment, /proc or system calls. Language, data
 * folder and reachability are worked out again on each call, while the device facts are read once
 * and kept until replaced or cleared. Opening a URL only leaves a record in that state; a quit
 * request is also passed to the current world. No lock guards the state.
 */
#include "engine/platform/Application.h"

#include "engine/World.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kDefaultVersion = "1.0.0";

struct State {
    std::string version = kDefaultVersion;
#ifdef NDEBUG
    bool debug = false;
#else
    bool debug = true;
#endif
    // Empty means not set, so the getter works the value out; the folder and reachability below
    // follow the same rule.
    std::optional<SystemLanguage> language;
    std::optional<std::filesystem::path> dataFolder;
    std::vector<std::string> openedUrls;
    bool quit = false;
    bool keepScreenOn = false;
    std::optional<NetworkReachability> reachability;
    std::optional<DeviceFacts> device;
    int collections = 0;
    int releases = 0;
};

State& S()
{
    static State state;
    return state;
}

std::string Env(const char* name)
{
    // getenv gives null for an unset name, which must not reach the string constructor; unset and
    // empty then look alike to callers.
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string FirstLine(const char* path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The value after "key" and ':' of the first matching line of a /proc file.
std::string ProcField(const char* path, std::string_view key)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // A prefix match where the first hit wins, so with several processors the first one listed
        // answers.
        if (line.compare(0, key.size(), key) == 0) {
            auto colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            auto start = line.find_first_not_of(" \t", colon + 1);
            return start == std::string::npos ? std::string() : line.substr(start);
        }
    }
    return {};
}

DeviceFacts ReadDevice()
{
    DeviceFacts d;
    d.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (d.deviceModel.empty()) {
        d.deviceModel = "Linux";
    }
    // Zero-filled with one byte held back, so a truncated name still ends in a null.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) {
        d.deviceName = host;
    }
    d.graphicsDeviceName = "Null Device";
    d.graphicsDeviceVendor = "None";
    d.graphicsDeviceVersion = "NullDevice";
    d.processorType = ProcField("/proc/cpuinfo", "model name");
    d.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    // atoi stops at the point, so "2400.750" becomes 2400, and a missing field becomes 0.
    d.processorFrequency = std::atoi(ProcField("/proc/cpuinfo", "cpu MHz").c_str());
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying, so a 32-bit long cannot overflow: 4194304 pages of 4096
        // bytes make 16384 MB.
        d.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    struct utsname u {};
    if (::uname(&u) == 0) {
        d.operatingSystem = std::string(u.sysname) + " " + u.release + " " + u.machine;
    }
    return d;
}

bool HasDefaultRoute()
{
    std::ifstream in("/proc/net/route");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        fields >> iface >> destination;
        // The second column is the destination in hex, all zeros for the default route. A table
        // that cannot be opened yields no lines and counts as no route.
        if (destination == "00000000" && iface != "lo") {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::string& Application::Version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }

bool Application::IsDebugBuild() { return S().debug; }
void Application::SetDebugBuild(bool debug) { S().debug = debug; }

SystemLanguage Application::LanguageFromLocale(std::string_view locale)
{
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return SystemLanguage::Unknown;
    }
    if (locale.starts_with("zh")) {
        // Traditional is tested first: "zh_TW.UTF-8" and "zh_Hant_SG" match here, while "zh_CN" or
        // plain "zh" falls through to simplified.
        if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO") ||
            locale.find("Hant") != std::string_view::npos) {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    if (locale.starts_with("en")) {
        return SystemLanguage::English;
    }
    return SystemLanguage::Other;
}

SystemLanguage Application::GetSystemLanguage()
{
    if (S().language) {
        return *S().language;
    }
    // The first non-empty variable decides, even when it names no language: LC_ALL=C with
    // LANG=en_US.UTF-8 gives Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(name);
        if (!v.empty()) {
            return LanguageFromLocale(v);
        }
    }
    return SystemLanguage::Unknown;
}

void Application::SetSystemLanguage(std::optional<SystemLanguage> language) { S().language = language; }

std::filesystem::path Application::DataFolder()
{
    if (S().dataFolder) {
        return *S().dataFolder;
    }
    if (std::string dir = Env("CARSPOT_DATA_DIR"); !dir.empty()) {
        return dir;
    }
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty()) {
        return std::filesystem::path(xdg) / "carspot";
    }
    if (std::string home = Env("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "carspot";
    }
    // Last resort, dependent on the working directory; current_path throws if that cannot be
    // determined.
    return std::filesystem::current_path() / "carspot-data";
}

void Application::SetDataFolder(std::optional<std::filesystem::path> folder) { S().dataFolder = std::move(folder); }

bool Application::OpenURL(std::string_view url)
{
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return out;
    };
    std::string head = lower(url.substr(0, 8));
    bool web = (head.starts_with("https://") && url.size() > 8) || (head.starts_with("http://") && url.size() > 7);
    if (!web) {
        return false;
    }
    S().openedUrls.emplace_back(url);
    return true;
}

const std::vector<std::string>& Application::OpenedURLs() { return S().openedUrls; }

void Application::Quit()
{
    // Set before looking for a world, so the request is remembered even when there is none.
    S().quit = true;
    if (World* world = World::Current()) {
        world->RequestQuit();
    }
}
bool Application::QuitRequested() { return S().quit; }

void Application::SetKeepScreenOn(bool on) { S().keepScreenOn = on; }
bool Application::KeepScreenOn() { return S().keepScreenOn; }

NetworkReachability Application::InternetReachability()
{
    if (S().reachability) {
        return *S().reachability;
    }
    // Carrier data is reported only through an override; a default route found here counts as
    // local area.
    return HasDefaultRoute() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::SetInternetReachability(std::optional<NetworkReachability> reachability)
{
    S().reachability = reachability;
}

const DeviceFacts& Application::Device()
{
    // One slot is both cache and override, so SetDevice with an empty value makes the next call
    // read the machine again. The returned reference points into the state and must not be kept
    // across SetDevice or Reset.
    if (!S().device) {
        S().device = ReadDevice();
    }
    return *S().device;
}

void Application::SetDevice(std::optional<DeviceFacts> facts) { S().device = std::move(facts); }

void Application::CollectGarbage() { ++S().collections; }
void Application::UnloadUnusedAssets() { ++S().releases; }
int Application::GarbageCollections() { return S().collections; }
int Application::UnusedAssetReleases() { return S().releases; }

void Application::Reset() { S() = State{}; }

}  // namespace engine
