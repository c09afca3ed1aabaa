/*
 * Keeps a car's race clock, frame-rate figures and replay samples. The clock runs in segments:
 * onFuHuoStart opens one, onGameEnd stores its length in times, and GetCurHaoMiaoTime adds the
 * stored lengths to the time since startTime. isCDTimeIng marks an open segment and also gates the
 * replay samples, which are grouped by that clock.
 */
#include "race/RaceCarModel.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <stdexcept>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/RootModel.h"
#include "app/TimerManager.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/platform/Application.h"
#include "race/RaceModel.h"

RaceCarModel::RaceCarModel(GameApplication* game, std::shared_ptr<Cars> car) : BaseModel(game), BaseCar(std::move(car)) {}

int32_t RaceCarModel::GetCurHaoMiaoTime() const
{
    int64_t total = TimerManager::CurrentServerTimeMS() - startTime;
    // The starting value is 64-bit, so the sum is too. With 4000 stored and 2500 running it gives
    // 6500, before the revive penalty.
    total = std::accumulate(times.begin(), times.end(), total);
    const auto& config = ConstValueDataProvider::GetInstance().BaseConfig();
    if (game && game->gameData && game->gameData->Root && game->gameData->Root->currentRace && config) {
        total += static_cast<int64_t>(game->gameData->Root->currentRace->FuHuoTime) * config->RevivePunishment;
    }
    return static_cast<int32_t>(total);
}

void RaceCarModel::onGameStart()
{
    if (isGameStart) {
        onFuHuoStart();
    }
}

void RaceCarModel::onFuHuoStart()
{
    startTime = TimerManager::CurrentServerTimeMS();
    isCDTimeIng = true;
}

void RaceCarModel::onGameEnd()
{
    // Clearing isCDTimeIng makes a second call harmless: the segment is not stored twice.
    if (isGameStart && isCDTimeIng) {
        isCDTimeIng = false;
        times.push_back(static_cast<int32_t>(TimerManager::CurrentServerTimeMS() - startTime));
    }
}

void RaceCarModel::SetFps(float fps)
{
    // A MinFPS of 0 means no sample yet, so the first value is always taken.
    if (MinFPS == 0.0f || fps < MinFPS) {
        MinFPS = fps;
    }
    AllFPS += fps;
    Time += 1;
}

float RaceCarModel::GetAverageFPS() const { return AllFPS == 0.0f || Time == 0 ? 0.0f : AllFPS / static_cast<float>(Time); }

void RaceCarModel::SaveCarPlaybackData(const engine::GameObject& car)
{
    if (!isCDTimeIng) {
        return;
    }
    // Integer division groups samples by whole second: 6500 goes under key 6, created on first
    // use.
    datas[GetCurHaoMiaoTime() / 1000].emplace_back(car);
}

std::vector<TransLocalData> RaceCarModel::GetLastFiveSecondPlayBack() const
{
    // The keys are race seconds counted from 0, so the n-th key is second n - 1.
    const int32_t n = static_cast<int32_t>(datas.size());
    std::vector<TransLocalData> out;
    // With 8 keys this reads seconds 3 to 7; with 3 it starts at -2 and skips the negatives,
    // returning 0 to 2 in order.
    for (int32_t key = n - 5; key <= n - 1; ++key) {
        if (key < 0) {
            continue;
        }
        if (const auto it = datas.find(key); it != datas.end()) {
            out.insert(out.end(), it->second.begin(), it->second.end());
        }
    }
    return out;
}

void RaceCarModel::OnTestStart(engine::GameObject* car, engine::GameObject* camera)
{
    GameDataManager::GetInstance().SaveOneBackPlayData(car, camera);
}

void RaceCarModel::OnTestEnd(int32_t index)
{
    const RootModel* root = game && game->gameData ? game->gameData->Root.get() : nullptr;
    // If any link to the current map is absent, the recording is saved under map id 0.
    const int32_t mapId = root && root->currentRace && root->currentRace->mapData ? root->currentRace->mapData->Id : 0;
    GameDataManager::GetInstance().SaveAll(index, mapId);
}

std::string RaceCarModel::RecordingFolder() { return GameDataManager::RecordingFolder(); }

void RaceCarModel::Logmsg(const std::string& name, const std::string& json)
{
    GameDataManager::GetInstance().Logmsg(name, json);
}
