#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/CarShopLogic.h"
#include "tools/emulator/game/GarageLogic.h"
#include "tools/emulator/game/PlayerRecord.h"
#include "tools/emulator/game/ParkLogic.h"
#include "tools/emulator/game/EditorLogic.h"
#include "tools/emulator/game/ChallengeLogic.h"
#include "tools/emulator/game/RaceLogic.h"
#include "tools/emulator/game/RankLogic.h"
#include "tools/emulator/game/ProgressRules.h"
#include "tools/emulator/game/ShopLogic.h"
#include "tools/emulator/game/StageLogic.h"
#include "tools/emulator/game/TaskLogic.h"
#include "tools/emulator/game/CustomStageLogic.h"

namespace emulator {

// What a new player starts with, read from the same configuration file with the client's
// own loader so that amounts agree: the first car (the first row of Cars) at its full
// power (MaxCount), the default gold and diamonds of BaseConfig, the first park layout
// (MapEdit); no tutorial done, no sign-in platform bound.
struct GameRules {
    int32_t firstCarTemplateId = 1001;
    int32_t firstCarPower = 0;
    int64_t defaultGold = 0;
    int64_t defaultDiamond = 0;
    int32_t parkingMapId = 0;
    // Every car's full power, for the power refill.
    std::map<int32_t, int32_t> carMaxPower;
    std::shared_ptr<const RaceRules> race;  // stage rewards and car power
    std::shared_ptr<const CarShopRules> carShop;  // car shops and power refills
    std::shared_ptr<const ParkRules> park;  // the new player's park, gold and search prices
    std::shared_ptr<const GarageRules> garage;  // car level-ups and sales, the car-box shop
    std::shared_ptr<const StageRules> stage;  // start cost, trial cars, boards, doubled rewards
    std::shared_ptr<const ChallengeRules> challenge;  // challenge awards and car cooldowns
    static constexpr std::size_t MaxConfigBytes = 64u << 20;
    // The hint replays the server answers, "<stage id>-<slot from 1>.txt" in the content
    // pack's "Replays" folder beside "Conf"; empty: none.
    std::filesystem::path replayFolder;
    ProgressRules progress;

    // Throws std::runtime_error naming the file when it cannot be read, does not load or
    // has no car.
    static GameRules FromConfigFile(const std::filesystem::path& file);
    static GameRules FromConfigText(const std::string& json, const std::string& origin);
};

struct GameLogicOptions {
    bool testMode = false;  // GM routes answer only in test mode
    GameRules rules;
    std::function<uint64_t()> clock;  // server milliseconds; the system clock when unset
    // New players start prepared for scripts that begin deep in the game: every stage but
    // the last cleared, every tutorial finished, PreparedGold gold and signed in to a
    // platform (the binding of PreparedAccount).
    bool preparedPlayers = false;
    static constexpr int64_t PreparedGold = 5000;
    static constexpr const char* PreparedAccount = "prepared";
};

// One recorded trace report.
struct TraceRecord {
    std::string route;  // the player's address and ".TraceLog" or ".TraceUserSet"
    std::vector<uint8_t> body;
};

// The game server's logic behind the session layer: accounts and players in memory, the
// platform login and the login, success with an empty answer for every other request,
// the client-save echo, refused GM routes and recorded trace reports. Tests change any
// route afterwards through the emulator's own route table (answer, error, delay) and
// push notifications with PushNotify.
//
//   emulator::GameServerEmulator server;
//   emulator::GameLogic logic(server);
//   server.Start();
class GameLogic {
public:
    static constexpr int32_t InvalidTokenCode = 10001;
    static constexpr int32_t ForbiddenCode = 10003;

    explicit GameLogic(GameServerEmulator& server, GameLogicOptions options = {});
    // Takes its handlers out of the route table, so a running server no longer calls in.
    ~GameLogic();
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    using Player = PlayerRecord;

    // For the route handlers of the game's areas, each in a file of its own: the logic's
    // lock, and the players while it is held.
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex_); }
    Player* PlayerAtLocked(const std::string& address);
    Player* PlayerByIdLocked(const std::string& id);
    std::map<std::string, Player>& PlayersLocked() { return playersById_; }
    std::optional<std::string> TokenOfPlayerLocked(const std::string& playerId) const;
    bool TestMode() const { return options_.testMode; }

    // The token a device account logs in with; made on its first platform login.
    std::optional<std::string> TokenOf(const std::string& deviceAccount) const;
    std::optional<Player> PlayerOf(const std::string& token) const;
    void RevokeToken(const std::string& token);
    size_t AccountCount() const;
    std::vector<TraceRecord> Traces() const;
    // The race requests in the order they came.
    std::vector<RaceRequestRecord> RaceRequests() const { return race_->Requests(); }
    // Test hook: changes a player's park and pushes the whole park record to the client as
    // the player's "$update$"; false when there is no such player.
    bool EditPark(const std::string& playerId, const std::function<void(ParkState&)>& edit);
    int64_t ServerTimeMs() const { return park_->Now(); }
    RaceLogic& Race() { return *race_; }
    // Tasks, achievements and the shop, with their hooks for tests and tools.
    TaskLogic& Tasks() { return *tasks_; }
    ShopLogic& Shop() { return *shop_; }
    RankLogic& Ranks() { return *rank_; }
    // The shared custom stages.
    CustomStageLogic& CustomStages() { return *customStages_; }
    // The challenge routes, with the draws' seed and the challenge-log hook.
    ChallengeLogic& Challenges() { return *challenge_; }

    // The test hook: edits the stored player with this address or id (cars, power, money,
    // progress, client saves: any field of PlayerRecord) and sends every session the
    // "$update$" of what changed, as the server would after an operation (and first the
    // entity of each added car). False when there is no such player.
    //
    //   logic.EditPlayer(address, [](emulator::PlayerRecord& p) {
    //       p.gold = 500;
    //       p.actionPoints[p.selectedCarId] = 0;
    //       p.clientSaves["guide"] = "1|2";
    //   });
    //
    // A car added to `cars` with an empty entity id gets one.
    bool EditPlayer(const std::string& addressOrId, const std::function<void(PlayerRecord&)>& edit);
    // The test hook: another player, as its first login would make it, named `name`; its park
    // is one a challenge may visit. Returns its id.
    std::string AddPlayer(const std::string& token, const std::string& name);
    std::optional<PlayerRecord> PlayerByAddress(const std::string& addressOrId) const;

    // For the area handlers: edits the player at this address under the lock and returns
    // the notifications the edit needs, in order, for the handler to send before its answer;
    // none when there is no such player.
    using Notes = std::vector<std::pair<std::string, std::vector<uint8_t>>>;
    std::optional<Notes> EditForRequest(const std::string& address, const std::function<void(PlayerRecord&)>& edit);
    StageLogic& Stages() { return *stage_; }

private:
    // Wraps the routes whose requests move tasks and achievements (parks, cleared stages,
    // level-ups, collected gold, adverts, the cars owned).
    void FollowDeeds(RouteTable& r);
    // Wraps the routes that charge gold or diamonds: the new balance goes out as "$update$"
    // before the answer, and the answer's Awards carry what was spent (negative counts).
    void FollowCharges(RouteTable& r);
    template <typename Answer>
    void FollowCharge(RouteTable& r, const char* operation);
    // The player at an address, or the one owning the car there.
    Player* OwnerAtLocked(const std::string& address);
    struct Balance {
        std::string playerAddress;
        int64_t gold = 0;
        int64_t diamond = 0;
    };
    std::optional<Balance> BalanceOf(const std::string& address);  // of OwnerAtLocked
    RouteReply PlatformLogin(RequestContext& c);
    RouteReply Login(RequestContext& c);
    RouteReply UpdateClientSave(RequestContext& c);
    RouteReply AtlasSelectCar(RequestContext& c);
    RouteReply AtlasRecoverAP(RequestContext& c);
    void SendPlayer(RequestContext& c, const Player& player) const;
    Player& NewPlayer(const std::string& token);
    Player* FindPlayer(const std::string& addressOrId);
    // Applies an edit under the lock and returns the notifications it needs, in order.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> Edit(Player& player,
                                                                   const std::function<void(PlayerRecord&)>& edit);
    bool WithParkPlayer(const std::string& address, const std::function<void(ParkPlayerState&)>& fn);
    bool OtherPark(const std::string& playerId, ParkState& park, ParkLogic::ParkOwner& owner,
                   std::map<std::string, int32_t>& templates);

    GameServerEmulator& server_;
    GameLogicOptions options_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> tokensByAccount_;
    std::map<std::string, std::string> playerIdsByToken_;
    std::map<std::string, Player> playersById_;
    std::vector<TraceRecord> traces_;
    uint64_t nextId_ = 1;
    std::unique_ptr<RaceLogic> race_;
    std::unique_ptr<ParkLogic> park_;
    std::unique_ptr<ProgressStore> progress_;
    std::unique_ptr<TaskLogic> tasks_;
    std::unique_ptr<ShopLogic> shop_;
    std::unique_ptr<CarShopLogic> carShop_;
    std::unique_ptr<RankLogic> rank_;
    std::unique_ptr<GarageLogic> garage_;
    std::unique_ptr<EditorLogic> editor_;
    std::unique_ptr<StageLogic> stage_;
    std::unique_ptr<ChallengeLogic> challenge_;
    CarShopPlayerState CarShopStateOf(Player& p);
    bool GarageEdit(const std::string& address, const GarageLogic::Change& change, std::string& refusal,
                    GarageLogic::Notes& notes);
    std::unique_ptr<CustomStageLogic> customStages_;
};

}  // namespace emulator
