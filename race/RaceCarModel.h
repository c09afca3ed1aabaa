#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/BaseModel.h"
#include "data/config/ConfigRows.h"
#include "race/TransLocalData.h"

namespace engine {
class GameObject;
}

// The driven car's controls and measures in one race: gear, steering, pedals, distance,
// press counts, frame-rate samples and the race clock. The race screen writes the
// controls; the driving model reads them every sub-step.
class RaceCarModel : public BaseModel {
public:
    RaceCarModel(GameApplication* game, std::shared_ptr<Cars> car);

    std::shared_ptr<Cars> BaseCar;
    int32_t GearValue = 0;            // RaceGearValue
    float SheeringWheelAngle = 0.0f;  // front-wheel angle in degrees, -40..40
    bool acclerateEnabled = false;
    bool breakPadEnabled = false;
    float speed = 0.0f;     // sent with the race end; the driving model never sets it
    float distance = 0.0f;  // scene units while running, two decimals
    int32_t shacheTime = 0;
    int32_t youmenTime = 0;
    // The lever moved onto R or D from another gear: the car coasts on its old way.
    bool ChangeDRisTrueMove = false;
    float MinFPS = 0.0f;
    float AllFPS = 0.0f;
    int32_t Time = 0;
    int64_t startTime = 0;  // server ms: start of the open clock segment
    bool isCDTimeIng = false;
    bool isGameStart = false;
    std::vector<int32_t> times;  // closed clock segments, ms
    std::map<int32_t, std::vector<TransLocalData>> datas;  // pose samples by race second
    int32_t curHaoMiao = 0;  // race time as last shown, ms
    std::vector<BackPlayData> saveList;

    // Closed segments + the open one + the revive penalty of the current race. The open
    // segment always counts, so ask only while the clock runs.
    int32_t GetCurHaoMiaoTime() const;
    void onGameStart();
    void onFuHuoStart();
    void onGameEnd();
    void SetFps(float fps);
    float GetAverageFPS() const;
    void SaveCarPlaybackData(const engine::GameObject& car);
    std::vector<TransLocalData> GetLastFiveSecondPlayBack() const;
    void ClearGameBackPlayData() { saveList.clear(); }

    // The developer recorder.
    void OnTestStart(engine::GameObject* car, engine::GameObject* camera);
    void OnTestEnd(int32_t index);
    // Writes json and a line end to name + ".txt" in the recording folder (made when
    // missing), replacing an earlier file. The name must be a plain file name.
    void Logmsg(const std::string& name, const std::string& json);
    // The recording folder: the setting CARSPOT_RECORDING_DIR, else "Recordings" in the
    // application's data folder.
    static std::string RecordingFolder();
};
