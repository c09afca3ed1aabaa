/*
 * Drives the task panel with its daily and weekly tabs. OnShow resets the tab, selects one and
 * refreshes the red markers, then listens on the event hub until OnHide or OnDestroy. A tab click
 * sets the title and lets SetItems rebuild the list from the game data in pooled rows. When a
 * reward has been collected, an event refreshes the markers of both tabs. Positions and awards for
 * flying money are passed on to the top bar.
 */
#include "cars/UITaskController.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "cars/ProgressionScreens.h"
#include "cars/UITaskItem.h"
#include "data/entities/GDDailyTask.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 10>& UITaskController::Paths()
{
    // Awake picks these entries by index, so the order must match its p[n] lookups.
    static const std::array<BoundPath, 10> paths = {{
        {"Anchor/rectItem", AnyObject},
        {"Anchor/scroll/grid", AnyObject},
        {"Anchor/UITopBar", HasComponent<UITopBar>},
        {"Anchor/tabs/btnDay", HasComponent<UITabEx>},
        {"Anchor/tabs/btnWeek", HasComponent<UITabEx>},
        {"Anchor/tabs/btnDay/red", AnyObject},
        {"Anchor/tabs/btnDay/redPress", AnyObject},
        {"Anchor/tabs/btnWeek/red", AnyObject},
        {"Anchor/tabs/btnWeek/redPress", AnyObject},
        {"Anchor/UITopBar/top_left/return/title", HasComponent<engine::Text>},
    }};
    return paths;
}

void UITaskController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    rectItem = progression::ChildObject(root, p[0].path);
    rectUIGrid = progression::ChildObject(root, p[1].path);
    rectUITopBar = progression::ChildObject(root, p[2].path);
    btnDay = progression::Child<UITabEx>(root, p[3].path);
    btnWeek = progression::Child<UITabEx>(root, p[4].path);
    btnDayRed = progression::ChildObject(root, p[5].path);
    btnDayRedPress = progression::ChildObject(root, p[6].path);
    btnWeekRed = progression::ChildObject(root, p[7].path);
    btnWeekRedPress = progression::ChildObject(root, p[8].path);
    // The pattern row for GetOneCached stays hidden; the list shows pooled rows.
    UITools::SetActive(rectItem, false);
    scriptUITopBar = rectUITopBar ? rectUITopBar->GetComponent<UITopBar>() : nullptr;
    if (btnDay) {
        btnDay->OnClickHandler = [this] { OnDayClick(); };
    }
    if (btnWeek) {
        btnWeek->OnClickHandler = [this] { OnWeekClick(); };
    }
}

void UITaskController::OnShow(GameApplication* g, std::shared_ptr<UITaskData> data)
{
    UITools::SetCachedItemHide(&items);
    // Reset before SelectTab, because the click handlers return early when their tab is already
    // current. Without this, reopening on the same tab would leave the rows hidden above and not
    // filled again.
    curTaskType = TaskType::Unkown;
    game = g;
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnShow(g, this);
    }
    // Missing data opens the daily tab. Data with a type other than Day opens the weekly one, so
    // Unkown leads to Week.
    SelectTab(data && data->type != TaskType::Day ? TaskType::Week : TaskType::Day);
    SetDayRed();
    SetWeekRed();
    // Guards against a second OnShow without an OnHide between them: registering again would
    // overwrite eventToken_, and the first registration could no longer be removed.
    if (!subscribed_) {
        // The handler captures this as a bare pointer, so it must be removed before the panel is
        // destroyed.
        eventToken_ = EventManager::GetInstance().AddChangeFunc(
            [this](IEventType type, const std::any& payload) { OnEventChanged(type, payload); });
        subscribed_ = true;
    }
}

void UITaskController::OnHide()
{
    // The bar leaves the global event hub with its screen, so no later task or
    // achievement event reaches a bar that is destroyed with the panel.
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnHide();
    }
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(eventToken_);
        subscribed_ = false;
    }
}

void UITaskController::OnDestroy()
{
    // Covers a panel destroyed without being hidden first. After a normal OnHide the flag is
    // already false and nothing is removed twice.
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(eventToken_);
        subscribed_ = false;
    }
}

void UITaskController::SelectTab(TaskType type)
{
    UITabEx* tab = type == TaskType::Week ? btnWeek : btnDay;
    // With a tab widget the selection goes through it, so that its look follows; otherwise the
    // click handler is called directly and the list is still built.
    if (tab) {
        tab->Set(true);
    } else if (type == TaskType::Week) {
        OnWeekClick();
    } else {
        OnDayClick();
    }
}

void UITaskController::OnDayClick()
{
    if (curTaskType == TaskType::Day) {
        return;
    }
    // Set before SetItems, which reads it to choose the tasks to list.
    curTaskType = TaskType::Day;
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->SetTitle(progression::Text("Txt_UITask_Btn1"));
    }
    SetItems();
}

void UITaskController::OnWeekClick()
{
    if (curTaskType == TaskType::Week) {
        return;
    }
    curTaskType = TaskType::Week;
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->SetTitle(progression::Text("Txt_UITask_Btn2"));
    }
    SetItems();
}

void UITaskController::SetItems()
{
    // Counts each call, including those that stop below for lack of game data.
    ++rebuilds;
    // Hides the rows of the other tab first; if the new list is shorter, the surplus rows simply
    // stay hidden.
    UITools::SetCachedItemHide(&items);
    if (!game || !game->gameData) {
        return;
    }
    // The enum value itself is the type number that the game data expects.
    for (const auto& task : game->gameData->GetTasksByType(static_cast<int32_t>(curTaskType))) {
        engine::GameObject* row = UITools::GetOneCached(&items, rectUIGrid, rectItem);
        if (!row) {
            continue;
        }
        auto* item = row->GetComponent<UITaskItem>();
        // A row taken from the pool again keeps its component, so it is added on first use.
        if (!item) {
            item = row->AddComponent<UITaskItem>();
        }
        // The task is handed over before UpdateData, so that the refresh works on the new task and
        // not on the one the pooled row held before.
        item->SetData(game, task);
        item->UpdateData();
    }
}

void UITaskController::SetDayRed()
{
    const bool red = game && game->gameData && game->gameData->ShowTaskRedByType(static_cast<int32_t>(TaskType::Day));
    // A tab has two markers, red and redPress, and both get the same state, so the hint does not
    // depend on which of them is in view.
    UITools::SetActive(btnDayRed, red);
    UITools::SetActive(btnDayRedPress, red);
}

void UITaskController::SetWeekRed()
{
    const bool red = game && game->gameData && game->gameData->ShowTaskRedByType(static_cast<int32_t>(TaskType::Week));
    UITools::SetActive(btnWeekRed, red);
    UITools::SetActive(btnWeekRedPress, red);
}

void UITaskController::OnEventChanged(IEventType type, const std::any&)
{
    // The payload is not read, so it is not known here which tab the task belonged to, and both
    // are refreshed. The list itself is not rebuilt.
    if (type == IEventType::TaskGetRewardSucc) {
        SetDayRed();
        SetWeekRed();
    }
}

bool UITaskController::GetPosition(int itemId, engine::Vector3& position)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    // Without a bar the position is still defined, and false tells the caller not to rely on it.
    position = engine::Vector3(0.0f);
    return false;
}

void UITaskController::ApplyAward(const GDAward& award)
{
    // Without a top bar there is no display to update, and the award is not applied here.
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->ApplyAward(award);
    }
}
