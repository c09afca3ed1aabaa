/*
 * Holds the emulator's players and connects the game operations to them. The constructor builds
 * the separate logic objects, lends them player state through callbacks that run under the lock,
 * and installs their handlers; some handlers are then wrapped so that tasks and balances follow
 * what a request did. PlatformLogin turns an account into a token, and Login turns the token into
 * a stream of state notifications followed by the answer. Edits made through Edit compare the
 * record before and after, and the resulting notes are sent once the lock is released.
 */
#include "tools/emulator/game/GameLogic.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/config/ConfigRows.h"
#include "data/config/StaticConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/RegularFile.h"
#include "net/OrvanDeltaWriter.h"
#include "data/entities/GDAward.h"
#include "net/messages/ReqAtlasBuyTrial.h"
#include "net/messages/ReqAtlasRecoverAP.h"
#include "net/messages/ReqEndRaceAtlas.h"
#include "net/messages/ReqEndRaceAtlasDouble.h"
#include "net/messages/ReqGetAchievementAward.h"
#include "net/messages/ReqGetTaskAward.h"
#include "net/messages/RespAtlasBuy.h"
#include "net/messages/RespBuildBuilding.h"
#include "net/messages/RespBuyRandomCar.h"
#include "net/messages/RespChangeParkingMap.h"
#include "net/messages/RespCollectBuildingGold.h"
#include "net/messages/RespRerollLastCar.h"
#include "net/messages/RespSearchChallengeTarget.h"
#include "net/messages/RespShopBuy.h"
#include "net/messages/RespUpgradeBuilding.h"
#include "net/messages/RespUpgradeCar.h"
#include "net/messages/RespUpgradeCarShop.h"
#include "net/messages/RespUpgradeParkingMap.h"
#include "net/messages/ReqAtlasSelectCar.h"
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

constexpr int32_t NotOwnedCode = 20001;
constexpr const char* Space = "@GameSpace#1";

// The caller picks the message type, which has to be the one the operation's body carries.
template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

// Type "GDPlayer" and id "p8" give "GDPlayer#p8@GameSpace#1", the form in which players are looked
// up by address.
std::string Address(const std::string& type, const std::string& id) { return type + "#" + id + Space; }

}  // namespace

GameRules GameRules::FromConfigFile(const std::filesystem::path& file)
{
    // Only a regular file is opened (a FIFO there would block), and only up to a cap.
    const auto read = engine::RegularFile::Read(file, MaxConfigBytes);
    if (read.status != engine::RegularFile::Status::Ok) {
        throw std::runtime_error("cannot read the configuration " + file.string() + ": " + read.error);
    }
    GameRules rules = FromConfigText(read.text, file.string());
    // The replays lie beside the configuration's folder, not in it: for data/Config/game.json the
    // folder is data/Replays.
    rules.replayFolder = file.parent_path().parent_path() / "Replays";
    return rules;
}

// Reads the same text twice: once into the typed configuration and once as plain JSON, because
// some rule sets are built from one and some from the other. The origin serves only to name the
// source in error messages.
GameRules GameRules::FromConfigText(const std::string& json, const std::string& origin)
{
    std::unique_ptr<StaticConfig> config;
    try {
        config = StaticConfig::FromString(json);
    } catch (const std::exception& e) {
        throw std::runtime_error("the configuration " + origin + " does not load: " + e.what());
    }
    // The first car row is the car every new player starts with, so a configuration without it is
    // refused here rather than at the first login.
    if (!config || config->Cars.empty() || !config->Cars.front()) {
        throw std::runtime_error("the configuration " + origin + " has no car with an Id");
    }
    GameRules rules;
    const auto& car = *config->Cars.front();
    rules.firstCarTemplateId = car.Id;
    rules.firstCarPower = car.MaxCount;
    // Null rows are skipped. If two rows share an Id, the later one sets the power limit.
    for (const auto& row : config->Cars) {
        if (row) {
            rules.carMaxPower[row->Id] = row->MaxCount;
        }
    }
    // A configuration without this section leaves the starting gold and diamonds at the defaults
    // of GameRules; the parking map below is treated the same way.
    if (config->BaseConfig) {
        rules.defaultGold = config->BaseConfig->Default_Gold_Count;
        rules.defaultDiamond = config->BaseConfig->Default_Diamond_Count;
    }
    if (!config->MapEdit.empty() && config->MapEdit.front()) {
        rules.parkingMapId = config->MapEdit.front()->Id;
    }
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw std::runtime_error("the configuration " + origin + " is not a JSON object");
    }
    rules.race = std::make_shared<const RaceRules>(RaceRules::FromConfig(parsed));
    rules.progress = ProgressRules::FromConfig(parsed);
    rules.carShop = std::make_shared<const CarShopRules>(CarShopRules::FromConfig(parsed));
    auto park = ParkRules::FromConfig(parsed);
    // This has to be set before the park rules are moved into a shared const object, after which
    // they can no longer be changed.
    park.firstCarTemplateId = rules.firstCarTemplateId;
    rules.park = std::make_shared<const ParkRules>(std::move(park));
    rules.garage = std::make_shared<const GarageRules>(GarageRules::FromConfig(parsed));
    rules.stage = std::make_shared<const StageRules>(StageRules::FromConfig(*config));
    rules.challenge = std::make_shared<const ChallengeRules>(ChallengeRules::FromConfig(parsed));
    return rules;
}

// The order of construction matters: the stage logic takes references to the rank and race
// objects, and the task and shop logic take one to the progress store, so those must exist first.
// The routes come last, when every object a handler may reach has been built.
GameLogic::GameLogic(GameServerEmulator& server, GameLogicOptions options) : server_(server), options_(std::move(options))
{
    RankLogic::Serve(server_, engine::Application::Version());
    rank_ = std::make_unique<RankLogic>(server_);
    customStages_ = std::make_unique<CustomStageLogic>();
    // The lent state points into the player and is valid only while fn runs, because the lock is
    // released when this callback returns. A false result means that no player has the address.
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
            // The race logic gets pointers to the player's own fields, so what it writes takes
            // effect at once, without passing through Edit and its notes.
            RacePlayerState state{&p->gold, &p->maxCompletedMapId, &p->actionPoints};
            fn(state);
        }
        return p != nullptr;
    }, [this](RequestContext& c, int32_t maxCompletedMapId) {
        // The task logic is created further down. This is sound because the pointer is read when
        // the callback runs, which needs a request, and the routes are installed only at the end
        // of the constructor.
        tasks_->FollowMaxCompletedMapId(c, maxCompletedMapId);
    });
    race_->SetReplayFolder(options_.rules.replayFolder);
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
    park_ = std::make_unique<ParkLogic>(
        options_.rules.park ? options_.rules.park : std::make_shared<const ParkRules>(),
        [this](const std::string& address, const auto& fn) { return WithParkPlayer(address, fn); },
        [this](const std::string& id, ParkState& park, ParkLogic::ParkOwner& owner, auto& templates) {
            return OtherPark(id, park, owner, templates);
        },
        [clock = options_.clock] {
            // A clock given in the options decides the time, which lets a caller control it;
            // otherwise the time is the system clock in milliseconds since the epoch.
            return clock ? static_cast<int64_t>(clock())
                         : static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::system_clock::now().time_since_epoch())
                                                    .count());
        });
    garage_ = std::make_unique<GarageLogic>(
        options_.rules.garage, [this](const std::string& address, const auto& change, std::string& refusal, auto& notes) {
            return GarageEdit(address, change, refusal, notes);
        });
    editor_ = std::make_unique<EditorLogic>(
        [this](const std::string& address, const auto& fn) { return WithParkPlayer(address, fn); });
    stage_ = std::make_unique<StageLogic>(*this, *rank_, *race_,
                                          options_.rules.stage ? options_.rules.stage : std::make_shared<const StageRules>());
    challenge_ = std::make_unique<ChallengeLogic>(
        server_, *this, options_.rules.challenge ? *options_.rules.challenge : ChallengeRules{});
    // The park logic reports a new challenge through this hook, so it needs no knowledge of the
    // challenge logic that registers it.
    park_->OnChallengeMade([this](RequestContext& c, const std::string& challenge, const std::string& challenger) {
        challenge_->Register(c, challenge, challenger);
    });
    server_.Routes([this](RouteTable& r) {
        race_->Install(r);
        park_->Install(r);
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
        r.SetOperation("AtlasSelectCar", [this](RequestContext& c) { return AtlasSelectCar(c); });
        r.SetOperation("AtlasRecoverAP", [this](RequestContext& c) { return AtlasRecoverAP(c); });
        GuideLogic::Install(r, *this);
        AccountLogic::Install(r, *this);
        GmLogic::Install(r, *this);
        tasks_->Install(r);
        shop_->Install(r);
        carShop_->Install(r);
        garage_->Install(r);
        editor_->Install(r);
        stage_->Install(r);
        customStages_->Install(r);
        challenge_->Install(r);
        // Both calls wrap handlers that are already in the table, so they must follow all the
        // installs above. For an operation in both sets, such as AtlasBuy, the charge wrapper is
        // the outer one: it reads the balance, runs the deed wrapper, which runs the real handler,
        // and then reads the balance again.
        FollowDeeds(r);
        FollowCharges(r);
        for (const char* report : {"TraceLog", "TraceUserSet"}) {
            r.SetReport(report, [this](RequestContext& c) {
                std::lock_guard lock(mutex_);
                // The body is copied, so the record does not depend on the request once it is
                // over; Traces hands the list out.
                traces_.push_back({c.Route(), std::vector<uint8_t>(c.Body().begin(), c.Body().end())});
            });
        }
    });
}

// Replaces chosen operations with wrappers that call the earlier handler and then report what was
// done to the task logic. The deeds are worked out from the request, the answer or the player's
// state after the handler, depending on the operation.
void GameLogic::FollowDeeds(RouteTable& r)
{
    using Deed = TaskLogic::Deed;
    using Deeds = std::function<std::vector<Deed>(RequestContext&, const RouteReply&)>;
    // After the handler of an operation answered without an error, what the request did
    // moves the tasks and achievements; their change reaches the client before the answer.
    auto after = [this, &r](const char* operation, Deeds deeds) {
        // The handler is copied out now and kept by the wrapper, since SetOperation below puts the
        // wrapper in its place. An operation nobody installed is left alone.
        RouteHandler handler = r.Operation(operation);
        if (!handler) {
            return;
        }
        r.SetOperation(operation, [this, handler, deeds = std::move(deeds)](RequestContext& c) {
            RouteReply reply = handler(c);
            if (reply.code == 0) {
                // A request may be addressed to a car, while tasks are recorded under the player's
                // address. BalanceOf is used here to find that player; the balance itself is not
                // needed.
                const auto owner = BalanceOf(c.Address());
                for (const auto& deed : deeds(c, reply)) {
                    if (owner) {
                        tasks_->Record(c, owner->playerAddress, deed);
                    }
                }
            }
            return reply;
        });
    };
    // Builds a rule for operations where success alone counts as one deed, whatever the request or
    // answer holds.
    auto once = [](int32_t taskKind, int32_t achievementKind = 0) {
        return [=](RequestContext&, const RouteReply&) { return std::vector<Deed>{{taskKind, achievementKind, 1}}; };
    };
    // The number of cars in the collection, once a request may have changed it.
    auto carsOwned = [this](RequestContext& c) {
        std::vector<Deed> deeds;
        auto lock = Lock();
        if (const Player* p = OwnerAtLocked(c.Address())) {
            // The count is the size of the whole collection now, not the change made by the
            // request: three cars and two box cars give 5. It is the one deed here that carries
            // the extra true.
            deeds.push_back({0, TaskLogic::AchievementCarsOwned,
                             static_cast<int64_t>(p->cars.size() + p->boxCars.size()), true});
        }
        return deeds;
    };
    // A request whose BonusType says an advert was watched to the end.
    auto advert = [](auto decoded) {
        return [](RequestContext& c, const RouteReply&) {
            const auto request = Decode<decltype(decoded)>(c);
            return request.BonusType == EMAdBonusType::AdVideo ? std::vector<Deed>{{TaskLogic::TaskAdverts, 0, 1}}
                                                               : std::vector<Deed>{};
        };
    };
    after("Parking", once(TaskLogic::TaskParks, TaskLogic::AchievementParks));
    // A race that ended in some other result is still answered without an error, so the result in
    // the request decides whether a stage was cleared.
    after("EndRaceAtlas", [](RequestContext& c, const RouteReply&) {
        const auto request = Decode<ReqEndRaceAtlas>(c);
        return request.Result == EMRaceResult::Completed ? std::vector<Deed>{{TaskLogic::TaskStagesCleared, 0, 1}}
                                                         : std::vector<Deed>{};
    });
    after("UpgradeCar", once(TaskLogic::TaskCarLevelUps));
    // The amount collected is known only from the answer, so it is decoded again and its positive
    // gold awards are summed. Gold awards of 120 and 30 beside 5 diamonds give one deed of 150; a
    // sum of zero gives none.
    after("CollectBuildingGold", [](RequestContext&, const RouteReply& reply) {
        RespCollectBuildingGold answer;
        answer.Unmarshal(reply.body, 0, static_cast<int32_t>(reply.body.size()));
        int64_t gold = 0;
        if (answer.Awards) {
            for (const auto& [key, award] : *answer.Awards) {
                if (award && award->ItemId == ProgressStore::GoldId && award->ItemCount > 0) {
                    gold += award->ItemCount;
                }
            }
        }
        return gold > 0 ? std::vector<Deed>{{TaskLogic::TaskGoldCollected, 0, gold}} : std::vector<Deed>{};
    });
    after("AdShopBuy", once(TaskLogic::TaskAdverts));
    after("EndRaceAtlasDouble", advert(ReqEndRaceAtlasDouble{}));
    after("AtlasRecoverAP", advert(ReqAtlasRecoverAP{}));
    after("GetTaskAward", advert(ReqGetTaskAward{}));
    after("GetAchievementAward", advert(ReqGetAchievementAward{}));
    // These operations may add or remove a car, so the collection is counted again after each of
    // them, even if it turns out unchanged.
    for (const char* operation : {"AtlasBuy", "BuyRandomCar", "RerollLastCar", "SellCar", "EndChallenge", "RerollAward"}) {
        after(operation, [carsOwned](RequestContext& c, const RouteReply&) { return carsOwned(c); });
    }
    // A trial can count as a watched advert and can also change the collection, so the deeds of
    // both rules are joined, the advert first.
    after("AtlasBuyTrial", [carsOwned, advertOf = advert(ReqAtlasBuyTrial{})](RequestContext& c, const RouteReply& reply) {
        auto deeds = advertOf(c, reply);
        for (auto& deed : carsOwned(c)) {
            deeds.push_back(deed);
        }
        return deeds;
    });
}

// Returns copies of the values, so a wrapper can hold a balance across a handler call without
// holding the lock. The address may be the player's own or that of a car the player owns.
std::optional<GameLogic::Balance> GameLogic::BalanceOf(const std::string& address)
{
    auto lock = Lock();
    const Player* p = OwnerAtLocked(address);
    return p ? std::optional(Balance{p->address, p->gold, p->diamond}) : std::nullopt;
}

// Wraps an operation so that a successful charge shows up both as a balance notification and in
// the answer. Answer must be the message type the operation really replies with, and it needs an
// Awards map, since the reply body is decoded, extended and encoded again.
template <typename Answer>
void GameLogic::FollowCharge(RouteTable& r, const char* operation)
{
    RouteHandler handler = r.Operation(operation);
    if (!handler) {
        return;
    }
    r.SetOperation(operation, [this, handler](RequestContext& c) {
        // The balance has to be read before the handler runs, as the amount spent is worked out
        // only from the difference: 500 gold before and 380 after means 120 spent.
        const auto before = BalanceOf(c.Address());
        RouteReply reply = handler(c);
        const auto after = reply.code == 0 && before ? BalanceOf(c.Address()) : std::nullopt;
        // A refused request, an unknown player or an unchanged balance leaves the reply exactly as
        // the handler made it.
        if (!after || (after->gold == before->gold && after->diamond == before->diamond)) {
            return reply;
        }
        // The balance the charge left, ahead of the answer, whatever the handler sent.
        c.Notify(after->playerAddress + ".$update$", Orvan::DeltaWriter()
                                                        .Int64(player_fields::Gold, after->gold)
                                                        .Int64(player_fields::Diamond, after->diamond)
                                                        .Bytes());
        // The amount spent goes into the answer's awards as a negative count: the screen
        // hands them to the award display, which brings the top bar to the new balance.
        Answer answer;
        answer.Unmarshal(reply.body, 0, static_cast<int32_t>(reply.body.size()));
        if (!answer.Awards) {
            answer.Awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
        }
        bool added = false;
        for (const auto& [itemId, spent] : {std::pair(ProgressStore::GoldId, before->gold - after->gold),
                                            std::pair(ProgressStore::DiamondId, before->diamond - after->diamond)}) {
            // A balance that rose is still notified above, but it adds no negative award.
            if (spent <= 0) {
                continue;
            }
            bool shown = false;
            int32_t key = itemId;
            for (const auto& [k, award] : *answer.Awards) {
                // If the handler has already listed the charge as a negative count, a second entry
                // would show it twice. The same pass finds a free key, one above the highest in
                // use.
                shown = shown || (award && award->ItemId == itemId && award->ItemCount < 0);
                key = std::max(key, k + 1);
            }
            if (shown) {
                continue;
            }
            auto award = std::make_shared<GDAward>();
            award->ItemId = itemId;
            award->ItemCount = -spent;
            // The item id is the preferred key, but it may be taken by another award. With keys 1,
            // 2 and 7 in use, item 2 goes to key 8, so no existing award is overwritten.
            answer.Awards->Put(answer.Awards->Find(itemId) ? key : itemId, award);
            added = true;
        }
        // The body is encoded again only when an award was added; otherwise the handler's own
        // bytes are sent.
        if (added) {
            reply.body = answer.Marshal();
        }
        return reply;
    });
}

// Each operation is paired with its answer type by hand. For a new pair, the type must match what
// the handler encodes and must have an Awards map of GDAward, or FollowCharge cannot fill it.
void GameLogic::FollowCharges(RouteTable& r)
{
    FollowCharge<RespSearchChallengeTarget>(r, "SearchChallengeTarget");
    FollowCharge<RespShopBuy>(r, "ShopBuy");
    FollowCharge<RespAtlasBuy>(r, "AtlasBuy");
    FollowCharge<RespBuyRandomCar>(r, "BuyRandomCar");
    FollowCharge<RespRerollLastCar>(r, "RerollLastCar");
    FollowCharge<RespUpgradeCarShop>(r, "UpgradeCarShop");
    FollowCharge<RespUpgradeCar>(r, "UpgradeCar");
    FollowCharge<RespBuildBuilding>(r, "BuildBuilding");
    FollowCharge<RespUpgradeBuilding>(r, "UpgradeBuilding");
    FollowCharge<RespUpgradeParkingMap>(r, "UpgradeParkingMap");
    FollowCharge<RespChangeParkingMap>(r, "ChangeParkingMap");
}

// The handlers hold a pointer to this object, while the server is only referenced and can live
// longer. They are taken out before the members are destroyed, so no later request reaches a logic
// object that is gone.
GameLogic::~GameLogic()
{
    server_.Routes([](RouteTable& r) { r.Clear(); });
    server_.ServeHttpGet(nullptr);
}

RouteReply GameLogic::PlatformLogin(RequestContext& c)
{
    const auto request = Decode<ReqPlatformLogin>(c);
    // Checked before the account map is touched, because the lookup below creates an entry for any
    // key it has not seen.
    if (request.PlatformToken.empty()) {
        return RouteReply::Error(InvalidTokenCode, "empty platform token");
    }
    std::lock_guard lock(mutex_);
    // The reference points into the map, so assigning the token below also stores it for the
    // account. Platform and token together form the key, for example "LOCAL:device7".
    auto& token = tokensByAccount_[request.Platform + ":" + request.PlatformToken];
    // An account whose token is still valid gets the same token, and so the same player, each
    // time. A new account, or one whose token was revoked, gets a new token and a new player.
    if (token.empty() || playerIdsByToken_.count(token) == 0) {
        // Tokens and players draw from one counter, so no number is used twice: with the counter
        // at 7 the token starts with "t7-" and the player becomes "p8".
        token = "t" + std::to_string(nextId_++) + "-" + c.SessionId();
        NewPlayer(token);
    }
    RespPlatformLogin answer;
    answer.Token = token;
    return RouteReply::Ok(answer.Marshal());
}

// Builds a player with the starting car, balance and park, and files it under its id and token.
// The caller must hold the lock, as both maps and the id counter change here.
GameLogic::Player& GameLogic::NewPlayer(const std::string& token)
{
    Player player;
    player.id = "p" + std::to_string(nextId_++);
    player.address = Address("GDPlayer", player.id);
    player.userInfoAddress = Address("GDUserInfo", player.id);
    player.name = "Player " + player.id;
    const GameRules& rules = options_.rules;
    const int32_t firstCar = rules.firstCarTemplateId;
    // The first car's id is the player's id with "-1", such as "p8-1". The same text is passed to
    // NewPark below, and the two must stay equal for the park to name a car the player owns.
    player.cars[firstCar] = player.id + "-1";
    player.unlockedCars[firstCar] = true;
    player.actionPoints[firstCar] = rules.firstCarPower;
    player.selectedCarId = firstCar;
    stage_->NewPlayer(player);
    // Gold, diamonds and the parking map are assigned after the stage logic has set up the player,
    // so the values from the rules are the ones that remain.
    player.gold = rules.defaultGold;
    player.diamond = rules.defaultDiamond;
    player.parkingMapId = rules.parkingMapId;
    if (options_.preparedPlayers) {
        if (rules.race && !rules.race->stages.empty()) {
            // Prepared players have completed everything up to the stage before the last: if the
            // last stage's id is 30, this gives 29. The max keeps a higher value if one was set
            // already.
            player.maxCompletedMapId = std::max(player.maxCompletedMapId, rules.race->stages.rbegin()->first - 1);
        }
        // The finished tutorial functions, as the client saves them.
        player.clientSaves["guide"] = "1|2|3|4|5";
        player.gold = std::max(player.gold, GameLogicOptions::PreparedGold);
        player.authorized = true;
        player.authorizedPlatform = 1;  // EMPlatform Wechat
        player.boundAccount = std::string("1:") + GameLogicOptions::PreparedAccount + "-" + player.id;
    }
    // NewPark takes the highest completed map, so it must run after the prepared progress has been
    // set.
    park_->NewPark(player.park, player.id, player.id + "-1", player.maxCompletedMapId);
    // The park's layout is the one the player's park record names.
    player.parkingMapId = player.park.mapTemplateId;
    playerIdsByToken_[token] = player.id;
    // The id can still be read for the key, because std::move alone changes nothing; the contents
    // leave only in the assignment itself. The returned reference is to the stored player, not to
    // the local one.
    return playersById_[player.id] = std::move(player);
}

// Sends the full state in dependency order: first the entities of all cars, then the player's
// record that refers to them, then progress, ranks, stages and user data. Login passes a copy of
// the player, so no lock is held while this runs, and the progress store can take it through its
// own callback.
void GameLogic::SendPlayer(RequestContext& c, const Player& player) const
{
    for (const auto& [templateId, carId] : player.cars) {
        c.Notify(player.CarAddress(templateId) + ".$update$",
                 PlayerRecord::CarEntity(carId, templateId, player.GrowthOf(carId)).Bytes());
    }
    for (const auto& [carId, templateId] : player.boxCars) {
        c.Notify(PlayerRecord::CarAddressOf(carId) + ".$update$",
                 PlayerRecord::CarEntity(carId, templateId, player.GrowthOf(carId)).Bytes());
    }
    auto full = PlayerRecord::Full(player);
    // The park is written by the park logic and added to the full record as field 12, the same
    // field that EditPark and GarageEdit update later.
    full.Record(12, park_->ParkRecord(player.park));
    c.Notify(player.address + ".$update$", full.Bytes());
    // The task logic is given the current progress and the size of the collection before
    // LoginDelta builds the part sent to the client.
    tasks_->Settle(player.address, player.maxCompletedMapId,
                   static_cast<int64_t>(player.cars.size() + player.boxCars.size()));
    c.Notify(player.address + ".$update$", progress_->LoginDelta(player.address));
    rank_->SendLogin(c, player.id);
    stage_->SendLogin(c, player);
    customStages_->SendLogin(c, player.id);
    c.Notify(player.userInfoAddress + ".$update$",
             Orvan::DeltaWriter().String(0, player.id).String(1, player.name).String(2, player.avatar).Bytes());
}

// Accepts either form, "p8" or "GDPlayer#p8@GameSpace#1". The id is a direct lookup and the
// address a scan over all players. Car addresses are not resolved here; OwnerAtLocked does that.
// The caller must hold the lock.
GameLogic::Player* GameLogic::FindPlayer(const std::string& addressOrId)
{
    const auto byId = playersById_.find(addressOrId);
    if (byId != playersById_.end()) {
        return &byId->second;
    }
    for (auto& [id, p] : playersById_) {
        if (p.address == addressOrId) {
            return &p;
        }
    }
    return nullptr;
}

// Runs an edit on the player and returns the notifications that describe it, without sending them.
// The caller holds the lock during the call and sends the notes in the given order after releasing
// it.
std::vector<std::pair<std::string, std::vector<uint8_t>>> GameLogic::Edit(Player& player,
                                                                         const std::function<void(PlayerRecord&)>& edit)
{
    const PlayerRecord before = player;
    edit(player);
    // Identity stays the server's.
    player.id = before.id;
    player.address = before.address;
    player.userInfoAddress = before.userInfoAddress;
    int serial = 0;
    for (auto& [templateId, carId] : player.cars) {
        // An edit may add a car by template alone and leave its id empty. The id is made here,
        // before the comparison, so the notes below already carry it: player p8, template 1003,
        // first such car and counter 20 give "p8-1003-1-20".
        if (carId.empty()) {
            carId = player.id + "-" + std::to_string(templateId) + "-" + std::to_string(++serial) + "-" +
                    std::to_string(nextId_++);
        }
    }
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (const auto& [templateId, carId] : player.cars) {
        const auto old = before.cars.find(templateId);
        // An entity is sent for a car that is new, has another id or has grown. A car the edit
        // removed gets no note here, since the loop goes over the cars the player has now.
        if (old == before.cars.end() || old->second != carId || before.GrowthOf(carId) != player.GrowthOf(carId)) {
            out.emplace_back(player.CarAddress(templateId) + ".$update$",
                             PlayerRecord::CarEntity(carId, templateId, player.GrowthOf(carId)).Bytes());
        }
    }
    // A car the box gave, re-rolled or grown, reaches its entity before the player's map.
    for (const auto& [carId, templateId] : player.boxCars) {
        // The box cars are keyed the other way round, from car id to template, so a re-roll shows
        // as another template under the same id.
        const auto old = before.boxCars.find(carId);
        if (old == before.boxCars.end() || old->second != templateId || before.GrowthOf(carId) != player.GrowthOf(carId)) {
            out.emplace_back(PlayerRecord::CarAddressOf(carId) + ".$update$",
                             PlayerRecord::CarEntity(carId, templateId, player.GrowthOf(carId)).Bytes());
        }
    }
    bool changed = false;
    const auto delta = PlayerRecord::Delta(before, player, changed);
    if (changed) {
        out.emplace_back(player.address + ".$update$", delta.Bytes());
    }
    // Name and avatar live in a separate user entity, so a change to them is sent to that address.
    if (before.name != player.name || before.avatar != player.avatar) {
        out.emplace_back(player.userInfoAddress + ".$update$",
                         Orvan::DeltaWriter().String(1, player.name).String(2, player.avatar).Bytes());
    }
    return out;
}

// For handlers in other classes: the edit runs under the lock and the caller sends the notes with
// its own request. No value means there is no such player, while an empty list means that nothing
// changed.
std::optional<GameLogic::Notes> GameLogic::EditForRequest(const std::string& address,
                                                           const std::function<void(PlayerRecord&)>& edit)
{
    std::lock_guard lock(mutex_);
    Player* player = FindPlayer(address);
    if (!player) {
        return std::nullopt;
    }
    return Edit(*player, edit);
}

std::string GameLogic::AddPlayer(const std::string& token, const std::string& name)
{
    auto lock = Lock();
    // Only the token index is filled, not the account map, so TokenOf and AccountCount do not see
    // a player added this way.
    Player& player = NewPlayer(token);
    player.name = name;
    return player.id;
}

// Edits a player outside any request, so the notes go out through the server instead of a
// request's context.
bool GameLogic::EditPlayer(const std::string& addressOrId, const std::function<void(PlayerRecord&)>& edit)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> notes;
    {
        std::lock_guard lock(mutex_);
        Player* player = FindPlayer(addressOrId);
        if (!player) {
            return false;
        }
        notes = Edit(*player, edit);
    }
    // The notes own their routes and bodies, so they can be pushed after the lock has been
    // released.
    for (const auto& [route, body] : notes) {
        server_.PushNotify(route, body);
    }
    return true;
}

std::optional<PlayerRecord> GameLogic::PlayerByAddress(const std::string& addressOrId) const
{
    std::lock_guard lock(mutex_);
    // FindPlayer is not const because it returns a player that may be changed. Here the result is
    // only read and copied, so the cast changes nothing.
    auto* self = const_cast<GameLogic*>(this);
    const Player* p = self->FindPlayer(addressOrId);
    return p ? std::optional<PlayerRecord>(*p) : std::nullopt;
}

RouteReply GameLogic::AtlasSelectCar(RequestContext& c)
{
    const auto request = Decode<ReqAtlasSelectCar>(c);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> notes;
    {
        std::lock_guard lock(mutex_);
        Player* player = FindPlayer(c.Address());
        if (!player) {
            return RouteReply::Error(InvalidTokenCode, "no such player");
        }
        const auto unlocked = player->unlockedCars.find(request.CarId);
        // The map stores a flag for each car, so an entry may exist and still say false; both
        // cases are refused.
        if (unlocked == player->unlockedCars.end() || !unlocked->second) {
            return RouteReply::Error(NotOwnedCode, "the car is not unlocked");
        }
        notes = Edit(*player, [&](PlayerRecord& p) { p.selectedCarId = request.CarId; });
    }
    // The new selection reaches the mirror before the answer.
    for (const auto& [route, body] : notes) {
        c.Notify(route, body);
    }
    return RouteReply::Ok();
}

RouteReply GameLogic::AtlasRecoverAP(RequestContext& c)
{
    const auto request = Decode<ReqAtlasRecoverAP>(c);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> notes;
    {
        std::lock_guard lock(mutex_);
        Player* player = FindPlayer(c.Address());
        if (!player) {
            return RouteReply::Error(InvalidTokenCode, "no such player");
        }
        const auto full = options_.rules.carMaxPower.find(request.CarId);
        const auto unlocked = player->unlockedCars.find(request.CarId);
        // The car needs a configured power limit as well as an unlocked entry, since the limit is
        // what caps the refill below.
        if (full == options_.rules.carMaxPower.end() || unlocked == player->unlockedCars.end() || !unlocked->second) {
            return RouteReply::Error(NotOwnedCode, "the car is not unlocked");
        }
        // One watched advert restores the car's AddCount points, up to its full power.
        if (request.BonusType != EMAdBonusType::AdVideo) {
            return RouteReply::Error(CarShopLogic::RefusedCode, "power is refilled only for a watched advert");
        }
        // Without car shop rules the step is the car's whole power, so one refill fills it up.
        const int32_t add = options_.rules.carShop ? options_.rules.carShop->AddCount(request.CarId) : full->second;
        notes = Edit(*player, [&](PlayerRecord& p) {
            const auto points = p.actionPoints.find(request.CarId);
            // A car with no stored points counts as full. With a limit of 10, 7 points left and a
            // step of 5, the result is 10 and not 12.
            const int32_t now = points == p.actionPoints.end() ? full->second : points->second;
            p.actionPoints[request.CarId] = std::min(full->second, now + add);
        });
    }
    for (const auto& [route, body] : notes) {
        c.Notify(route, body);
    }
    return RouteReply::Ok();
}

// Lends a player's park state to the park and editor logic while the lock is held. Gold, diamonds,
// park and parking map are passed as pointers, so writes change the player directly; fn must not
// keep them after it returns.
bool GameLogic::WithParkPlayer(const std::string& address, const std::function<void(ParkPlayerState&)>& fn)
{
    auto lock = Lock();
    Player* p = PlayerAtLocked(address);
    if (!p) {
        return false;
    }
    ParkPlayerState state{p->id, p->address, &p->gold, p->maxCompletedMapId, &p->park, {}, &p->diamond, &p->parkingMapId};
    // The park logic sees one list of car ids, but the player keeps two maps: one has the id as
    // its value, the other as its key.
    for (const auto& [templateId, carId] : p->cars) {
        state.carIds.push_back(carId);
    }
    for (const auto& [carId, templateId] : p->boxCars) {
        state.carIds.push_back(carId);
    }
    fn(state);
    return true;
}

// Picks the first player in the map who is not the one asking and copies out the park, its owner
// and the template of each parked car. The copies stay usable after the lock is released. With no
// second player the result is false and the outputs are left untouched.
bool GameLogic::OtherPark(const std::string& playerId, ParkState& park, ParkLogic::ParkOwner& owner,
                          std::map<std::string, int32_t>& templates)
{
    auto lock = Lock();
    for (const auto& [id, p] : playersById_) {
        if (id != playerId) {
            park = p.park;
            owner = ParkLogic::ParkOwner{id, p.userInfoAddress, p.name, p.avatar};
            for (const auto& [carId, pose] : p.park.cars) {
                // The first car's template stands in for a parked car whose own template is not
                // found, which TemplateOf reports as 0.
                templates[carId] = options_.rules.firstCarTemplateId;
                if (const int32_t templateId = p.TemplateOf(carId)) {
                    templates[carId] = templateId;
                }
            }
            return true;
        }
    }
    return false;
}

bool GameLogic::EditPark(const std::string& playerId, const std::function<void(ParkState&)>& edit)
{
    std::vector<uint8_t> delta;
    std::string address;
    {
        auto lock = Lock();
        Player* p = PlayerByIdLocked(playerId);
        if (!p) {
            return false;
        }
        // The park as it was is kept so that ParkRecord can write the record against it. The delta
        // is finished under the lock and pushed after it.
        const ParkState before = p->park;
        edit(p->park);
        address = p->address;
        delta = Orvan::DeltaWriter()
                    .Int32(11, p->park.mapTemplateId)
                    .Record(12, park_->ParkRecord(p->park, &before))
                    .Bytes();
    }
    server_.PushNotify(address + ".$update$", delta);
    return true;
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
        // NewPlayer fills the token index and the player map together, so a known token leads to a
        // stored player. The copy lets SendPlayer run after the lock is released.
        player = playersById_.at(id->second);
    }
    // The player's state goes before the answer, so the client can read it at once.
    SendPlayer(c, player);
    RespLogin answer;
    // The answer names only the player's address; the state stored under it went out in the
    // notifications before.
    answer.PlayerAddress = player.address;
    return RouteReply::Ok(answer.Marshal());
}

RouteReply GameLogic::UpdateClientSave(RequestContext& c)
{
    const auto request = Decode<ReqUpdateClientSave>(c);
    Orvan::MapDelta saves;
    {
        std::lock_guard lock(mutex_);
        Player* player = FindPlayer(c.Address());
        if (!player) {
            return RouteReply::Error(InvalidTokenCode, "no such player");
        }
        // Entries are merged by key, so saves the request does not name stay as they are. A
        // request without items changes nothing and is echoed with an empty map.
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

// Runs a garage change for the player, whether the request was addressed to the player or to one
// of the cars. The result is false only when no player is found; a change that was turned down
// returns true with the reason in refusal.
bool GameLogic::GarageEdit(const std::string& address, const GarageLogic::Change& change, std::string& refusal,
                           GarageLogic::Notes& notes)
{
    auto lock = Lock();
    Player* player = OwnerAtLocked(address);
    if (!player) {
        return false;
    }
    const PlayerRecord before = *player;
    notes = Edit(*player, [&](PlayerRecord& p) {
        refusal = change(p);
        if (!refusal.empty()) {
            // A change may have altered the record before it was refused. Putting the earlier
            // record back inside the edit means that Edit compares equal states and no half-made
            // change is sent.
            p = before;
        }
    });
    // The park's cars follow a purchase or a sale.
    bool parkChanged = before.park.cars.size() != player->park.cars.size();
    // Sizes alone would miss a swap: going from cars a and b to a and c keeps the size at two, but
    // c is new. A car that only moved does not count as a change here.
    for (const auto& [carId, pose] : player->park.cars) {
        parkChanged = parkChanged || !before.park.cars.count(carId);
    }
    if (parkChanged) {
        // The park's note is appended after those from Edit, so a new car's entity reaches the
        // client before the park that shows it.
        notes.emplace_back(player->address + ".$update$",
                           Orvan::DeltaWriter().Record(12, park_->ParkRecord(player->park, &before.park)).Bytes());
    }
    return true;
}

CarShopPlayerState GameLogic::CarShopStateOf(Player& p)
{
    // A new player owns the first car; the collection only grows from it.
    p.unlockedCars.emplace(options_.rules.firstCarTemplateId, true);
    CarShopPlayerState state{&p.gold, &p.actionPoints, &p.unlockedCars, &p.buyTimes, &p.selectedCarId, {}};
    // Called under the lock that lent the state.
    state.carEntity = [this, &p](int32_t templateId) {
        // The lookup adds an empty id when the player lacks the car, and that is how a new car is
        // recognised. It then gets an id such as "p8-1003-21", and the created flag tells the car
        // shop that the car did not exist before.
        std::string& id = p.cars[templateId];
        const bool created = id.empty();
        if (created) {
            id = p.id + "-" + std::to_string(templateId) + "-" + std::to_string(nextId_++);
        }
        return CarShopPlayerState::Car{id, p.CarAddress(templateId), created};
    };
    return state;
}

// Matches only a player's own address, never a car's. As with the other lookups whose names end in
// Locked, the caller holds the lock and must not use the pointer after releasing it.
GameLogic::Player* GameLogic::PlayerAtLocked(const std::string& address)
{
    for (auto& [id, p] : playersById_) {
        if (p.address == address) {
            return &p;
        }
    }
    return nullptr;
}

GameLogic::Player* GameLogic::OwnerAtLocked(const std::string& address)
{
    if (Player* player = PlayerAtLocked(address)) {
        return player;
    }
    // A car's request: the player who owns that car.
    for (auto& [id, p] : playersById_) {
        for (const auto& [templateId, carId] : p.cars) {
            if (PlayerRecord::CarAddressOf(carId) == address) {
                return &p;
            }
        }
        // Box cars are searched as well, so requests to cars from either map find their owner.
        // Null means that the address belongs to no player and no owned car.
        for (const auto& [carId, templateId] : p.boxCars) {
            if (PlayerRecord::CarAddressOf(carId) == address) {
                return &p;
            }
        }
    }
    return nullptr;
}

GameLogic::Player* GameLogic::PlayerByIdLocked(const std::string& id)
{
    const auto it = playersById_.find(id);
    return it == playersById_.end() ? nullptr : &it->second;
}

// Searches the token index backwards, from player to token. A player whose token was revoked has
// no entry there and gives no value.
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
    // The key must be built as in PlatformLogin, here for the platform named "LOCAL". RevokeToken
    // leaves this entry in place, so the token returned may be one that Login no longer accepts.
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
    // Only the link from token to player is cut. The player stays stored and can still be found by
    // id or address, but the account's next PlatformLogin gets a new player.
    playerIdsByToken_.erase(token);
}

size_t GameLogic::AccountCount() const
{
    std::lock_guard lock(mutex_);
    // Counts platform accounts, not players: an account that received a second player after a
    // revoked token still counts once.
    return tokensByAccount_.size();
}

std::vector<TraceRecord> GameLogic::Traces() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can go through it while new reports come in.
    return traces_;
}

}  // namespace emulator
