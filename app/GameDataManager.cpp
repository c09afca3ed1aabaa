#include "app/GameDataManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/EventManager.h"
#include "data/entities/GDCar.h"

GameDataManager& GameDataManager::GetInstance()
{
    static GameDataManager m_Manager;
    return m_Manager;
}

void GameDataManager::addNameCard(const std::string& name, const std::string& card)
{
    std::string key = name + card;
    if (!nameCardDic.emplace(key, key).second) {
        throw std::invalid_argument("the real-name pair is already recorded");
    }
}

bool GameDataManager::IsNameCardEd(const std::string& name, const std::string& card) const
{
    return nameCardDic.contains(name + card);
}

void GameDataManager::SetEditCarPackingState(const std::shared_ptr<GDCar>& car, GameDataType kind)
{
    if (!car) {
        return;
    }
    editCarPackingStateDic[car->Id] = kind;
    EventManager::GetInstance().SendEvent(IEventType::EditCarPackingState, car->Id);
}

GameDataType GameDataManager::GetGameDataTypeByGDCar(const std::shared_ptr<GDCar>& car) const
{
    if (!car) {
        return GameDataType::Unknow;
    }
    auto it = editCarPackingStateDic.find(car->Id);
    return it == editCarPackingStateDic.end() ? GameDataType::Unknow : it->second;
}

void GameDataManager::ClearEditCarPackingState() { editCarPackingStateDic.clear(); }

void GameDataManager::OnChangedBianJiRacePlayTimesByResult(bool iswin)
{
    editPlayTime = iswin ? editPlayTime + 1 : 0;
    // Listeners read editPlayTime themselves; the payload is always 0.
    SendEvent(GameDataType::UpdateBianJiSuccTimes, 0);
}

namespace {

void AppendNew(std::vector<int32_t>& into, const std::vector<int32_t>& ids)
{
    for (int32_t id : ids) {
        if (std::find(into.begin(), into.end(), id) == into.end()) {
            into.push_back(id);
        }
    }
}

}  // namespace

void GameDataManager::AddTaskCompleteIds(const std::vector<int32_t>& ids) { AppendNew(taskCompleteIds, ids); }
void GameDataManager::AddChengJiuCompleteIds(const std::vector<int32_t>& ids) { AppendNew(chengjiuCompleteIds, ids); }

void GameDataManager::ClearIds()
{
    taskCompleteIds.clear();
    chengjiuCompleteIds.clear();
}

void GameDataManager::ClearSaveBackPlays() { saveList.clear(); }
