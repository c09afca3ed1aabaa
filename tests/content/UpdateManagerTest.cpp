/*
 * Runs an update check end to end against a local HTTPS server and checks what it asks, downloads,
 * installs and logs. The fixture sets the process-wide Application values and the static
 * resourceRootUrl, then hooks the manager's callbacks to recording members. A test publishes a
 * manifest, calls Run, and reads those members, the captured log and the files on disk. Run moves
 * the coroutine along by alternately polling the HTTP client and stepping the engine, until the
 * check ends or 3000 rounds have passed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "tests/content/support/HttpTestServer.h"
#include "tests/content/support/TempContent.h"

using namespace engine;
using carspot_test::HttpTestServer;
using carspot_test::TempContent;
using carspot_test::TestHttpRequest;
using carspot_test::TestHttpResponse;

namespace {

struct Host : Component {};

class UpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The installed version that the manifests' ranges are matched against: "1.0.x" covers
        // 1.0.0, "~0.9" does not.
        Application::SetVersion("1.0.0");
        Application::SetDataFolder(data.Root());
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        // The server's certificate comes from an authority made for this run, so without this file
        // the client has no reason to accept it and the handshake would fail.
        client.SetCaFile(server.CaFile());
        UpdateManager::resourceRootUrl = server.Url("/wqzrn");
        server.RouteText("/update.apk", std::string(256 * 1024, 'A'));
        manager.http = &client;
        manager.Channel = [] { return std::string("google"); };
        // Only records the request. The check stays waiting until Run calls one of the two
        // callbacks stored in it.
        manager.ShowConfirm = [this](UpdateConfirmRequest r) { asked.push_back(std::move(r)); };
        manager.ShowTips = [this](const std::string& t) { tips.push_back(t); };
        // Keeps just the last value passed, so a test sees the state the check ended in.
        manager.SetDownloadingApk = [this](bool v) { downloading = v; };
        manager.SetDownloadProgress = [this](float p) { progress.push_back(p); };
        manager.InstallApk = [this](const std::string& path) { installed.push_back(path); };
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    // Version, data folder and reachability are static state and would otherwise leak into the
    // next test.
    void TearDown() override { Application::Reset(); }

    // The path is resourceRootUrl's "/wqzrn" plus the channel "google" returned in SetUp. Calling
    // it again replaces the earlier manifest.
    void Manifest(const std::string& json) { server.RouteText("/wqzrn/google/version.json", json); }

    // Starts the check and steps frames (answering the dialog when asked) until it ends.
    void Run(int answer = -1)
    {
        // Drops requests left by an earlier Run, whose callbacks belong to a check that has ended.
        asked.clear();
        auto c = host->StartCoroutine(manager.Start());
        // The bound turns a check that never finishes into a failed assertion below instead of a
        // hung test.
        for (int i = 0; i < 3000 && c.IsRunning(); ++i) {
            client.Poll(2);
            driver.Step();
            if (!asked.empty() && answer >= 0) {
                (answer ? asked.back().f : asked.back().cancelCallback)();
                // The dialog is answered once; without this reset the same callback would be
                // called again in every later round.
                answer = -1;
            }
        }
        // A fatal failure here leaves Run only; the calling test carries on with its own checks.
        ASSERT_FALSE(c.IsRunning());
    }

    // Built from data.Root() rather than the current Application data folder, so it still names
    // the temporary file after a test points that folder elsewhere.
    std::string Apk() const { return (data.Root() / "update.apk").string(); }

    TestDriver driver;
    TempContent data;
    HttpTestServer server{HttpTestServer::Tls::On};
    // Declared after the server and before the manager, so on destruction the manager, which holds
    // a pointer to it, goes first and the server outlives both.
    HttpClient client;
    UpdateManager manager{nullptr};
    Host* host = nullptr;
    std::vector<UpdateConfirmRequest> asked;
    std::vector<std::string> tips;
    std::vector<float> progress;
    std::vector<std::string> installed;
    bool downloading = false;
};

TEST_F(UpdateManagerTest, ManifestDecidesWhetherToAsk)
{
    const std::string https = server.Url("/update.apk");
    struct Case {
        std::string version;
        std::string manifest;
        bool asks;
        const char* logPart;
    };
    // The first two rows stay silent because the version is current or the ask list is empty. With
    // [">=2.0.0", "^1.0.0"], version 1.0.0 fails the first range but meets the second, and one
    // match is enough to ask. A match in "must" alone does not raise the dialog, and a matching
    // "1.x" does not either when the download address is plain http.
    const Case cases[] = {
        {"1.0.0", R"({"curVer": "1.0.0", "downloadUrl": ")" + https + R"(", "ask": ["*"]})", false, ""},
        {"1.0.0", R"({"curVer": "1.1.0", "downloadUrl": ")" + https + R"(", "ask": []})", false, ""},
        {"1.0", R"({"curVer": "1.1.0", "downloadUrl": ")" + https + R"(", "ask": ["<1.1.0"]})", false,
         "[UpdateManager] DownloadVersionFailed Invalid Version: 1.0"},
        {"1.0.0", R"({"curVer": "1.1.0", "downloadUrl": ")" + https + R"(", "ask": ["blerg"]})", false,
         "[UpdateManager] DownloadVersionFailed Invalid comparator: blerg"},
        {"1.0.0", "not json", false, "[UpdateManager] DownloadVersionFailed "},
        {"1.0.0", R"({"curVer": "1.1.0", "downloadUrl": ")" + https + R"(", "ask": [">=2.0.0", "^1.0.0"]})", true, ""},
        {"1.0.0", R"({"curVer": "1.1.0", "downloadUrl": ")" + https + R"(", "must": ["1.0.0"], "ask": ["~0.9"]})", false, ""},
        {"1.0.0", R"({"curVer": "1.1.0", "downloadUrl": "http://cdn.example/a.apk", "ask": ["1.x"]})", false,
         "[UpdateManager] Download address is not https"},
    };
    for (const auto& c : cases) {
        asked.clear();
        Application::SetVersion(c.version);
        Manifest(c.manifest);
        ScopedLogCapture log;
        // Declining keeps the asking row from downloading, which is why installed can be expected
        // empty for every row.
        Run(0);
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.manifest;
        EXPECT_TRUE(log.Contains(c.logPart)) << c.manifest;
        // Compared only up to "_t=", since the value after it depends on the clock.
        EXPECT_TRUE(log.Contains("[UpdateManager] Try Load Version " + server.Url("/wqzrn/google/version.json?_t=")));
        EXPECT_TRUE(installed.empty());
        // EXPECT_EQ above does not stop the test, so the emptiness check guards asked[0] when the
        // dialog failed to appear.
        if (c.asks && !asked.empty()) {
            EXPECT_EQ(asked[0].cont, "发现新版本，立即更新？");
            EXPECT_EQ(asked[0].confirm, "更新");
            EXPECT_EQ(asked[0].cancel, "跳过");
            EXPECT_TRUE(asked[0].hideClose);
            EXPECT_TRUE(asked[0].isss);
        }
    }
}

TEST_F(UpdateManagerTest, ManifestAddressCarriesTheLocalTime)
{
    UpdateManager::resourceRootUrl = "https://c.example/wqzrn";
    // 2023-11-14 22:13:20 UTC, eight hours ahead: 2023-11-15 06:13.
    EXPECT_EQ(UpdateManager::ManifestUrl("google", 1700000000000, 8 * 3600),
              "https://c.example/wqzrn/google/version.json?_t=202311150613");
    // Time zero with no offset gives 1970-01-01 00:00, showing that month, day, hour and minute
    // keep their leading zeros.
    EXPECT_EQ(UpdateManager::ManifestUrl("cn", 0, 0), "https://c.example/wqzrn/cn/version.json?_t=197001010000");
}

TEST_F(UpdateManagerTest, DecliningEndsTheCheck)
{
    Manifest(R"({"curVer": "1.1.0", "downloadUrl": ")" + server.Url("/update.apk") + R"(", "ask": ["1.0.x"]})");
    ScopedLogCapture log;
    Run(0);
    EXPECT_TRUE(log.Contains("[UpdateManager] Player Cancel Update"));
    EXPECT_FALSE(downloading);
    EXPECT_FALSE(std::filesystem::exists(Apk()));
}

TEST_F(UpdateManagerTest, AcceptedUpdateDownloadsWithProgressAndInstalls)
{
    // Leaves a three-byte file where the download goes. The temporary stream closes at the end of
    // the statement, so the file is complete before the check starts, and the size test below
    // proves it was replaced.
    std::ofstream(Apk()) << "old";
    Manifest(R"({"curVer": "1.1.0", "downloadUrl": ")" + server.Url("/update.apk") + R"(", "ask": ["1.0.x"]})");
    Run(1);
    EXPECT_TRUE(downloading);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.1f);
    EXPECT_EQ(progress.back(), 1.0f);
    for (std::size_t i = 1; i < progress.size(); ++i) {
        // Equal neighbours are allowed; progress may repeat a value but must not fall.
        EXPECT_LE(progress[i - 1], progress[i]);
    }
    ASSERT_EQ(installed, std::vector<std::string>{Apk()});
    EXPECT_EQ(std::filesystem::file_size(Apk()), 256u * 1024u);
    EXPECT_TRUE(tips.empty());
}

TEST_F(UpdateManagerTest, FailuresEndTheCheckWithTheirLogLine)
{
    // Speaks plain HTTP, so the redirect registered below leads from https to http. It is declared
    // outside the loop because the route's handler refers to it.
    HttpTestServer plain;
    plain.RouteText("/app.apk", "APK");
    server.Route("/redirect.apk", [&plain](const TestHttpRequest&) { return TestHttpResponse::Redirect(plain.Url("/app.apk")); });
    struct Case {
        const char* name;
        std::string downloadUrl;
        std::function<void()> prepare;
        std::function<void()> install;
        const char* logPart;
        bool tip;
    };
    const Case cases[] = {
        {"delete fails", server.Url("/update.apk"),
         [this] {
             // Turns the APK path into a directory with a child, which a plain file removal cannot
             // delete.
             std::filesystem::create_directories(Apk() + "/inside");
         },
         nullptr, "[UpdateManager] Try Delete Old APK failed ", false},
        {"download fails", server.Url("/missing.apk"), nullptr, nullptr, "[UpdateManager] Try Load APK failed HTTP/1.1 404", true},
        {"download leaves https", server.Url("/redirect.apk"), nullptr, nullptr, "[UpdateManager] Try Load APK failed Protocol \"http\"", true},
        {"write fails", server.Url("/update.apk"),
         // Nothing can create files there, not even root.
         [] { Application::SetDataFolder(std::filesystem::path("/proc")); },
         nullptr, "[UpdateManager] DownloadApkFailed ", true},
        {"install fails", server.Url("/update.apk"), nullptr, [] { throw std::runtime_error("no installer"); },
         "[UpdateManager] InstallApkFailed no installer", false},
    };
    for (const auto& c : cases) {
        tips.clear();
        installed.clear();
        std::error_code ec;
        // Clears what the previous row left, including the directory tree of the first row. This
        // and the folder reset must come before prepare, which sets up the row's own fault.
        std::filesystem::remove_all(Apk(), ec);
        Application::SetDataFolder(data.Root());
        if (c.prepare) {
            c.prepare();
        }
        // A row without its own installer gets the recording one back, so a throwing installer
        // does not carry over to another row.
        manager.InstallApk = c.install ? [f = c.install](const std::string&) { f(); }
                                       : std::function<void(const std::string&)>([this](const std::string& p) { installed.push_back(p); });
        Manifest(R"({"curVer": "1.1.0", "downloadUrl": ")" + c.downloadUrl + R"(", "ask": ["1.0.x"]})");
        ScopedLogCapture log;
        Run(1);
        EXPECT_TRUE(log.Contains(c.logPart)) << c.name;
        // The player sees a tip when downloading or writing fails, but not when deleting the old
        // file or installing fails; those are only logged.
        EXPECT_EQ(tips, c.tip ? std::vector<std::string>{"下载失败，请稍后重试"} : std::vector<std::string>{}) << c.name;
        EXPECT_TRUE(installed.empty()) << c.name;
    }
}

// A manifest server that takes the request and never answers: the check gives up after its
// time-out, logs the failure, and start-up goes on.
TEST_F(UpdateManagerTest, AManifestServerThatNeverAnswersTimesOut)
{
    server.Route("/wqzrn/google/version.json", [](const TestHttpRequest&) { return TestHttpResponse::With(TestHttpResponse::Action::Stall); });
    // Has to run out before Run's 3000 rounds do, or the assertion there fails first.
    manager.manifestTimeoutSeconds = 0.5;
    ScopedLogCapture log;
    Run();
    EXPECT_TRUE(log.Contains("[UpdateManager] Try Load Version failed ")) << "timed out";
    EXPECT_TRUE(asked.empty());
}

// A manifest far longer than one can be (here 8 MiB of a valid JSON list, as a server that
// never stops sending would start): the check stops reading at its cap, counts as failed,
// and start-up goes on without asking.
TEST_F(UpdateManagerTest, AManifestPastItsCapIsAFailedCheck)
{
    // The list is left open here and closed by "]}" after the loop, so the text is valid JSON and
    // its length is the sole reason to reject it.
    std::string endless = R"({"curVer": "1.1.0", "downloadUrl": ")" + server.Url("/update.apk") + R"(", "ask": ["1.0.x")";
    while (endless.size() < 8 * 1024 * 1024) {
        endless += R"(, "1.0.x")";
    }
    Manifest(endless + "]}");
    ScopedLogCapture log;
    // Would accept the update if the dialog appeared, so an empty installed list also shows that
    // nothing went further.
    Run(1);
    EXPECT_TRUE(log.Contains("[UpdateManager] Try Load Version failed response body longer than 65536 bytes"));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(installed.empty());

    // One just under the cap is still read.
    std::string fits = R"({"curVer": "1.1.0", "downloadUrl": ")" + server.Url("/update.apk") + R"(", "ask": ["1.0.x")";
    // Each entry adds 9 bytes. The loop stops at most 56 bytes below the cap, and "]}" adds 2, so
    // the manifest ends 54 to 62 bytes short of it. "9.9.x" does not match 1.0.0; the question
    // comes from the leading "1.0.x".
    while (fits.size() < UpdateManager::MaxManifestBytes - 64) {
        fits += R"(, "9.9.x")";
    }
    Manifest(fits + "]}");
    Run(0);
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(UpdateManagerTest, NoNetworkSkipsTheCheck)
{
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    ScopedLogCapture log;
    Run();
    // Not even the "Try Load Version" line may appear, as the check must end before building a
    // request.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
