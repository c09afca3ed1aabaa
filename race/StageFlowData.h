#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Delegates.h"
#include "engine/Math.h"
#include "race/RaceResultData.h"

struct Maps;
struct Cars;
struct Tasks;
class GDAchievement;

// The show data of the stage selection, its dialogs and the per-stage ranking.

// "IUIMap": the stage shown first; none means the stage the player may play next.
struct IUIMapData {
    std::shared_ptr<Maps> mapConf;
};

// "IUIMapFuHuo": the revive offer after a lost race.
struct IUIMapFuHuoData {
    int32_t mapId = 0;
    VoidDelegate func;  // the revive
};

// "IUIMapReward": the doubled reward; func runs after the dialog has closed.
struct IUIMapRewardData {
    std::shared_ptr<Maps> map;
    VoidDelegate func;
};

// "IUIMapCarTrialShow" and "IUIMapCarTrialBuy": a stage's trial car.
struct IUIMapCarTrialData {
    std::shared_ptr<Cars> carConf;
    VoidDelegate confrmFunc;
    VoidDelegate closedFunc;
};
using IUIMapCarTrialShowData = IUIMapCarTrialData;
using IUIMapCarTrialBuyData = IUIMapCarTrialData;

// "IUIRankStage": the leaderboard of one stage.
struct IUIRankStageData {
    int32_t mapId = 0;
};

// Names an end-of-race panel with its payload. Nothing builds or reads one; it stays as the
// record the end-of-race panels share.
struct GameEndUIData {
    std::string UIname;
    std::shared_ptr<Tasks> task;
    std::shared_ptr<GDAchievement> chengjiu;
    std::shared_ptr<UIResultData> data;
    engine::Vector3 itemObj{0.0f};
    engine::Vector3 targetObj{0.0f};
    int32_t moneyId = 0;

    explicit GameEndUIData(std::shared_ptr<Tasks> t) : UIname("UITaskComplete"), task(std::move(t)) {}
    explicit GameEndUIData(std::shared_ptr<GDAchievement> a) : UIname("UIAchievementComplete"), chengjiu(std::move(a)) {}
    explicit GameEndUIData(std::shared_ptr<UIResultData> d) : UIname("UIResult"), data(std::move(d)) {}
};
