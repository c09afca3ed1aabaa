/*
 * Ends races: each end operation tests that the race is Running, moves it to Succeed or Failed,
 * plays a sound and then reports the result in the way of its race kind. Stage and challenge races
 * raise RaceEnd, whose Func the race screen runs later to queue a result screen; park races record
 * the outcome or open a dialog directly. The state changes before any callback can come back, so a
 * second end call stops at the test. Server answers hold the model weakly, or do without it.
 */
#include "race/RaceModel.h"

#include <stdexcept>
#include <string>

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDVecter3.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/platform/Application.h"
#include "net/messages/RespEndRaceAtlas.h"
#include "race/RaceResultData.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"

namespace {

// Null when the application, its game data or the player is missing; callers test this one pointer
// instead of the chain.
std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Player() : nullptr;
}

void NetworkError(GameApplication* game, std::exception_ptr ex)
{
    if (game && game->guiManager) {
        game->guiManager->CommonNetworkErrorHandler(ex);
    }
}

const BaseConfig* Config()
{
    return ConstValueDataProvider::GetInstance().BaseConfig().get();
}

// Runs the result push as a task of the serial queue; the queue goes on when the result
// screen calls closedFun (or at once when no screen could open, so the queue never stalls).
template <typename Data, typename Open>
void EnqueueResult(GameApplication* game, std::shared_ptr<Data> data, Open open)
{
    if (!game) {
        return;
    }
    game->EnqueueTask([game, data, open]() {
        return Orvan::Promise<>([&](auto resolve, auto) {
            // Set before the screen opens, so that a screen which closes at once already finds the
            // callback that releases the queue.
            data->closedFun = [resolve]() mutable { resolve(); };
            if (!open(game, data)) {
                resolve();
            }
        });
    });
}

}  // namespace

// Members are initialised in the order the class declares them: carConf comes before RaceCar, so
// the car model receives the filled carConf and not the moved-from parameter.
RaceModel::RaceModel(GameApplication* game, std::shared_ptr<Maps> map, std::shared_ptr<Cars> car)
    : BaseModel(game), carConf(std::move(car)), mapData(std::move(map)), RaceCar(std::make_shared<RaceCarModel>(game, carConf))
{
}

RaceModel::RaceModel(GameApplication* game, std::shared_ptr<EditModel> editModel, std::shared_ptr<Cars> car)
    : BaseModel(game), carConf(std::move(car)), RaceCar(std::make_shared<RaceCarModel>(game, carConf)),
      editModelConf(std::move(editModel))
{
}

namespace {

// The owned car's row; a car whose template the configuration lacks races with none, as a
// park race without a car does, rather than failing to start.
std::shared_ptr<Cars> RowOf(const std::shared_ptr<GDCar>& car)
{
    if (!car) {
        return nullptr;
    }
    try {
        return car->Config();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

// RowOf reads the car parameter before the last initialiser moves it into the member. This relies
// on carConf being declared ahead of car in the class.
RaceModel::RaceModel(GameApplication* game, std::shared_ptr<MapEdit> mapEdit, std::shared_ptr<GDCar> car)
    : BaseModel(game), carConf(RowOf(car)), RaceCar(std::make_shared<RaceCarModel>(game, carConf)),
      mapEdit(std::move(mapEdit)), car(std::move(car))
{
}

// The upper limit is inclusive and the lower one is not: 0.825 gives Perfect, 0.7 gives YouXiu,
// and 0.6667 itself gives Commom. There is no lower bound, so 0 or a negative ratio is Commom too.
RaceEndEffect RaceModel::GetRaceEndEffect(float ratio)
{
    if (ratio >= 0.825f) {
        return RaceEndEffect::Perfect;
    }
    if (ratio > 0.6667f) {
        return RaceEndEffect::YouXiu;
    }
    return RaceEndEffect::Commom;
}

void RaceModel::PlaySound(const std::string& name) const
{
    if (auto* music = MusicManager::GetInstance()) {
        music->PlaySoundEffect(name, 0.0f, false, 0.5f);
    }
}

// The stage ends call this ahead of their state test, so the car model is told to stop even when
// the race is no longer Running. The challenge and park ends do not call it.
void RaceModel::StopClock() const
{
    if (RaceCar) {
        RaceCar->onGameEnd();
    }
}

// Falls back to 0 without a player or car atlas; that 0 is then sent or traced as the car id.
int32_t RaceModel::SelectedCarId() const
{
    auto player = PlayerOf(game);
    return player && player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
}

// Func is handed to the subscribers and not run here, so work that has to wait for the end effect
// belongs inside it.
void RaceModel::RaiseRaceEnd(RaceEndReason reason, RaceEndEffect effect, VoidDelegate func)
{
    RaceEndEventData data;
    data.Reason = reason;
    data.Effect = effect;
    data.Func = std::move(func);
    RaceEnd.Invoke(data);
}

// The completion is sent to the server first and RaceEnd is raised from the answer, because the
// result screen's data is filled from the awards in it.
void RaceModel::onMapComplete(int32_t effect)
{
    StopClock();
    if (State != RaceState::Running) {
        return;
    }
    // Set before the request leaves, so a collision or second completion during the wait finds the
    // race no longer Running.
    State = RaceState::Succeed;
    if (const auto* c = Config()) {
        PlaySound(c->Sound_stopcarsucc);
    }
    auto player = PlayerOf(game);
    if (!player || !mapData) {
        return;
    }
    const int32_t mapId = mapData->Id;
    GameApplication* app = game;
    std::weak_ptr<RaceModel> weak = weak_from_this();
    player->RequestEndRaceAtlas(mapId, RaceCar->distance, EMRaceResult::Completed, SelectedCarId(), RaceCar->speed,
                                RaceCar->curHaoMiao)
        .Then([weak, app, mapId, effect](const std::shared_ptr<RespEndRaceAtlas>& resp) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            EventManager::GetInstance().SendEvent(IEventType::MapComplete, mapId);
            auto data = std::make_shared<UIResultData>();
            data->reason = static_cast<int32_t>(RaceEndReason::Completed);
            if (resp && resp->Awards) {
                for (const auto& [id, award] : *resp->Awards) {
                    data->moneyDic[id] = award;
                }
                if (!resp->Awards->empty()) {
                    // moneyDic gets every award, while money shows the first one. An entry without
                    // an award object still names its id, with an amount of 0.
                    const auto& first = *resp->Awards->begin();
                    data->money = first.second ? MoneyNumData(first.second->ItemId, static_cast<int32_t>(first.second->ItemCount))
                                               : MoneyNumData(first.first, 0);
                }
            }
            // The model may be gone by the time the screen runs this, so it captures the
            // application and the result data but not the model.
            self->RaiseRaceEnd(RaceEndReason::Completed, static_cast<RaceEndEffect>(effect), [app, data]() {
                GameDataManager::GetInstance().ShowTaskChengJiuComplete(app);
                EnqueueResult(app, data, [](GameApplication* g, std::shared_ptr<UIResultData> d) {
                    return GUIManager::PushPanelOn(g, "UIResult", std::move(d));
                });
            });
        },
        [app](std::exception_ptr ex) { NetworkError(app, ex); });
}

// A collision takes two requests: the crash report goes out at once, and the race's end is sent by
// EndNormalCollided when the screen runs Func. RaceEnd is raised here without waiting for either
// answer.
void RaceModel::onMapCollided(engine::GameObject* obj, float, float, float)
{
    StopClock();
    if (State != RaceState::Running) {
        return;
    }
    GameApplication* app = game;
    if (auto player = PlayerOf(game); player && mapData) {
        // The crash report takes the car from the driven model, whereas the end request takes the
        // player's selected car.
        player->RequestCrash(mapData->Id, obj ? obj->Name() : std::string(), RaceCar->BaseCar ? RaceCar->BaseCar->Id : 0)
            .Catch([app](std::exception_ptr ex) { NetworkError(app, ex); });
    }
    if (const auto* c = Config()) {
        PlaySound(c->Sound_game_crash);
    }
    State = RaceState::Failed;
    std::weak_ptr<RaceModel> weak = weak_from_this();
    // Held weakly because the screen runs this after its effect, when the race may already have
    // been dropped; then no end request is sent.
    RaiseRaceEnd(RaceEndReason::Collided, RaceEndEffect::Unkow, [weak]() {
        if (auto self = weak.lock()) {
            self->EndNormalCollided();
        }
    });
}

// Sends the failed race's end and queues the result screen whether the request succeeds or fails.
// Awards, if there are some, are handed over before the result screen is queued.
void RaceModel::EndNormalCollided()
{
    auto player = PlayerOf(game);
    if (!player || !mapData) {
        return;
    }
    GameApplication* app = game;
    auto pushLoss = [app]() {
        auto data = std::make_shared<UIResultData>();
        data->reason = static_cast<int32_t>(RaceEndReason::Collided);
        EnqueueResult(app, data, [](GameApplication* g, std::shared_ptr<UIResultData> d) {
            return GUIManager::PushPanelOn(g, "UIResult", std::move(d));
        });
    };
    player->RequestEndRaceAtlas(mapData->Id, RaceCar->distance, EMRaceResult::Collided, SelectedCarId(), RaceCar->speed,
                                RaceCar->curHaoMiao)
        .Then([app, pushLoss](const std::shared_ptr<RespEndRaceAtlas>& resp) {
            // app needs no null test of its own: the player was reached through it.
            if (resp && resp->Awards && !resp->Awards->empty() && app->awardManager) {
                AwardManager::Awards awards;
                for (const auto& [id, award] : *resp->Awards) {
                    // Entries without an award object are left out, so the list can be shorter
                    // than the answer's.
                    if (award) {
                        awards.push_back(award);
                    }
                }
                app->awardManager->ShowAwards(awards);
            }
            GameDataManager::GetInstance().ShowTaskChengJiuComplete(app);
            pushLoss();
        },
        [app, pushLoss](std::exception_ptr ex) {
            // The race screen has already hidden its controls: without the result screen
            // the player could neither drive on nor leave.
            NetworkError(app, ex);
            pushLoss();
        });
}

// Custom stages have no end request: EndEditStage traces the outcome and raises RaceEnd in the
// same call, so subscribers hear of it before this returns.
void RaceModel::onEditStageComplete(int32_t effect)
{
    StopClock();
    if (State != RaceState::Running) {
        return;
    }
    State = RaceState::Succeed;
    if (const auto* c = Config()) {
        PlaySound(c->Sound_stopcarsucc);
    }
    EndEditStage(RaceEndReason::Completed, static_cast<RaceEndEffect>(effect), "success");
}

void RaceModel::onEditStageCollided()
{
    StopClock();
    if (State != RaceState::Running) {
        return;
    }
    if (const auto* c = Config()) {
        PlaySound(c->Sound_game_crash);
    }
    State = RaceState::Failed;
    EndEditStage(RaceEndReason::Collided, RaceEndEffect::Unkow, "fail");
}

void RaceModel::EndEditStage(RaceEndReason reason, RaceEndEffect effect, const char* state)
{
    if (game) {
        // The time is the last shown race time cut to whole seconds: 12987 ms is reported as 12.
        // The stage is named by the code held in GameDataManager at this moment, not by the
        // model's own editModelConf.
        game->ReportTrace("end_customize", {{"version", engine::Application::Version()},
                                            {"mapCodeId", GameDataManager::GetInstance().searchMaCode},
                                            {"carId", SelectedCarId()},
                                            {"state", std::string(state)},
                                            {"time", RaceCar->curHaoMiao / 1000}});
    }
    GameApplication* app = game;
    RaiseRaceEnd(reason, effect, [app, reason]() {
        auto data = std::make_shared<IUIEditStageResultData>();
        data->reason = static_cast<int32_t>(reason);
        EnqueueResult(app, data, [](GameApplication* g, std::shared_ptr<IUIEditStageResultData> d) {
            return GUIManager::PushPanelOn(g, "IUIEditStageResult", std::move(d));
        });
    });
}

// Passes no Func, so whatever follows a challenge round is up to the subscribers of RaceEnd. The
// game data is saved before they are told.
void RaceModel::CompleteTiaoZhan()
{
    if (State != RaceState::Running) {
        return;
    }
    State = RaceState::Succeed;
    if (const auto* c = Config()) {
        PlaySound(c->Sound_stopcarsucc);
    }
    if (game && game->gameData) {
        game->gameData->SaveData();
    }
    RaiseRaceEnd(RaceEndReason::Completed, RaceEndEffect::Unkow, nullptr);
}

void RaceModel::CollidedTiaoZhan(float, float, float)
{
    if (State != RaceState::Running) {
        return;
    }
    if (const auto* c = Config()) {
        PlaySound(c->Sound_game_crash);
    }
    State = RaceState::Failed;
    RaiseRaceEnd(RaceEndReason::Collided, RaceEndEffect::Unkow, nullptr);
}

// A validation drive raises no RaceEnd. Its outcome goes to GameDataManager, true for a completed
// drive and false for a collided one.
void RaceModel::CompleteBianJiRace()
{
    if (State != RaceState::Running) {
        return;
    }
    State = RaceState::Succeed;
    if (const auto* c = Config()) {
        PlaySound(c->Sound_stopcarsucc);
    }
    GameDataManager::GetInstance().OnChangedBianJiRacePlayTimesByResult(true);
}

void RaceModel::CollidedBianJiRace()
{
    if (State != RaceState::Running) {
        return;
    }
    if (const auto* c = Config()) {
        PlaySound(c->Sound_game_crash);
    }
    State = RaceState::Failed;
    // The failed try is recorded before the dialog opens, so the dialog finds the play count
    // handling already run.
    GameDataManager::GetInstance().OnChangedBianJiRacePlayTimesByResult(false);
    GUIManager::PushPanelOn(game, "UIBianJiRaceLose", std::make_shared<UIBianJiRaceLoseData>());
}

// A hit in the editor counts for nothing: it opens the lose dialog and neither records a try nor
// raises RaceEnd.
void RaceModel::CollidedBianJi()
{
    if (State != RaceState::Running) {
        return;
    }
    if (const auto* c = Config()) {
        PlaySound(c->Sound_game_crash);
    }
    State = RaceState::Failed;
    GUIManager::PushPanelOn(game, "UIBianJiLose", std::make_shared<UIBianJiLoseData>());
}

// Leaves State alone, so the car can be parked again and again in one editor session, each time
// storing its latest pose. The sound plays even when there is no car to store.
void RaceModel::CompleteBianJiSavePosRot(engine::GameObject* carObj, const std::shared_ptr<GDCar>& gdCar)
{
    if (const auto* c = Config()) {
        PlaySound(c->Sound_stopcarsucc);
    }
    if (!carObj || !gdCar) {
        return;
    }
    // The pose is relative to the car's parent, so it has to be applied under an equivalent parent
    // to give the same place.
    const engine::Vector3 pos = carObj->GetTransform()->LocalPosition();
    const engine::Vector3 rot = carObj->GetTransform()->LocalEulerAngles();
    // The park screens hear of the pose before the server is asked, so their working copy does not
    // wait for the answer.
    if (onBianJiCarPosed) {
        onBianJiCarPosed(gdCar->Id, pos, rot);
    }
    auto vec = [](const engine::Vector3& v) {
        auto g = std::make_shared<GDVecter3>();
        g->X = v.x;
        g->Y = v.y;
        g->Z = v.z;
        return g;
    };
    auto positions = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>>();
    auto rotations = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>>();
    // Both maps hold one entry under the same car id; the poses of other cars are not part of this
    // request.
    positions->Put(gdCar->Id, vec(pos));
    rotations->Put(gdCar->Id, vec(rot));
    GameApplication* app = game;
    if (auto player = PlayerOf(game)) {
        player->RequestSaveParkingMap(positions, rotations, false).Catch([app](std::exception_ptr ex) { NetworkError(app, ex); });
    }
}
