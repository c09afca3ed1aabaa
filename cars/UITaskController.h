#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "app/EventManager.h"
#include "cars/BoundPath.h"
#include "cars/UITaskData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/UITopBar.h"

class UITabEx;

// The daily and weekly tasks on two tabs, claimable ones first, with red dots on the tabs
// that have a claimable task.
class UITaskController : public PanelController<UITaskData>, public IPanelMoneyTarget {
public:
    static const std::array<BoundPath, 10>& Paths();

    engine::GameObject* rectItem = nullptr;
    engine::GameObject* rectUIGrid = nullptr;
    engine::GameObject* rectUITopBar = nullptr;
    UITabEx* btnDay = nullptr;
    UITabEx* btnWeek = nullptr;
    engine::GameObject* btnDayRed = nullptr;
    engine::GameObject* btnDayRedPress = nullptr;
    engine::GameObject* btnWeekRed = nullptr;
    engine::GameObject* btnWeekRedPress = nullptr;
    engine::Ref<UITopBar> scriptUITopBar;
    std::vector<engine::Ref<engine::GameObject>> items;
    TaskType curTaskType = TaskType::Unkown;
    GameApplication* game = nullptr;
    // How many times the rows were rebuilt; a tab tapped again leaves it unchanged.
    int rebuilds = 0;

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UITask"; }
    void OnShow(GameApplication* g, std::shared_ptr<UITaskData> data) override;
    void OnHide() override;
    // A screen destroyed without being hidden leaves the event hub too.
    void OnDestroy() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void OnDayClick();
    void OnWeekClick();
    void SetItems();
    void SetDayRed();
    void SetWeekRed();
    void OnEventChanged(IEventType type, const std::any& payload);

private:
    void SelectTab(TaskType type);
    EventManager::Token eventToken_{};
    bool subscribed_ = false;
};
