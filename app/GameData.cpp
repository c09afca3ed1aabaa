#include "app/GameData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/ClientTools.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDUserInfo.h"
#include "data/entities/IGUIManager.h"
#include "net/OrvanManager.h"
#include "engine/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"

namespace {

// Why an attempt failed, for the log: the message of the exception, never the token.
std::string Reason(const std::exception_ptr& error)
{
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
    try {
        return send(request);
    } catch (...) {
        return Orvan::Promise<std::string>::Reject(std::current_exception());
    }
}

}  // namespace

GameData::GameData(GameApplication* game, SessionLink link)
    : game(game), Root(std::make_unique<RootModel>(game)), link_(std::move(link))
{
}

engine::Task GameData::ReqHttpServer()
{
    engine::HttpOptions options;
    options.timeoutSeconds = CookieTimeoutMs / 1000.0;
    auto request = engine::HttpClient::Instance().Get(GameApplication::httpServerUrl, options);
    co_await request;
    if (request->Succeeded()) {
        cookie = request->GetResponseHeader("Set-Cookie").value_or("");
        if (link_.setCookie) {
            link_.setCookie(cookie);
        }
    } else {
        EventManager::GetInstance().SendEvent(IEventType::New_ConnectFail, {});
        engine::LogError("Error to connect Http Server");
    }
}

engine::Task GameData::TryLogin(bool& succeeded)
{
    succeeded = false;
    auto& settings = engine::StoredSettings::Default();
    const std::string version = engine::Application::Version();
    std::string token = settings.GetString(AccessTokenKey, "");
    if (token.empty()) {
        std::string account = settings.GetString(LocalAccountKey, "");
        if (account.empty()) {
            account = NewDeviceAccount();
            settings.SetString(LocalAccountKey, account);
        }
        if (!link_.platformLogin) {
            engine::LogError("login: no session to send the platform login on");
            co_return;
        }
        auto answer = Send(link_.platformLogin, PlatformLoginRequest{"LOCAL", account, GameApplication::Channel(), version});
        co_await answer;
        // A rejected platform login leaves no token to log in with: the caller treats it as a
        // rejected login and starts again.
        if (!answer.IsResolved() || answer.Result().empty()) {
            engine::LogWarningF("platform login failed: {}", Reason(answer.Exception()));
            co_return;
        }
        token = answer.Result();
        settings.SetString(AccessTokenKey, token);
        settings.Save();
    }
    if (!link_.login) {
        engine::LogError("login: no session to send the login on");
        co_return;
    }
    auto answer = Send(link_.login, LoginRequest{token, GameApplication::Channel(), version});
    co_await answer;
    if (!answer.IsResolved()) {
        engine::LogWarningF("login rejected: {}", Reason(answer.Exception()));
        settings.SetString(AccessTokenKey, "");
        co_return;
    }
    PlayerAddress = answer.Result();
    UserInfoAddress = link_.userInfoAddress ? link_.userInfoAddress(PlayerAddress) : std::string();
    succeeded = true;
}

engine::Task GameData::DoLogin()
{
    if (loginRunning_) {
        // The login already running ends only once logged in; waiting for it gives the
        // caller the same outcome without a second loop sending its own requests.
        co_await engine::WaitUntil([this] { return !loginRunning_; });
        co_return;
    }
    loginRunning_ = true;
    // Cleared also when the task is stopped midway (its frame is destroyed).
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{loginRunning_};
    for (;;) {
        bool succeeded = false;
        co_await TryLogin(succeeded);
        if (succeeded) {
            break;
        }
        engine::StoredSettings::Default().SetString(AccessTokenKey, "");
        co_await engine::WaitForSecondsRealtime(RetryDelaySeconds);
        co_await ReqHttpServer();
    }
}

void GameData::SetToken(const std::string& token) { engine::StoredSettings::Default().SetString(AccessTokenKey, token); }

void GameData::SaveData()
{
    Root->LoadTime = ClientTools::GetLocalTimeStamp();
    PlayerPrefsManager::GetInstance().SaveData(*Root);
}

void GameData::ClearData() { PlayerPrefsManager::GetInstance().Clear(); }

std::string GameData::NewDeviceAccount()
{
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(device());
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

namespace {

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
    if (text.empty()) {
        return;
    }
    auto items = std::make_shared<Orvan::OrderedMap<std::string, std::string>>();
    items->Put("guide", text);
    player->RequestUpdateClientSave(items).Then(
        [](const auto&) { EventManager::GetInstance().SendEvent(IEventType::GuideEnd, {}); },
        [](std::exception_ptr e) {
            if (auto* gui = IGUIManager::Current()) {
                gui->CommonNetworkErrorHandler(e);
            }
        });
}
