#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Task.h"
#include "race/RaceDialogData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class CarController;
class Cars;
class Maps;
class RacePanelBackPlayItem;
class StageController;
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// "RacePanelBackPlay": the hint replay. It holds the race while open, shows a copy of the
// stage with the replay car and plays the recorded frames of one target slot, one stored
// frame per rendered frame; the slot buttons switch slots, fetching each slot's replay once.
class RacePanelBackPlayController : public PanelController<RacePanelBackPlayData>, public IPanelNeedCamera {
public:
    static constexpr int32_t ReplayCarId = 20113;
    static constexpr const char* LightPath = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";

    // Bound children.
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<engine::Transform> stageContainer;
    engine::Ref<engine::Button> btnClsoed;
    engine::Ref<engine::Transform> grid;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::GameObject> changed;

    // Runtime.
    GameApplication* game = nullptr;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::shared_ptr<Maps> mapData;
    std::shared_ptr<Cars> carData;
    int32_t curIndex = 0;
    std::map<int32_t, NewGameBackPlayData> dic;
    engine::Ref<StageController> stageController;
    engine::Ref<CarController> carScript;

    static std::span<const PanelPath> Paths();

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "RacePanelBackPlay"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<RacePanelBackPlayData> data) override;

    void OnBtnClick(int32_t index);
    void SetTarget();
    void LoadLight();
    void loadStage();
    void OnBtnClosedClick();
    engine::Task PlayBack();

    // The slot buttons shown, in order.
    std::vector<RacePanelBackPlayItem*> ShownItems() const;

private:
    void StartPlayBack();
    void RequestHint(int32_t index);
    void ServeLaterChoice(int32_t answered);

    std::shared_ptr<RacePanelBackPlayData> showData_;
    engine::Coroutine playback_;
    engine::Ref<engine::GameObject> changedCopy_;
    bool requesting_ = false;
};
