/*
 * Keeps shared client state in plain containers that callers fill, query and clear. Changes go out
 * by two routes: a car's packing state as an event through EventManager, the win streak through
 * the object's own hub. Recorded frames collect in saveList until SaveAll turns them into JSON and
 * hands that to Logmsg, which writes the file. SaveAll leaves saveList filled, so a fresh
 * recording needs ClearSaveBackPlays first.
 */
#include "app/GameDataManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/EventManager.h"
#include "app/NewBackPlayData.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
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
    // Stored before the event goes out, because the event carries only the car's id: a listener
    // that asks GetGameDataTypeByGDCar must already find the new kind. A later call for the same
    // car overwrites the earlier kind.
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
    // Counts wins in a row: win, win, loss gives 1, 2, 0.
    editPlayTime = iswin ? editPlayTime + 1 : 0;
    // Listeners read editPlayTime themselves; the payload is always 0.
    SendEvent(GameDataType::UpdateBianJiSuccTimes, 0);
}

namespace {

void AppendNew(std::vector<int32_t>& into, const std::vector<int32_t>& ids)
{
    for (int32_t id : ids) {
        // The search covers ids added earlier in the same call, so repeats within the input are
        // dropped too: {3} plus {5, 3, 5} becomes {3, 5}, in order of first arrival.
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

void GameDataManager::SaveOneBackPlayData(engine::GameObject* car, engine::GameObject* camera)
{
    if (!car || !camera) {
        return;
    }
    saveList.push_back(std::make_shared<NewBackPlayData>(*car, *camera));
}

std::string GameDataManager::SaveAll(int32_t index, int32_t mapId)
{
    NewGameBackPlayData replay;
    replay.mapId = mapId;
    replay.partIndex = index;
    replay.list.reserve(saveList.size());
    for (const auto& frame : saveList) {
        // Null entries are skipped, so the replay can hold fewer frames than saveList.
        if (frame) {
            replay.list.push_back(*frame);
        }
    }
    replay.Init();
    std::string json = replay.ToJson();
    engine::LogError(json);
    // The slot is counted from 1 in the name: index 0 of map 12 gives "12-1".
    Logmsg(std::to_string(mapId) + "-" + std::to_string(index + 1), json);
    return json;
}

std::string GameDataManager::RecordingFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("CARSPOT_RECORDING_DIR"); dir && *dir) {
        return dir;
    }
    return (engine::Application::DataFolder() / "Recordings").string();
}

void GameDataManager::Logmsg(const std::string& name, const std::string& json)
{
    // The name comes from the recorder's own stage and slot numbers; anything that could
    // leave the folder is refused.
    const std::filesystem::path file(name + ".txt");
    if (name.empty() || file.has_parent_path() || name.find("..") != std::string::npos || file.is_absolute()) {
        throw std::invalid_argument("recording name is not a plain file name: " + name);
    }
    const std::filesystem::path folder(RecordingFolder());
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = folder / file;
    // The temporary file sits beside the target, so the final rename stays within one folder.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json << '\n';
        // Flushing first makes a failed buffered write show in the stream state tested next. The
        // enclosing block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write the recording " + target.string());
        }
    }
    std::filesystem::rename(temporary, target);
}
