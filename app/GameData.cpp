/*
 * Logs the player in and answers questions about the player's mirrored entities: cars, guide
 * steps, ranks, tasks and achievements. ReqHttpServer fetches the cookie and hands it to the
 * session link, and DoLogin then repeats TryLogin until the server names a player. The result of a
 * login is two addresses, PlayerAddress and UserInfoAddress. The getters keep no entities of their
 * own: they look them up by address through the network manager on each call, so before a login
 * they come back null, empty or zero. The access token and the local account live in the stored
 * settings, which carry them from one attempt to the next.
 */
#include "app/GameData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/ClientTools.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDAchievement.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeRecord.h"
#include "data/entities/GDDailyTask.h"
#include "data/entities/GDEditorMapList.h"
#include "data/entities/GDGlobalRank.h"
#include "data/entities/GDRank.h"
#include "data/entities/GDStageRank.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDUserInfo.h"
#include "data/entities/IGUIManager.h"
#include "net/NetworkException.h"
#include "net/OrvanManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"

namespace {

// Why an attempt failed, for the log: the message of the exception, never the token.
std::string Reason(const std::exception_ptr& error)
{
    // std::rethrow_exception must not be given a null pointer, so the empty case is answered
    // first.
    if (!error) {
        return "no reason given";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The request's promise; a link that throws while sending counts as a rejection.
template <typename F, typename A>
Orvan::Promise<std::string> Send(const F& send, const A& request)
{
    // Turning a throw into a rejection gives TryLogin one path for both. The link built by
    // GameApplication throws, for example, when the global entity is not registered.
    try {
        return send(request);
    } catch (...) {
        return Orvan::Promise<std::string>::Reject(std::current_exception());
    }
}

// Waits for the answer of a login request, at most `seconds` of real time. False when it
// is still unanswered then.
engine::Task AwaitAnswer(const Orvan::Promise<std::string>& answer, double seconds, bool& answered)
{
    // The deadline is fixed once, before the wait. Both references are used after the coroutine
    // has been suspended, so the caller's promise and flag must outlive this task; TryLogin keeps
    // them in its own frame while it awaits.
    const double until = engine::Time::RealtimeSinceStartupAsDouble() + seconds;
    co_await engine::WaitUntil(
        [&answer, until] { return !answer.IsPending() || engine::Time::RealtimeSinceStartupAsDouble() >= until; });
    // Judged by the promise and not by the clock: an answer that arrives just as the time runs out
    // still counts. A rejection counts as answered too, so the caller has to check IsResolved
    // next.
    answered = !answer.IsPending();
}

}  // namespace

GameData::GameData(GameApplication* game, SessionLink link)
    : game(game), Root(std::make_unique<RootModel>(game)), link_(std::move(link))
{
    // The root model's car choices read the session's player; without them a race started
    // without a named car (the reconnect back into the tutorial stage) would have none.
    Root->playerCars = [this] { return Cars(); };
    // Gives 0 when there is no player or the player has no car atlas. Both callbacks capture this
    // object, which owns Root, so they must not be copied to anything that outlives it.
    Root->selectedCarId = [this] {
        auto player = Player();
        return player && player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
    };
}

// Failure is not returned to the caller: it shows as the New_ConnectFail event and a log line, and
// the callers carry on. The cookie of an earlier request is then still in place, because it is
// replaced only on success.
engine::Task GameData::ReqHttpServer()
{
    engine::HttpOptions options;
    options.timeoutSeconds = CookieTimeoutMs / 1000.0;
    options.maxBodyBytes = MaxCookieReplyBytes;
    // Only the reply's header is used: a page far longer than the empty one expected is
    // cut off at the cap and its cookie still taken.
    options.dropLongBody = true;
    auto request = engine::HttpClient::Instance().Get(GameApplication::httpServerUrl, options);
    co_await request;
    if (request->BodyDropped()) {
        engine::LogWarningF("the cookie reply's body is longer than {} bytes; it is dropped", MaxCookieReplyBytes);
    }
    // A cookie longer than a connection request can carry would fail every connect.
    const size_t cookieLength = request->GetResponseHeader("Set-Cookie").value_or("").size();
    if (request->Succeeded() && cookieLength > MaxCookieLength) {
        engine::LogErrorF("the server's cookie is {} bytes, more than {}", cookieLength, MaxCookieLength);
    }
    // A successful reply without a Set-Cookie header has length 0 and passes this check, so it
    // replaces the former cookie with an empty one.
    if (request->Succeeded() && cookieLength <= MaxCookieLength) {
        cookie = request->GetResponseHeader("Set-Cookie").value_or("");
        if (link_.setCookie) {
            link_.setCookie(cookie);
        }
    } else {
        EventManager::GetInstance().SendEvent(IEventType::New_ConnectFail, {});
        engine::LogError("Error to connect Http Server");
    }
}

// The outcome picks DoLogin's next move. Refused discards the stored token; Failed keeps it and
// retries after a new cookie; NoTransport keeps it and, where the link can report on the session,
// retries without a cookie request.
GameData::LoginOutcome GameData::OutcomeOf(const std::exception_ptr& error)
{
    if (!error) {
        return LoginOutcome::Failed;
    }
    try {
        std::rethrow_exception(error);
    } catch (const Orvan::NoTransportError&) {
        return LoginOutcome::NoTransport;
    } catch (const Orvan::NetworkException&) {
        // Whatever its code: only the transport's own rejection above means no transport.
        return LoginOutcome::Refused;
    } catch (...) {
        return LoginOutcome::Failed;
    }
}

// One attempt: a platform login if no token is stored, then the login itself. It reports through
// the outcome reference, which must stay valid until the task ends, and leaves waiting and
// repeating to DoLogin.
engine::Task GameData::TryLogin(LoginOutcome& outcome)
{
    // Set first so that the early returns below which leave it alone, such as a missing link or a
    // timeout, read as a failure that keeps the token.
    outcome = LoginOutcome::Failed;
    auto& settings = engine::StoredSettings::Default();
    const std::string version = engine::Application::Version();
    std::string token = settings.GetString(AccessTokenKey, "");
    if (token.empty()) {
        std::string account = settings.GetString(LocalAccountKey, "");
        // The generated account is stored and used again, so a platform login made after a refused
        // token presents the same account rather than a new one.
        if (account.empty()) {
            account = NewDeviceAccount();
            settings.SetString(LocalAccountKey, account);
        }
        if (!link_.platformLogin) {
            engine::LogError("login: no session to send the platform login on");
            co_return;
        }
        auto answer = Send(link_.platformLogin, PlatformLoginRequest{"LOCAL", account, GameApplication::Channel(), version});
        bool answered = false;
        co_await AwaitAnswer(answer, loginAnswerSeconds, answered);
        if (!answered) {
            engine::LogWarningF("platform login failed: no answer within {} s", loginAnswerSeconds);
            co_return;
        }
        // A platform login that gives no token leaves nothing to log in with: handled like
        // a failed login, and started again.
        if (!answer.IsResolved()) {
            outcome = OutcomeOf(answer.Exception());
            engine::LogWarningF("platform login failed: {}", Reason(answer.Exception()));
            co_return;
        }
        if (answer.Result().empty()) {
            outcome = LoginOutcome::Refused;
            engine::LogWarning("platform login failed: the answer holds no token");
            co_return;
        }
        token = answer.Result();
        // Stored before the login is sent: if that login times out, the next attempt finds the
        // token and skips the platform login.
        settings.SetString(AccessTokenKey, token);
        settings.Save();
    }
    if (!link_.login) {
        engine::LogError("login: no session to send the login on");
        co_return;
    }
    auto answer = Send(link_.login, LoginRequest{token, GameApplication::Channel(), version});
    bool answered = false;
    co_await AwaitAnswer(answer, loginAnswerSeconds, answered);
    if (!answered) {
        // The session may be up and the server silent on this one request: counted as a
        // failed login (the token is kept) and sent again, rather than waited on for ever.
        engine::LogWarningF("login failed: no answer within {} s", loginAnswerSeconds);
        co_return;
    }
    if (!answer.IsResolved()) {
        outcome = OutcomeOf(answer.Exception());
        engine::LogWarningF("login {}: {}", outcome == LoginOutcome::Refused ? "refused" : "failed",
                            Reason(answer.Exception()));
        co_return;
    }
    const std::string address = answer.Result();
    // Without a playerExists callback a non-empty address is accepted as it is. A rejected address
    // counts as Failed and not Refused, so the token survives for the next attempt.
    if (address.empty() || (link_.playerExists && !link_.playerExists(address))) {
        // The server names a player it never sent: there is nothing to play with.
        engine::LogWarningF("login failed: the answer names the player \"{}\", which the server never sent", address);
        outcome = LoginOutcome::Failed;
        co_return;
    }
    // Both addresses change only here, after the checks, so a failed attempt leaves those of the
    // previous login standing. PlayerAddress comes first because the user info address is looked
    // up through it.
    PlayerAddress = address;
    UserInfoAddress = link_.userInfoAddress ? link_.userInfoAddress(PlayerAddress) : std::string();
    outcome = LoginOutcome::LoggedIn;
}

// With untilSessionLost false this returns only once logged in, however long that takes. With it
// true it may also return when the session is gone, and loggedIn tells the two apart. If given,
// loggedIn must stay valid until the task ends.
engine::Task GameData::DoLogin(bool untilSessionLost, bool* loggedIn)
{
    if (loggedIn) {
        *loggedIn = false;
    }
    // Without a sessionOpen callback the session never counts as lost.
    const auto sessionLost = [this] { return link_.sessionOpen && !link_.sessionOpen(); };
    while (loginRunning_) {
        // The login already running ends once logged in; waiting for it gives the caller the
        // same outcome without a second loop sending its own requests. A loop stopped midway
        // (its task ended) logged nobody in: then this one takes over.
        co_await engine::WaitUntil([&] { return !loginRunning_ || (untilSessionLost && sessionLost()); });
        if (loginRunning_) {
            co_return;  // the session went, and this caller does not wait for it
        }
        // A loop that gave up because its session was lost also leaves this false, so a caller
        // that waited for it starts a loop of its own.
        if (lastLoopLoggedIn_) {
            if (loggedIn) {
                *loggedIn = true;
            }
            co_return;
        }
    }
    // Nothing suspends between the last look at the flag and this line, so two tasks on the same
    // thread cannot both enter the loop.
    loginRunning_ = true;
    lastLoopLoggedIn_ = false;
    // Cleared also when the task is stopped midway (its frame is destroyed).
    struct Running {
        // The reference points into this GameData, which must therefore outlive the login task.
        bool& flag;
        ~Running() { flag = false; }
    } running{loginRunning_};
    // A refused token takes two rounds: the first ends as Refused, blanks the token, pauses and
    // fetches a cookie; the second finds no token and begins with a platform login.
    for (;;) {
        LoginOutcome outcome = LoginOutcome::Failed;
        co_await TryLogin(outcome);
        if (outcome == LoginOutcome::LoggedIn) {
            break;
        }
        if (outcome == LoginOutcome::NoTransport && link_.sessionOpen) {
            // Nothing was refused: the token stays, and the login goes again once the
            // reconnect has brought a session back (no cookie requests meanwhile).
            if (!link_.sessionOpen()) {
                if (untilSessionLost) {
                    engine::LogWarning("login: the session was lost");
                    co_return;
                }
                engine::LogWarning("login: waiting for the session to come back");
                co_await engine::WaitUntil([this] { return link_.sessionOpen(); });
            } else {
                // The session is open again although the request found no transport. The pause
                // keeps an immediate rejection from turning the loop into a busy one.
                co_await engine::WaitForSecondsRealtime(RetryDelaySeconds);
            }
            continue;
        }
        if (outcome == LoginOutcome::Refused) {
            engine::StoredSettings::Default().SetString(AccessTokenKey, "");
        }
        co_await engine::WaitForSecondsRealtime(RetryDelaySeconds);
        // If this request fails the loop still goes round, using the former cookie, and listeners
        // hear New_ConnectFail once per failed request.
        co_await ReqHttpServer();
    }
    // Set before the guard clears loginRunning_, so a waiting caller that sees the loop ended also
    // sees that it succeeded.
    lastLoopLoggedIn_ = true;
    if (loggedIn) {
        *loggedIn = true;
    }
}

// The running session is untouched: TryLogin reads the token from the settings at its next
// attempt. An empty token makes that attempt begin with a platform login.
void GameData::SetToken(const std::string& token) { engine::StoredSettings::Default().SetString(AccessTokenKey, token); }

void GameData::SaveData()
{
    // Stamped before the save so that the stored copy carries the new time.
    Root->LoadTime = ClientTools::GetLocalTimeStamp();
    PlayerPrefsManager::GetInstance().SaveData(*Root);
}

void GameData::ClearData() { PlayerPrefsManager::GetInstance().Clear(); }

// Builds a random UUID as 32 lowercase hex digits without hyphens.
std::string GameData::NewDeviceAccount()
{
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(device());
    }
    // The upper half of the byte is replaced and the lower half stays random: 0xB7 becomes 0x07,
    // then 0x47. In the text this makes the 13th digit a 4.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Only the top two bits are fixed: 0xF7 becomes 0x37, then 0xB7.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t b : bytes) {
        // High half first, so 0x47 is written as "47".
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

namespace {

// Null stands for no network manager, an empty address, or an entity that is not there. Only
// std::out_of_range is absorbed; other exceptions from the look-up reach the caller.
template <typename T>
std::shared_ptr<T> EntityAt(const std::string& address)
{
    auto* manager = Orvan::OrvanManager::Instance();
    if (!manager || address.empty()) {
        return nullptr;
    }
    try {
        return manager->GetEntity<T>(address);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<GDPlayer> GameData::Player() const { return EntityAt<GDPlayer>(PlayerAddress); }

std::shared_ptr<GDUserInfo> GameData::UserInfo() const { return EntityAt<GDUserInfo>(UserInfoAddress); }

std::vector<std::shared_ptr<GDCar>> GameData::Cars() const
{
    std::vector<std::shared_ptr<GDCar>> cars;
    auto player = Player();
    if (!player || !player->Cars) {
        return cars;
    }
    // Cars whose entity cannot be found are left out, so the list can be shorter than the player's
    // car map.
    for (const auto& [id, address] : *player->Cars) {
        if (auto car = EntityAt<GDCar>(address)) {
            cars.push_back(std::move(car));
        }
    }
    // Creation times are milliseconds; cars made within one second compare equal.
    std::stable_sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) {
        return static_cast<int32_t>((a->CreateTime - b->CreateTime) / 1000) < 0;
    });
    return cars;
}

// Null means either that the player has no car with this id or that its entity cannot be found.
std::shared_ptr<GDCar> GameData::GetCarById(const std::string& carId) const
{
    ClientTools::DebugLog(carId);
    auto player = Player();
    if (!player || !player->Cars) {
        return nullptr;
    }
    for (const auto& [id, address] : *player->Cars) {
        if (id == carId) {
            return EntityAt<GDCar>(address);
        }
    }
    return nullptr;
}

// The index counts positions in the player's car map, not in the sorted list from Cars(). A result
// of 0 means the first car, but also an unknown id or no player.
int GameData::GetIndexByCarId(const std::string& carId) const
{
    auto player = Player();
    if (!player || !player->Cars) {
        return 0;
    }
    int index = 0;
    for (const auto& [id, address] : *player->Cars) {
        if (id == carId) {
            return index;
        }
        ++index;
    }
    return 0;
}

// The counterpart of GetIndexByCarId, counting the same map order. With two cars, index 1 passes
// the first at position 0 and returns the second; a negative index, or 2 and above, gives null.
std::shared_ptr<GDCar> GameData::GetCarByIndex(int index) const
{
    auto player = Player();
    if (!player || !player->Cars || index < 0) {
        return nullptr;
    }
    int position = 0;
    for (const auto& [id, address] : *player->Cars) {
        if (position++ == index) {
            return GetCarById(id);
        }
    }
    return nullptr;
}

void GameData::ParkingSuccess(float ratio, bool)
{
    if (auto player = Player()) {
        player->RequestParking(ratio);
    }
}

// Returns the whole new list as text, or an empty text when the step is already in it. The value 1
// is put in front if absent: {3, 5} with step 7 becomes {3, 5, 7}, then "1|3|5|7". The list is
// taken by value, so the caller's own stays unchanged.
std::string GameData::GuideSaveText(std::vector<int32_t> finished, int32_t funcType)
{
    if (std::find(finished.begin(), finished.end(), funcType) != finished.end()) {
        return {};
    }
    finished.push_back(funcType);
    if (std::find(finished.begin(), finished.end(), 1) == finished.end()) {
        finished.insert(finished.begin(), 1);
    }
    std::string text;
    for (size_t i = 0; i < finished.size(); ++i) {
        text += (i ? "|" : "") + std::to_string(finished[i]);
    }
    return text;
}

void GameData::SaveGuideFuncType(int32_t funcType)
{
    auto player = Player();
    if (!player) {
        return;
    }
    const std::string text = GuideSaveText(player->GetCompleteGuideFuncTyps(), funcType);
    // The step was already finished: no request goes out and no GuideEnd event follows.
    if (text.empty()) {
        return;
    }
    auto items = std::make_shared<Orvan::OrderedMap<std::string, std::string>>();
    items->Put("guide", text);
    // GuideEnd is sent only after the server has accepted the save. A rejection goes to the
    // current GUI manager if there is one.
    player->RequestUpdateClientSave(items).Then(
        [](const auto&) { EventManager::GetInstance().SendEvent(IEventType::GuideEnd, {}); },
        [](std::exception_ptr e) {
            if (auto* gui = IGUIManager::Current()) {
                gui->CommonNetworkErrorHandler(e);
            }
        });
}

namespace {

// Keeps the map's order, and a null map gives an empty list. Shared pointers are copied, not the
// entities behind them, and null values are passed on.
template <typename K, typename V>
std::vector<V> ValuesOf(const std::shared_ptr<Orvan::OrderedMap<K, V>>& map)
{
    std::vector<V> values;
    if (map) {
        for (const auto& [key, value] : *map) {
            values.push_back(value);
        }
    }
    return values;
}

}  // namespace

// Follows addresses from the player to the rank entity and on to the global board. A missing link
// anywhere gives an empty list, which looks the same as a board without players.
std::vector<std::shared_ptr<GDGlobalRankItem>> GameData::GetAllPlayerRank() const
{
    auto player = Player();
    auto rank = player ? EntityAt<GDRank>(player->Ranks) : nullptr;
    auto all = rank ? EntityAt<GDGlobalRank>(rank->All) : nullptr;
    return all ? ValuesOf(all->Players) : std::vector<std::shared_ptr<GDGlobalRankItem>>{};
}

// Unlike GetAllPlayerRank this separates two cases: no value when the stage's board cannot be
// reached, an empty list when the board is there but holds no players.
std::optional<std::vector<std::shared_ptr<GDStageRankItem>>> GameData::GetMapRank(int32_t mapId) const
{
    auto player = Player();
    auto rank = player ? EntityAt<GDRank>(player->Ranks) : nullptr;
    // The pointer leads into the map owned by rank, so rank has to stay alive until the address
    // has been used.
    const std::string* address = rank && rank->Stages ? rank->Stages->Find(mapId) : nullptr;
    auto stage = address ? EntityAt<GDStageRank>(*address) : nullptr;
    if (!stage) {
        return std::nullopt;
    }
    return ValuesOf(stage->Players);
}

std::vector<std::shared_ptr<GDEditorMapListItem>> GameData::GetCustorMapList() const
{
    auto player = Player();
    auto list = player ? EntityAt<GDEditorMapList>(player->EditorMapList) : nullptr;
    return list ? ValuesOf(list->Maps) : std::vector<std::shared_ptr<GDEditorMapListItem>>{};
}

// The id is itself the entity's address, as in the two look-ups that follow.
std::shared_ptr<GDChallenge> GameData::GetGDChallengeById(const std::string& id) const { return EntityAt<GDChallenge>(id); }

std::shared_ptr<GDUserInfo> GameData::GetGDUserInfoById(const std::string& id) const { return EntityAt<GDUserInfo>(id); }

std::shared_ptr<GDChallengeRecord> GameData::GetGDChallengeRecordById(const std::string& id) const
{
    return EntityAt<GDChallengeRecord>(id);
}

namespace {

// Drops null tasks and those without a configuration row, which lets the callers use data()
// without a check of their own.
std::vector<std::shared_ptr<GDDailyTask>> TasksWithRows(const std::shared_ptr<GDPlayer>& player)
{
    std::vector<std::shared_ptr<GDDailyTask>> tasks;
    if (player) {
        for (auto& task : ValuesOf(player->DailyTasks)) {
            if (task && task->data()) {
                tasks.push_back(task);
            }
        }
    }
    return tasks;
}

std::vector<std::shared_ptr<GDAchievement>> AchievementsWithRows(const std::shared_ptr<GDPlayer>& player)
{
    std::vector<std::shared_ptr<GDAchievement>> achievements;
    if (player) {
        for (auto& achievement : ValuesOf(player->Achievements)) {
            if (achievement && achievement->data()) {
                achievements.push_back(achievement);
            }
        }
    }
    return achievements;
}

}  // namespace

// Matches the Id of the configuration row, so a task without a row is not found.
std::shared_ptr<GDDailyTask> GameData::GetGDDailyTaskById(int32_t id) const
{
    for (auto& task : TasksWithRows(Player())) {
        if (task->data()->Id == id) {
            return task;
        }
    }
    return nullptr;
}

bool GameData::ShowTaskRedByType(int32_t type) const
{
    for (auto& task : TasksWithRows(Player())) {
        if (task->data()->Belong == type && task->RewardType() == CommonEnum::RewardType::canGet) {
            return true;
        }
    }
    return false;
}

std::vector<std::shared_ptr<GDDailyTask>> GameData::GetTasksByType(int32_t type) const
{
    std::vector<std::shared_ptr<GDDailyTask>> tasks;
    for (auto& task : TasksWithRows(Player())) {
        if (task->data()->Belong == type) {
            tasks.push_back(task);
        }
    }
    // Sorted by the numeric value of the reward state, then by TemplateId, so reordering that enum
    // changes the order of the list. Written as (state, id), the tasks (0, 30), (1, 10), (0, 20)
    // come out as (0, 20), (0, 30), (1, 10).
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
        const auto ra = static_cast<int>(a->RewardType()), rb = static_cast<int>(b->RewardType());
        return ra != rb ? ra < rb : a->TemplateId < b->TemplateId;
    });
    return tasks;
}

bool GameData::ShowAchievementRed() const
{
    for (auto& achievement : AchievementsWithRows(Player())) {
        if (achievement->RewardType() == CommonEnum::RewardType::canGet) {
            return true;
        }
    }
    return false;
}

// Looks up the map key directly, past the filter for configuration rows. The achievement returned
// may therefore have no row, and the caller has to check data() before using it.
std::shared_ptr<GDAchievement> GameData::GetAchievementById(int32_t id) const
{
    auto player = Player();
    auto* found = player && player->Achievements ? player->Achievements->Find(id) : nullptr;
    return found ? *found : nullptr;
}

std::vector<std::shared_ptr<GDAchievement>> GameData::GetAchievements() const
{
    auto achievements = AchievementsWithRows(Player());
    // Three keys in turn: reward state, then the earlier GotTime, then the lower TemplateId.
    // TemplateId decides only between achievements with the same state and time.
    std::stable_sort(achievements.begin(), achievements.end(), [](const auto& a, const auto& b) {
        const auto ra = static_cast<int>(a->RewardType()), rb = static_cast<int>(b->RewardType());
        if (ra != rb) {
            return ra < rb;
        }
        return a->GotTime != b->GotTime ? a->GotTime < b->GotTime : a->TemplateId < b->TemplateId;
    });
    return achievements;
}

int GameData::GetGetRewardCompleteAchievementsCount() const
{
    int count = 0;
    for (auto& achievement : AchievementsWithRows(Player())) {
        // The comparison adds 1 or 0. It counts the state complete, while ShowAchievementRed looks
        // for canGet, so an achievement that lights the mark is not counted here.
        count += achievement->RewardType() == CommonEnum::RewardType::complete;
    }
    return count;
}
