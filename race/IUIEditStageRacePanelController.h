#pragma once

#include <any>
#include <memory>

#include "app/EventManager.h"
#include "race/RacePanelController.h"

class GDEditorMap;
class IUIEditStageScene;

// "IUIEditStageRacePanel": the custom stage to drive (built by the entry steps).
struct IUIEditStageRacePanelData {
    std::shared_ptr<::GDEditorMap> GDEditorMap;
};

// "IUIEditStageRacePanel": a custom stage driven on the race screen's widgets, controls,
// countdown, camera, parking test, grades and end sequence. The stage comes from the
// scene component; the camera turns and zooms and obstacle hits arrive through the global
// event hub; the last slot ends the race as a custom-stage completion. It has no
// start-race or race-end request (only the parkings are reported), no hint replay, no
// recorder, no tutorial and no revive; its countdown always starts, with the lever in P.
class IUIEditStageRacePanelController : public RacePanelController {
public:
    using ShowData = IUIEditStageRacePanelData;

    std::shared_ptr<IUIEditStageRacePanelData> showData;
    engine::Ref<IUIEditStageScene> scene;
    engine::Ref<engine::Button> btnTest;

    static std::span<const PanelPath> Paths();

    std::string UIname() const override { return "IUIEditStageRacePanel"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIEditStageRacePanelData> data);
    // Opened as a plain race screen it has no stage to drive.
    void OnShow(GameApplication* g, std::shared_ptr<RacePanelData> data) override;
    void OnHide() override;
    void Awake() override;
    void OnDestroy() override;

    void OnStop() override;
    // The test button: the developer win of the race screen, as a custom-stage completion.
    void OnTest() { OnSave(); }

protected:
    int32_t StartGear() const override { return 0; }
    // No pose buffer, no P arrows and no tutorial here: a parked slot is all that counts.
    void OnRunningFrame() override {}
    void OnParkingResult(const ParkingTest::Result& result) override;
    void CompleteStage(int32_t grade) override;

private:
    void PlaceCar();
    void OnEvent(IEventType kind, const std::any& payload);
    void Leave();

    EventManager::Token eventToken_{};
    bool eventSubscribed_ = false;
};
