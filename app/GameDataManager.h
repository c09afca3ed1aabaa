#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ChangeHub.h"
#include "app/CommonEnum.h"
#include "engine/Ref.h"

class GameApplication;
class GDCar;
class GDEditorMap;
class UIChallengeRaceData;
class NewBianJiMapData;
class UIMapEditScene;
class NewBackPlayData;
namespace engine {
class GameObject;
}

// The kinds of the client-state hub (not ordinal).
enum class GameDataType : int32_t {
    Unknow = 0,
    EnterPackingCar = 14,
    ExitPackingCar = 15,
    ShowBuildingMoneyPanel = 16,
    HideBuildingMoneyPanel = 17,
    GeteBuildingGold = 18,
    UpdateBianJiSuccTimes = 19,
};

// Client-only state that several screens share, with a change hub of its own. Lives for
// the whole process and is reset only by its own operations.
class GameDataManager : public ChangeHub<GameDataType> {
public:
    static GameDataManager& GetInstance();

    // Real-name pairs the verification service rejected in this run (name followed by ID).
    std::map<std::string, std::string> nameCardDic;
    std::string searchMaCode;
    bool IsShowEdUIParkingMap = false;
    bool IsTest = false;
    bool IsCanLuZhiGamePlay = false;
    float cameraMoveSpeed = 1.5f;
    std::shared_ptr<UIChallengeRaceData> curUITiaoZhanData;
    std::map<std::string, GameDataType> editCarPackingStateDic;
    std::shared_ptr<NewBianJiMapData> BianJiMapData;
    int editPlayTime = 0;
    bool IsChallengeRaceLose = false;
    bool IsShowUITaskChengJiuComplete = true;
    std::vector<int32_t> taskCompleteIds;
    std::vector<int32_t> chengjiuCompleteIds;
    // The park hub's scene root while the park hub is shown.
    engine::Ref<UIMapEditScene> scene;
    CommonEnum::LanguageUIType LanguageUIType = CommonEnum::LanguageUIType::Chinese;
    std::vector<std::shared_ptr<NewBackPlayData>> saveList;
    // The custom stage being played, built on the client.
    std::shared_ptr<::GDEditorMap> GDEditorMap;
    // Stages whose trial-car offer was shown since the application started.
    std::map<int32_t, bool> mapDic;
    float CameraHeight = 0.0f;
    float cameraScaleSpeed = 100.0f;

    // Throws std::invalid_argument for a pair already remembered; the real-name screen asks
    // IsNameCardEd first.
    void addNameCard(const std::string& name, const std::string& card);
    bool IsNameCardEd(const std::string& name, const std::string& card) const;

    void SetEditCarPackingState(const std::shared_ptr<GDCar>& car, GameDataType kind);
    GameDataType GetGameDataTypeByGDCar(const std::shared_ptr<GDCar>& car) const;
    void ClearEditCarPackingState();

    void OnChangedBianJiRacePlayTimesByResult(bool iswin);

    void AddTaskCompleteIds(const std::vector<int32_t>& ids);
    void AddChengJiuCompleteIds(const std::vector<int32_t>& ids);
    void ClearIds();

    // The task and achievement completion popups are never opened.
    void ShowTaskChengJiuComplete(GameApplication* game) {}

    void ClearSaveBackPlays();

    // The developer drive recorder: one frame of the car and the camera placeholder per
    // rendered frame, then the recording of target slot index of stage mapId compacted and
    // written as "<mapId>-<index + 1>.txt" into the recording folder. SaveAll returns the JSON.
    void SaveOneBackPlayData(engine::GameObject* car, engine::GameObject* camera);
    std::string SaveAll(int32_t index, int32_t mapId);
    // Writes json and a line end to name + ".txt" in the recording folder (made when missing),
    // replacing an earlier file whole: a half-written replay never stands under the name.
    // The name must be a plain file name.
    void Logmsg(const std::string& name, const std::string& json);
    // The recording folder: the setting CARSPOT_RECORDING_DIR, else "Recordings" in the
    // application's data folder.
    static std::string RecordingFolder();
};
