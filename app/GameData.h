#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "engine/Task.h"
#include "net/Promise.h"

class GameApplication;
class GDAchievement;
class GDCar;
class GDChallenge;
class GDChallengeRecord;
class GDDailyTask;
class GDEditorMapListItem;
class GDGlobalRankItem;
class GDPlayer;
class GDStageRankItem;
class GDUserInfo;

// The client's session: it fetches the session cookie, logs the player in (with the
// stored token, or with a device account made on first start) and owns the root model.
//
// What it needs of the network manager goes through SessionLink, so the session does not
// depend on one transport: the cookie for the next connection, and the two requests of the
// global entity (the platform login answers a token, the login the player's address).
class GameData {
public:
    static constexpr const char* AccessTokenKey = PlayerPrefsManager::AccessTokenKey;
    static constexpr const char* LocalAccountKey = PlayerPrefsManager::LocalAccountKey;

    struct PlatformLoginRequest {
        std::string platform;
        std::string platformToken;
        std::string channel;
        std::string version;
    };
    struct LoginRequest {
        std::string token;
        std::string channel;
        std::string version;
    };
    struct SessionLink {
        std::function<void(const std::string&)> setCookie;
        std::function<Orvan::Promise<std::string>(const PlatformLoginRequest&)> platformLogin;  // the token
        std::function<Orvan::Promise<std::string>(const LoginRequest&)> login;                  // the player's address
        std::function<std::string(const std::string& playerAddress)> userInfoAddress;
        // Whether the server sent the player's entity before its answer; unset: assumed.
        std::function<bool(const std::string& playerAddress)> playerExists;
        // Whether there is a transport to send on; unset: always.
        std::function<bool()> sessionOpen;
    };

    // How one login attempt ended.
    enum class LoginOutcome {
        LoggedIn,
        Refused,      // the server refused it: the token is cleared
        NoTransport,  // the transport gave up or there is none: the token is kept
        Failed,       // anything else (a bad answer): the token is kept
    };
    // Sorts a rejection of the login's requests.
    static LoginOutcome OutcomeOf(const std::exception_ptr& error);

    explicit GameData(GameApplication* game, SessionLink link = {});

    GameApplication* game;
    std::unique_ptr<RootModel> Root;
    std::string cookie;
    // The logged-in player's entity address and its account entity's; empty until the
    // first login, replaced by every later one.
    std::string PlayerAddress;
    std::string UserInfoAddress;

    bool IsLoggedIn() const { return !PlayerAddress.empty(); }
    // The mirrored entities at those addresses; none before the first login.
    std::shared_ptr<GDPlayer> Player() const;
    std::shared_ptr<GDUserInfo> UserInfo() const;

    // The player's cars, oldest first (creation times compared in whole seconds).
    std::vector<std::shared_ptr<GDCar>> Cars() const;
    std::shared_ptr<GDCar> GetCarById(const std::string& carId) const;
    // The position of carId among the player's car ids; 0 when it is not there.
    int GetIndexByCarId(const std::string& carId) const;
    // None when index is not a position among the player's cars.
    std::shared_ptr<GDCar> GetCarByIndex(int index) const;

    // Rankings: every player's, and one stage's (none when the stage has no ranking).
    std::vector<std::shared_ptr<GDGlobalRankItem>> GetAllPlayerRank() const;
    std::optional<std::vector<std::shared_ptr<GDStageRankItem>>> GetMapRank(int32_t mapId) const;
    std::vector<std::shared_ptr<GDEditorMapListItem>> GetCustorMapList() const;
    std::shared_ptr<GDChallenge> GetGDChallengeById(const std::string& id) const;
    std::shared_ptr<GDUserInfo> GetGDUserInfoById(const std::string& id) const;
    std::shared_ptr<GDChallengeRecord> GetGDChallengeRecordById(const std::string& id) const;

    // Daily tasks and achievements whose configuration row exists.
    std::shared_ptr<GDDailyTask> GetGDDailyTaskById(int32_t id) const;
    bool ShowTaskRedByType(int32_t type) const;
    // Sorted by reward state, then template id.
    std::vector<std::shared_ptr<GDDailyTask>> GetTasksByType(int32_t type) const;
    bool ShowAchievementRed() const;
    std::shared_ptr<GDAchievement> GetAchievementById(int32_t id) const;
    // Sorted by reward state, then the time reached, then template id.
    std::vector<std::shared_ptr<GDAchievement>> GetAchievements() const;
    int GetGetRewardCompleteAchievementsCount() const;

    // Sends the parking result; its answer is not awaited.
    void ParkingSuccess(float ratio, bool isPerfect);
    // Records a finished tutorial function in the client save "guide".
    void SaveGuideFuncType(int32_t funcType);
    // The "guide" text for the finished functions plus funcType; empty when it is already in.
    static std::string GuideSaveText(std::vector<int32_t> finished, int32_t funcType);
    bool LoginRunning() const { return loginRunning_; }

    SessionLink& Link() { return link_; }

    // Fetches the session cookie; a failure is reported and leaves the cookies as they were.
    engine::Task ReqHttpServer();
    // Logs in; ends only when a login has succeeded. While one login runs, another call
    // waits for that one instead of starting a second loop beside it. Only a refusal by
    // the server clears the stored token (and is retried after 0.1 s and a new cookie); a
    // login the transport could not carry keeps it and is tried again once a session is
    // there; any other failure (a request left unanswered for loginAnswerSeconds among
    // them) keeps it and is retried like a refusal.
    //
    // With untilSessionLost the call also ends, not logged in, once there is no session
    // (the transport gave up) instead of waiting for one to come back: a reconnect that
    // lost its new session has failed. loggedIn, when given, tells which way it ended.
    engine::Task DoLogin(bool untilSessionLost = false, bool* loggedIn = nullptr);

    void SetToken(const std::string& token);
    void SaveData();
    void ClearData();

    // 32 lower-case hexadecimal digits from a random (version 4) GUID.
    static std::string NewDeviceAccount();

    static constexpr float RetryDelaySeconds = 0.1f;
    // Real seconds a login request may go unanswered while the session stays up before it
    // counts as failed.
    double loginAnswerSeconds = 30.0;
    static constexpr long CookieTimeoutMs = 3000;
    // The cookie reply is a short header and an empty body: a cookie past its cap counts as a
    // failed fetch, a body past its cap is dropped and the cookie still taken.
    static constexpr size_t MaxCookieLength = 4096;
    static constexpr uint64_t MaxCookieReplyBytes = 64 * 1024;

private:
    // One attempt.
    engine::Task TryLogin(LoginOutcome& outcome);

    SessionLink link_;
    bool loginRunning_ = false;
    bool lastLoopLoggedIn_ = false;
};
