#include "tools/emulator/game/GameLogic.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/RegularFile.h"
#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqLogin.h"
#include "net/messages/ReqPlatformLogin.h"
#include "net/messages/ReqUpdateClientSave.h"
#include "net/messages/RespLogin.h"
#include "net/messages/RespPlatformLogin.h"
#include "tools/emulator/game/AccountLogic.h"
#include "tools/emulator/game/GmLogic.h"
#include "tools/emulator/game/GuideLogic.h"
#include "tools/emulator/game/VersionManifest.h"

namespace emulator {

namespace {

constexpr const char* Space = "@GameSpace#1";

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

std::string Address(const std::string& type, const std::string& id) { return type + "#" + id + Space; }

}  // namespace

GameRules GameRules::FromConfigFile(const std::filesystem::path& file)
{
    // Only a regular file is opened (a FIFO there would block), and only up to a cap.
    const auto read = engine::RegularFile::Read(file, MaxConfigBytes);
    if (read.status != engine::RegularFile::Status::Ok) {
        throw std::runtime_error("cannot read the configuration " + file.string() + ": " + read.error);
    }
    const auto json = nlohmann::json::parse(read.text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error("the configuration " + file.string() + " is not a JSON object");
    }
    const auto cars = json.find("Cars");
    if (cars == json.end() || !cars->is_array() || cars->empty() || !(*cars)[0].is_object() ||
        !(*cars)[0].contains("Id") || !(*cars)[0]["Id"].is_number_integer()) {
        throw std::runtime_error("the configuration " + file.string() + " has no car with an Id");
    }
    GameRules rules;
    rules.firstCarTemplateId = (*cars)[0]["Id"].get<int32_t>();
    rules.race = std::make_shared<const RaceRules>(RaceRules::FromConfig(json));
    rules.progress = ProgressRules::FromConfig(json);
    rules.carShop = std::make_shared<const CarShopRules>(CarShopRules::FromConfig(json));
    return rules;
}

GameLogic::GameLogic(GameServerEmulator& server, GameLogicOptions options) : server_(server), options_(std::move(options))
{
    RankLogic::Serve(server_, engine::Application::Version());
    rank_ = std::make_unique<RankLogic>(server_);
    carShop_ = std::make_unique<CarShopLogic>(options_.rules.carShop, [this](const std::string& address, const auto& fn) {
        auto lock = Lock();
        Player* p = PlayerAtLocked(address);
        if (p) {
            auto state = CarShopStateOf(*p);
            fn(state);
        }
        return p != nullptr;
    });
    race_ = std::make_unique<RaceLogic>(options_.rules.race, [this](const std::string& address, const auto& fn) {
        auto lock = Lock();
        Player* p = PlayerAtLocked(address);
        if (p) {
            RacePlayerState state{&p->gold, &p->maxCompletedMapId, &p->actionPoints};
            fn(state);
        }
        return p != nullptr;
    });
    progress_ = std::make_unique<ProgressStore>(
        options_.rules.progress, options_.clock,
        [this](const std::string& address, const std::function<void(SharedFields&)>& f) {
            auto lock = Lock();
            Player* player = PlayerAtLocked(address);
            if (!player) {
                return false;
            }
            SharedFields fields{player->gold, player->diamond, player->maxCompletedMapId};
            f(fields);
            return true;
        });
    tasks_ = std::make_unique<TaskLogic>(server_, *progress_);
    shop_ = std::make_unique<ShopLogic>(server_, *progress_);
    server_.Routes([this](RouteTable& r) {
        race_->Install(r);
        r.SetDefault([this](RequestContext& c) {
            // GM operations change a player's state at will: only for tests.
            if (c.Operation().rfind("GM", 0) == 0 && !options_.testMode) {
                return RouteReply::Error(ForbiddenCode, "GM operations are disabled");
            }
            return RouteReply::Ok();
        });
        r.SetOperation("PlatformLogin", [this](RequestContext& c) { return PlatformLogin(c); });
        r.SetOperation("Login", [this](RequestContext& c) { return Login(c); });
        r.SetOperation("UpdateClientSave", [this](RequestContext& c) { return UpdateClientSave(c); });
        GuideLogic::Install(r, *this);
        AccountLogic::Install(r, *this);
        GmLogic::Install(r, *this);
        tasks_->Install(r);
        shop_->Install(r);
        carShop_->Install(r);
        for (const char* report : {"TraceLog", "TraceUserSet"}) {
            r.SetReport(report, [this](RequestContext& c) {
                std::lock_guard lock(mutex_);
                traces_.push_back({c.Route(), std::vector<uint8_t>(c.Body().begin(), c.Body().end())});
            });
        }
    });
}

GameLogic::~GameLogic()
{
    server_.Routes([](RouteTable& r) { r.Clear(); });
    server_.ServeHttpGet(nullptr);
}

RouteReply GameLogic::PlatformLogin(RequestContext& c)
{
    const auto request = Decode<ReqPlatformLogin>(c);
    if (request.PlatformToken.empty()) {
        return RouteReply::Error(InvalidTokenCode, "empty platform token");
    }
    std::lock_guard lock(mutex_);
    auto& token = tokensByAccount_[request.Platform + ":" + request.PlatformToken];
    if (token.empty() || playerIdsByToken_.count(token) == 0) {
        token = "t" + std::to_string(nextId_++) + "-" + c.SessionId();
        NewPlayer(token);
    }
    RespPlatformLogin answer;
    answer.Token = token;
    return RouteReply::Ok(answer.Marshal());
}

GameLogic::Player& GameLogic::NewPlayer(const std::string& token)
{
    Player player;
    player.id = "p" + std::to_string(nextId_++);
    player.address = Address("GDPlayer", player.id);
    player.userInfoAddress = Address("GDUserInfo", player.id);
    player.firstCarAddress = Address("GDCar", player.id + "-1");
    playerIdsByToken_[token] = player.id;
    return playersById_[player.id] = std::move(player);
}

void GameLogic::SendPlayer(RequestContext& c, const Player& player) const
{
    const int32_t firstCar = options_.rules.firstCarTemplateId;
    c.Notify(player.firstCarAddress + ".$update$", Orvan::DeltaWriter()
                                                       .String(0, player.id + "-1")
                                                       .Int32(1, firstCar)
                                                       .Int32(2, 1)
                                                       .Int64(6, 0)
                                                       .Bytes());
    Orvan::MapDelta cars;
    cars.Put(std::to_string(firstCar), player.firstCarAddress);
    Orvan::MapDelta unlocked;
    unlocked.Put(firstCar, true);
    Orvan::MapDelta saves;
    for (const auto& [key, value] : player.clientSaves) {
        saves.Put(key, value);
    }
    Orvan::MapDelta guides;
    for (const auto& [id, finished] : player.guides) {
        guides.Put(id, Orvan::DeltaWriter().Int32(1, id).Bool(2, finished));
    }
    c.Notify(player.address + ".$update$", Orvan::DeltaWriter()
                                               .String(0, player.id)
                                               .Int64(2, player.gold)
                                               .Int64(3, player.diamond)
                                               .String(4, player.userInfoAddress)
                                               .Map(5, cars)
                                               .Int32(6, player.maxCompletedMapId)
                                               .Map(13, saves)
                                               .Map(16, guides)
                                               .Bool(18, player.authorized)
                                               .Int32(19, player.authorizedPlatform)
                                               .String(20, Address("GDRank", player.id))
                                               .Record(21, Orvan::DeltaWriter().Map(1, unlocked).Int32(3, firstCar))
                                               .String(23, Address("GDDynamicConfig", player.id))
                                               .String(24, Address("GDEditorMapList", player.id))
                                               .String(25, Address("GDAdControl", player.id))
                                               .Bytes());
    c.Notify(player.address + ".$update$", progress_->LoginDelta(player.address));
    Player copy = player;
    c.Notify(player.address + ".$update$", CarShopLogic::LoginDelta(CarShopStateOf(copy)));
    rank_->SendLogin(c, player.id);
    c.Notify(player.userInfoAddress + ".$update$",
             Orvan::DeltaWriter().String(0, player.id).String(1, "Player " + player.id).Bytes());
}

RouteReply GameLogic::Login(RequestContext& c)
{
    const auto request = Decode<ReqLogin>(c);
    Player player;
    {
        std::lock_guard lock(mutex_);
        const auto id = playerIdsByToken_.find(request.Token);
        if (id == playerIdsByToken_.end()) {
            return RouteReply::Error(InvalidTokenCode, "invalid token");
        }
        player = playersById_.at(id->second);
    }
    // The player's state goes before the answer, so the client can read it at once.
    SendPlayer(c, player);
    RespLogin answer;
    answer.PlayerAddress = player.address;
    return RouteReply::Ok(answer.Marshal());
}

RouteReply GameLogic::UpdateClientSave(RequestContext& c)
{
    const auto request = Decode<ReqUpdateClientSave>(c);
    Orvan::MapDelta saves;
    {
        std::lock_guard lock(mutex_);
        Player* player = nullptr;
        for (auto& [id, p] : playersById_) {
            if (p.address == c.Address()) {
                player = &p;
            }
        }
        if (!player) {
            return RouteReply::Error(InvalidTokenCode, "no such player");
        }
        if (request.Items) {
            for (const auto& [key, value] : *request.Items) {
                player->clientSaves[key] = value;
                saves.Put(key, value);
            }
        }
    }
    // The saved entries show in the client's mirror only through this echo.
    c.Notify(c.Address() + ".$update$", Orvan::DeltaWriter().Map(13, saves).Bytes());
    return RouteReply::Ok();
}

CarShopPlayerState GameLogic::CarShopStateOf(Player& p) const
{
    // A new player owns the first car; the collection only grows from it.
    p.unlockedCars.emplace(options_.rules.firstCarTemplateId, true);
    return {&p.gold, &p.actionPoints, &p.unlockedCars, &p.carShopBuyTimes, &p.selectedCarId};
}

GameLogic::Player* GameLogic::PlayerAtLocked(const std::string& address)
{
    for (auto& [id, p] : playersById_) {
        if (p.address == address) {
            return &p;
        }
    }
    return nullptr;
}

GameLogic::Player* GameLogic::PlayerByIdLocked(const std::string& id)
{
    const auto it = playersById_.find(id);
    return it == playersById_.end() ? nullptr : &it->second;
}

std::optional<std::string> GameLogic::TokenOfPlayerLocked(const std::string& playerId) const
{
    for (const auto& [token, id] : playerIdsByToken_) {
        if (id == playerId) {
            return token;
        }
    }
    return std::nullopt;
}

std::optional<std::string> GameLogic::TokenOf(const std::string& deviceAccount) const
{
    std::lock_guard lock(mutex_);
    const auto it = tokensByAccount_.find("LOCAL:" + deviceAccount);
    return it == tokensByAccount_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<GameLogic::Player> GameLogic::PlayerOf(const std::string& token) const
{
    std::lock_guard lock(mutex_);
    const auto it = playerIdsByToken_.find(token);
    return it == playerIdsByToken_.end() ? std::nullopt : std::optional<Player>(playersById_.at(it->second));
}

void GameLogic::RevokeToken(const std::string& token)
{
    std::lock_guard lock(mutex_);
    playerIdsByToken_.erase(token);
}

size_t GameLogic::AccountCount() const
{
    std::lock_guard lock(mutex_);
    return tokensByAccount_.size();
}

std::vector<TraceRecord> GameLogic::Traces() const
{
    std::lock_guard lock(mutex_);
    return traces_;
}

}  // namespace emulator
