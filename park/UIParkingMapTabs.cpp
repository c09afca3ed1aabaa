/*
 * Fills the two tabs of the facility screen and sends the player's choice. SetData on each tab
 * reads the player's current layout, fills the labels and hands a layout to the preview callback;
 * it must run before a click can do anything, since the buttons work from the layout it stored. A
 * click checks the money, then ConfirmAndSend asks, has the open facility screen work out the car
 * poses and passes the request to the tab's lambda. Success shows awards, raises an event, closes
 * the screen and shows a tip; a failure goes to the network error handler.
 */
#include "park/UIParkingMapTabs.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/messages/ReqChangeParkingMap.h"
#include "park/BuildingScreenTools.h"
#include "park/UIParkingMapController.h"
#include "park/UIParkingMapRemodelItem.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/widgets/UICarStarItems.h"
#include "ui/widgets/UITools.h"

namespace {

template <typename T>
T* Child(engine::Component* c, const char* path)
{
    return PanelChild<T>(c->GetGameObject(), path);
}

// The plus sign is fixed text and not taken from the value's sign: 4 gives "+4" and 0 gives "+0".
std::string Plus(int32_t value) { return TextFormat::Format("+{0}", value); }

// Null when the panel is not open under this name or is of another type, so callers must test the
// result.
UIParkingMapController* FacilityScreen(GameApplication* g)
{
    return g && g->guiManager ? dynamic_cast<UIParkingMapController*>(g->guiManager->GetPanel("UIParkingMap")) : nullptr;
}

// Asks for confirmation, then builds the poses on the open facility screen and sends them.
void ConfirmAndSend(GameApplication* g, const char* key, std::shared_ptr<MapEdit> row,
                    std::function<void(GameApplication*, std::shared_ptr<ReqChangeParkingMap>)> send)
{
    if (!g || !g->guiManager) {
        return;
    }
    // The lambda holds its own reference to row, so the layout outlives a change of selection
    // while the dialog is open. The screen is looked up only on confirmation, because it may have
    // been closed by then; in that case nothing is sent.
    auto confirm = std::make_shared<UIConfirmData>(key, [g, row, send] {
        if (UIParkingMapController* screen = FacilityScreen(g)) {
            screen->WithNewParkingMap(row, [g, send](std::shared_ptr<ReqChangeParkingMap> request) { send(g, std::move(request)); });
        }
    });
    g->guiManager->PushPanel<UIConfirmController>("UIConfirm", confirm);
}

}  // namespace

void UIParkingMapExpand::Awake()
{
    labCarCurNum = Child<engine::Text>(this, "labCarCurNum");
    labCarNextNum = Child<engine::Text>(this, "labCarNextNum");
    labBuildCurNum = Child<engine::Text>(this, "labBuildCurNum");
    labBuildNexNum = Child<engine::Text>(this, "labBuildNexNum");
    labSpecialBuildCurNum = Child<engine::Text>(this, "labSpecialBuildCurNum");
    labSpecialBuildNextNum = Child<engine::Text>(this, "labSpecialBuildNextNum");
    labRewardCurNum = Child<engine::Text>(this, "labRewardCurNum");
    labRewardNextNum = Child<engine::Text>(this, "labRewardNextNum");
    btn = Child<engine::Button>(this, "btn");
    costIcon = Child<engine::Image>(this, "cost/icon");
    costLab = Child<engine::Text>(this, "cost/lab");
    if (btn) {
        UITools::onAddClick(btn.Get(), [this] { OnBtnClick(); });
    }
}

void UIParkingMapExpand::SetData(GameApplication* g, MapEditDelegate preview)
{
    game = g;
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    auto current = player ? player->ParkingMapConfig() : nullptr;
    // KuoJianId of the current layout names the row it expands to. A missing row means there is
    // nothing to expand to.
    auto next = current ? MapEditDataProvider::GetInstance().GetDataById(current->KuoJianId) : nullptr;
    auto group = current ? current->GroupData() : nullptr;
    if (!next || !group || !next->GroupData()) {
        // With the stored layout cleared, OnBtnClick returns at once. The tab hides itself and the
        // preview is not called.
        _nextData = nullptr;
        GetGameObject()->SetActive(false);
        return;
    }
    UITools::setLabelText(labCarCurNum.Get(), current->CarNum());
    // The second label shows the gain and not the new total: with 10 cars now and 14 in the next
    // layout the pair reads 10 and +4.
    UITools::setLabelText(labCarNextNum.Get(), Plus(next->CarNum() - current->CarNum()));
    UITools::setLabelText(labBuildCurNum.Get(), current->BuildingNum());
    UITools::setLabelText(labBuildNexNum.Get(), Plus(next->BuildingNum() - current->BuildingNum()));
    UITools::setLabelText(labSpecialBuildCurNum.Get(), current->BuildingTeshuNum());
    UITools::setLabelText(labSpecialBuildNextNum.Get(), Plus(next->BuildingTeshuNum() - current->BuildingTeshuNum()));
    UITools::setLabelText(labRewardCurNum.Get(), current->RewardMe);
    UITools::setLabelText(labRewardNextNum.Get(), Plus(next->RewardMe - current->RewardMe));
    // The price comes from the current layout's group, not from the next one's. It is kept in a
    // member so that OnBtnClick checks the same amount the label shows.
    expandCostData = MoneyNumData(group->UpgradeCostId, group->UpgradeCostCount);
    UITools::setRewardObj(&expandCostData, costIcon.Get(), costLab.Get());
    _nextData = next;
    if (preview) {
        preview(_nextData);
    }
}

void UIParkingMapExpand::OnBtnClick()
{
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    // The order matters: the player is tested before the money check is called on it.
    if (!_nextData || !player || !player->CheckMoneyEnough(expandCostData.id, expandCostData.num, true, true)) {
        return;
    }
    ConfirmAndSend(game, "Txt_UIParkingMapUIConfirmExpand", _nextData, [](GameApplication* g, auto request) {
        std::shared_ptr<GDPlayer> p = BuildingScreenTools::Player(g);
        if (!p) {
            return;
        }
        // Only the poses are sent, without a layout id, unlike the remodel request.
        p->RequestUpgradeParkingMap(request->CarPositions, request->CarRotations)
            .Then([g](const auto& resp) {
                // The reply may be null, and then null is passed on as the awards.
                BuildingScreenTools::ShowAwards(g, resp ? resp->Awards : nullptr);
                EventManager::GetInstance().SendEvent(IEventType::KuoJianMapSucc);
                if (g->guiManager) {
                    g->guiManager->ClosePanel("UIParkingMap");
                }
                BuildingScreenTools::Tip(g, "Txt_Map_KuoJianSucc");
            },
            [g](std::exception_ptr ex) { BuildingScreenTools::NetworkError(g, ex); });
    });
}

void UIParkingMapRemodel::Awake()
{
    btnLeft = Child<engine::Button>(this, "btnLeft");
    btnRight = Child<engine::Button>(this, "btnRight");
    btn = Child<engine::Button>(this, "btn");
    btnUseing = Child<engine::Button>(this, "btnUseing");
    labMapName = Child<engine::Text>(this, "labMapName");
    labCarNum = Child<engine::Text>(this, "labCarNum");
    labBuildNum = Child<engine::Text>(this, "labBuildNum");
    labSpecialBuildNum = Child<engine::Text>(this, "labSpecialBuildNum");
    labRewardNum = Child<engine::Text>(this, "labRewardNum");
    costNum = Child<engine::Text>(this, "cost/num");
    costIcon = Child<engine::Image>(this, "cost/icon");
    grid = PanelChildObject(GetGameObject(), "grid");
    item = PanelChildObject(GetGameObject(), "grid/item");
    starGrid = PanelChildObject(GetGameObject(), "stars");
    starItem = PanelChildObject(GetGameObject(), "stars/star");
    starSCript = GetGameObject()->AddComponent<UICarStarItems>();
    if (btn) {
        UITools::onAddClick(btn.Get(), [this] { OnBtnClick(); });
    }
    if (btnLeft) {
        UITools::onAddClick(btnLeft.Get(), [this] { OnBtnLeftClick(); });
    }
    if (btnRight) {
        UITools::onAddClick(btnRight.Get(), [this] { OnBtnRightClick(); });
    }
}

void UIParkingMapRemodel::Clear()
{
    // The rows are dropped, but the item objects stay in items so that SetData can use them again.
    list.clear();
    UITools::SetCachedItemHide(&items);
}

void UIParkingMapRemodel::SetData(GameApplication* g, MapEditDelegate preview)
{
    Clear();
    game = g;
    _Func = std::move(preview);
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    // For now curData is the layout in use, needed only for its car count; UpdatePanel below
    // replaces it with the selected row.
    curData = player ? player->ParkingMapConfig() : nullptr;
    if (curData && curData->GroupData()) {
        if (auto rows = MapEditDataProvider::GetInstance().GetDatasByCarNum(curData->CarNum())) {
            for (const auto& row : *rows) {
                list.push_back(row);
            }
        }
    }
    UITools::SetCachedItemHide(&items);
    // The item in the grid serves as the template for the list entries and is not an entry itself,
    // so it stays hidden.
    UITools::SetActive(item.Get(), false);
    // Falls back to 0 without a player or a parking map, which leaves the mark off every row whose
    // id is not 0.
    const int32_t inUse = player && player->ParkingMap ? player->ParkingMap->MapTemplateId : 0;
    if (grid && item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::GameObject* go = UITools::GetOneCached(&items, grid.Get(), item.Get());
            if (!go) {
                continue;
            }
            // A reused object already carries the script; adding it blindly would put a second one
            // on it.
            auto* script = go->GetComponent<UIParkingMapRemodelItem>();
            if (!script) {
                script = go->AddComponent<UIParkingMapRemodelItem>();
            }
            // The index passed is the position in list, so a click still finds its row even if an
            // earlier object could not be made and was skipped.
            script->SetData(static_cast<int>(i), list[i], list[i] && list[i]->Id == inUse,
                            [this](int index, const std::string& text) { OnClickItem(index, text); });
        }
    }
    // Selection starts at the first row, which need not be the layout in use.
    curIndex = 0;
    UpdatePanel();
}

std::shared_ptr<MapEdit> UIParkingMapRemodel::GetDataByIndex(int index) const
{
    // With three rows the indexes 0 to 2 give a row, while -1 and 3 give null. An empty list gives
    // null for any index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

void UIParkingMapRemodel::UpdatePanel()
{
    curData = GetDataByIndex(curIndex);
    // With no row the labels and buttons stay as they are and the preview is not called; the null
    // curData also makes OnBtnClick do nothing.
    if (!curData) {
        return;
    }
    for (const auto& go : items) {
        if (auto* script = go ? go->GetComponent<UIParkingMapRemodelItem>() : nullptr) {
            // Items are matched by layout id and not by position, so the order of items does not
            // matter here.
            script->SetSelect(script->GetId() == curData->Id);
        }
    }
    UITools::setLabelText(labMapName.Get(), TextFormat::Format("{0}", curData->GetName()));
    if (starSCript) {
        starSCript->SetData(curData->Star, starGrid ? starGrid->GetComponent<engine::RectTransform>() : nullptr,
                            starItem ? starItem->GetComponent<engine::Image>() : nullptr);
    }
    const MoneyNumData cost = curData->GetCostUsed();
    UITools::setRewardObj(&cost, costIcon.Get(), costNum.Get());
    if (curData->GroupData()) {
        // These are the layout's full counts, not differences as on the Expand tab: 20 cars read
        // "+20".
        UITools::setLabelText(labCarNum.Get(), Plus(curData->CarNum()));
        UITools::setLabelText(labBuildNum.Get(), Plus(curData->BuildingNum()));
        UITools::setLabelText(labSpecialBuildNum.Get(), Plus(curData->BuildingTeshuNum()));
    }
    UITools::setLabelText(labRewardNum.Get(), Plus(curData->RewardMe));
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    const bool inUse = player && player->ParkingMap && player->ParkingMap->MapTemplateId == curData->Id;
    // The two buttons exclude each other, so the layout in use cannot be chosen again through btn.
    UITools::SetActive(btn.Get(), !inUse);
    UITools::SetActive(btnUseing.Get(), inUse);
    if (_Func) {
        _Func(curData);
    }
}

void UIParkingMapRemodel::OnClickItem(int index, const std::string&)
{
    curIndex = index;
    UpdatePanel();
}

void UIParkingMapRemodel::OnBtnLeftClick()
{
    // Paging stops at the first row and does not wrap round to the last.
    if (curIndex != 0) {
        --curIndex;
        UpdatePanel();
    }
}

void UIParkingMapRemodel::OnBtnRightClick()
{
    // Adding 1 before comparing avoids taking 1 from an unsigned size, which would wrap to a huge
    // number for an empty list. With three rows, index 2 gives 3 < 3 and stays.
    if (static_cast<std::size_t>(curIndex + 1) < list.size()) {
        ++curIndex;
        UpdatePanel();
    }
}

void UIParkingMapRemodel::OnBtnClick()
{
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    if (!curData || !player) {
        return;
    }
    const MoneyNumData cost = curData->GetCostUsed();
    if (!player->CheckMoneyEnough(cost.id, cost.num, true, true)) {
        return;
    }
    // The selected row is handed over now, so paging on while the dialog is open does not change
    // what gets sent.
    ConfirmAndSend(game, "Txt_UIParkingMap_UIConfirmRemode", curData, [](GameApplication* g, auto request) {
        std::shared_ptr<GDPlayer> p = BuildingScreenTools::Player(g);
        if (!p) {
            return;
        }
        // The layout id is taken from the built request, so it travels with the poses made for it.
        p->RequestChangeParkingMap(request->MapId, request->CarPositions, request->CarRotations)
            .Then([g](const auto& resp) {
                BuildingScreenTools::ShowAwards(g, resp ? resp->Awards : nullptr);
                EventManager::GetInstance().SendEvent(IEventType::ChangedMapSucc);
                if (g->guiManager) {
                    g->guiManager->ClosePanel("UIParkingMap");
                }
                BuildingScreenTools::Tip(g, "Txt_Map_ChangedSucc");
            },
            [g](std::exception_ptr ex) { BuildingScreenTools::NetworkError(g, ex); });
    });
}
