/*
 * Lists the buildings of one type and lets the player build one on a given slot. OnShow takes the
 * type and slot, SetItems fills pooled rows, and a click on a row passes through the two-argument
 * OnBtnClick to SetItem, which paints the detail area. SetItem also stores the chosen row and its
 * cost in curData and costData, and the build button reads them later, so what is bought is what
 * was last selected. Building goes through a money check and a confirm dialog before the request
 * is sent. Top bar calls are passed on to the bar bound in Awake.
 */
#include "park/UIBuildListController.h"

#include "app/GameApplication.h"
#include "app/EventManager.h"
#include "data/config/BuffInfo.h"
#include "data/config/BuildingDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemNumData.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "park/BuildingScreenTools.h"
#include "park/UIBuildListItem.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* TopBar = "Anchor/UITopBar";
constexpr const char* Content = "Anchor/ScrollView/Viewport/Content";
constexpr const char* ItemPath = "Anchor/ScrollView/Viewport/Content/UIBuildListItem";
constexpr const char* NamePath = "Anchor/item/obj/name";
constexpr const char* Suo = "Anchor/item/obj/suo";
constexpr const char* Access = "Anchor/item/access";
constexpr const char* AccessNum = "Anchor/item/access/num";
constexpr const char* Putong = "Anchor/item/putong";
constexpr const char* Teshu = "Anchor/item/teshu";
constexpr const char* Btn = "Anchor/item/btn";
constexpr const char* Cost = "Anchor/item/btn/cost";
constexpr const char* CostIcon = "Anchor/item/btn/cost/cost/icon";
constexpr const char* CostLab = "Anchor/item/btn/cost/lab";
constexpr const char* BtnClosed = "Anchor/item/btn_closed";

using BuildingScreenTools::Player;

}  // namespace

const std::vector<PanelPath>& UIBuildListController::BoundPaths()
{
    static const std::vector<PanelPath> paths = {
        {TopBar, "UITopBar"},
        {Content, "RectTransform"},
        {ItemPath, "Button"},
        {std::string_view("Anchor/ScrollView/Viewport/Content/UIBuildListItem/bg"), "Image"},
        {std::string_view("Anchor/ScrollView/Viewport/Content/UIBuildListItem/bg2"), "Image"},
        {std::string_view("Anchor/ScrollView/Viewport/Content/UIBuildListItem/icon/icon"), "Image"},
        {std::string_view("Anchor/ScrollView/Viewport/Content/UIBuildListItem/select"), "Image"},
        {std::string_view("Anchor/ScrollView/Viewport/Content/UIBuildListItem/obj/name"), "Text"},
        {std::string_view("Anchor/ScrollView/Viewport/Content/UIBuildListItem/obj/suo"), "Image"},
        {std::string_view("Anchor/ScrollView/Viewport/Content/UIBuildListItem/used"), "Text"},
        {NamePath, "Text"},
        {Suo, "Image"},
        {Access, ""},
        {AccessNum, "Text"},
        {Putong, ""},
        {std::string_view("Anchor/item/putong/desc1/num"), "Text"},
        {std::string_view("Anchor/item/putong/desc2/num"), "Text"},
        {Teshu, ""},
        {std::string_view("Anchor/item/teshu/buff/title"), "Text"},
        {std::string_view("Anchor/item/teshu/buff/num"), "Text"},
        {Btn, "Button"},
        {Cost, ""},
        {CostIcon, "Image"},
        {CostLab, "Text"},
        {BtnClosed, "Button"},
    };
    return paths;
}

engine::GameObject* UIBuildListController::Child(const char* path) const { return PanelChildObject(GetGameObject(), path); }

void UIBuildListController::Awake()
{
    engine::GameObject* root = GetGameObject();
    scriptUITopBar = PanelChild<UITopBar>(root, TopBar);
    if (auto* b = PanelChild<engine::Button>(root, BtnClosed)) {
        UITools::onAddClick(b, [this] { OnCancelClick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, Btn)) {
        UITools::onAddClick(b, [this] { OnBtnClick(); });
    }
}

void UIBuildListController::OnShow(GameApplication* g, std::shared_ptr<UIBuildListData> data)
{
    // The old selection is dropped before SetItems runs, because SetItems selects a new first row;
    // clearing afterwards would wipe that choice.
    curData = nullptr;
    curScript = nullptr;
    game = g;
    // Missing data falls back to type 0 and slot 0.
    buildingType = data ? data->buildingType : 0;
    caoId = data ? data->caoId : 0;
    SetItems();
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnShow(game, this);
        bar->ShowPlayerInfo();
    }
}

void UIBuildListController::OnHide()
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnHide();
    }
}

bool UIBuildListController::GetPosition(int itemId, engine::Vector3& position)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    // Without a top bar the caller gets the zero vector and false, so the output is set in either
    // case.
    position = engine::Vector3(0.0f);
    return false;
}

void UIBuildListController::ApplyAward(const GDAward& award)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->ApplyAward(award);
    }
}

void UIBuildListController::SetItems()
{
    // Old rows are hidden before any early return, so a type with no buildings, or a player
    // without a park, shows an empty list.
    UITools::SetCachedItemHide(&items);
    engine::GameObject* item = Child(ItemPath);
    engine::GameObject* content = Child(Content);
    // The template sits inside the content it is copied into, so it is hidden to keep it from
    // showing as a row of its own.
    UITools::SetActive(item, false);
    std::shared_ptr<GDPlayer> player = Player(game);
    auto park = player ? player->ParkingMap : nullptr;
    const auto type = static_cast<CommonEnum::BuildingType>(buildingType);
    const std::vector<int32_t> ids = BuildingDataProvider::GetInstance().GetDatasByType(type);
    if (!content || !item || ids.empty() || !park) {
        return;
    }
    UIBuildListItem* first = nullptr;
    for (int32_t id : ids) {
        engine::GameObject* go = UITools::GetOneCached(&items, content, item);
        if (!go) {
            continue;
        }
        auto* script = go->GetComponent<UIBuildListItem>();
        if (!script) {
            script = go->AddComponent<UIBuildListItem>();
            // The callback is set only when the script is first added. A pooled row keeps it on
            // later fills, and as it captures this panel and not the row's data, it stays right
            // for whatever the row shows next.
            script->Init([this](std::shared_ptr<BuildingLevelUp> row, engine::GameObject* obj) {
                OnBtnClick(std::move(row), obj);
            });
        }
        // The row data, the used flag and the open flag all come from the park, so they reflect
        // its state at this moment; the list isn't refreshed while it stays open.
        script->SetData(park->GetNewBuildingId(type, id), park->IsBuildingTypeUsed(id), park->IsBuildingOpen(id));
        if (!first) {
            first = script;
        }
    }
    if (first) {
        // Clicks the first row in code so that the detail area is filled the same way as by the
        // player.
        first->OnBtnClick();
    }
}

void UIBuildListController::OnBtnClick(std::shared_ptr<BuildingLevelUp> row, engine::GameObject* item)
{
    // SetItem reads the row without a check, so a null one is stopped here and the earlier
    // selection remains.
    if (row) {
        SetItem(std::move(row), item);
    }
}

// Builds one line per access condition, each made from a text template chosen by the condition's
// kind with its number filled in.
std::string UIBuildListController::AccessText(const BuildingLevelUp& row)
{
    std::string text;
    for (const ItemNumData& access : row.GetAccess()) {
        const char* key = nullptr;
        switch (static_cast<CommonEnum::BuildingAccessType>(access.id)) {
        case CommonEnum::BuildingAccessType::Map:
            key = "Txt_UIBuildItem_MapCondition";
            break;
        case CommonEnum::BuildingAccessType::Task:
            key = "Txt_UIBuildItem_TaskCondition";
            break;
        case CommonEnum::BuildingAccessType::ChengJiu:
            key = "Txt_UIBuildItem_AchievementCondition";
            break;
        default:
            break;
        }
        // An unknown kind gives an empty string but still takes part in the joining. With kinds
        // map, unknown, task the result is the map line, an empty line and the task line; an
        // unknown kind in first place adds nothing, as the text is still empty and gets no line
        // break.
        const std::string one =
            key ? TextFormat::Format(StringConfDataProvider::GetInstance().GetValue(key), access.num) : std::string();
        if (!text.empty()) {
            text += "\n";
        }
        text += one;
    }
    return text;
}

void UIBuildListController::SetItem(std::shared_ptr<BuildingLevelUp> row, engine::GameObject* item)
{
    // Deselecting comes before selecting, so clicking the row that is already chosen leaves it
    // selected.
    if (UIBuildListItem* previous = curScript.Get()) {
        previous->SetSelect(false);
    }
    curScript = item ? item->GetComponent<UIBuildListItem>() : nullptr;
    if (UIBuildListItem* now = curScript.Get()) {
        now->SetSelect(true);
    }
    curData = std::move(row);
    // Both flags fall to false when the clicked object has no row script; the entry then counts as
    // locked and the build button stays hidden.
    const bool open = curScript && curScript->isOpen;
    const bool used = curScript && curScript->isUsed;
    engine::GameObject* root = GetGameObject();
    UITools::setLabelText(PanelChild<engine::Text>(root, NamePath), TextFormat::Format("{0}.{1}", curData->GetName(), curData->Level));
    UITools::SetActive(Child(Suo), !open);
    UITools::setLabelText(PanelChild<engine::Text>(root, AccessNum), TextFormat::Format("{0}", AccessText(*curData)));
    // Kept in a member because the build button checks the money against this same cost.
    costData = curData->GetCostLevelUp();
    // A free building hides the whole cost block, so the icon and number under it need no update.
    UITools::SetActive(Child(Cost), costData.num != 0);
    if (costData.num != 0) {
        UITools::setRewardObj(&costData, PanelChild<engine::Image>(root, CostIcon), PanelChild<engine::Text>(root, CostLab));
    }
    // An open, unused building shows the button; an open but used one shows neither button nor
    // conditions; a locked one shows its conditions, used or not.
    UITools::SetActive(Child(Btn), open && !used);
    UITools::SetActive(Child(Access), !open);
    const bool special = curData->BuildingType() == CommonEnum::BuildingType::Tehu;
    // The buff is made for every row, but the special flag tells ShowPanes which kind of building
    // it is dealing with.
    const BuffInfo buff(curData->DoType, curData->BuffLv);
    BuildingScreenTools::ShowPanes(root, Putong, Teshu, special, curData.get(), &buff);
}

void UIBuildListController::OnBtnClick()
{
    // With an empty list nothing was ever selected, so curData is null and the button does
    // nothing.
    if (!curData || !game || !game->guiManager) {
        return;
    }
    std::shared_ptr<GDPlayer> player = Player(game);
    if (!player || !player->CheckMoneyEnough(costData.id, costData.num, true, true)) {
        return;
    }
    GameApplication* g = game;
    // The request takes the row's group id as the template. These values are copied now, so the
    // dialog acts on the choice made at the click even if the selection changes.
    const int32_t templateId = curData->GroupId;
    const int32_t type = buildingType;
    const int32_t slot = caoId;
    // The dialog may outlive this panel, so it holds an engine reference, which is asked for the
    // panel again before closing it, and not a bare this.
    engine::Ref<UIBuildListController> self(this);
    auto confirm = std::make_shared<UIConfirmData>("Txt_UIBuild_UIConfirmTips", [g, self, templateId, type, slot] {
        // The player is looked up afresh, as time passes between opening the dialog and
        // confirming.
        std::shared_ptr<GDPlayer> p = Player(g);
        if (!p) {
            return;
        }
        p->RequestBuildBuilding(templateId, slot)
            .Then([g, type, slot](const auto& resp) {
                BuildingScreenTools::ShowAwards(g, resp ? resp->Awards : nullptr);
                // Tells listeners which type was built on which slot, and only after the server
                // has accepted the request.
                EventManager::GetInstance().SendEvent(IEventType::BuildingAdd, ItemNumData(type, slot));
                BuildingScreenTools::Tip(g, "Txt_Tips_BuildingCreateSucc");
            },
            [g](std::exception_ptr ex) { BuildingScreenTools::NetworkError(g, ex); });
        // Closes the list as soon as the request is sent. The reply handlers therefore use only
        // the copied application pointer, type and slot.
        if (UIBuildListController* list = self.Get(); list && g->guiManager) {
            g->guiManager->ClosePanel(list);
        }
    });
    g->guiManager->PushPanel<UIConfirmController>("UIConfirm", confirm);
}

void UIBuildListController::OnCancelClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UIBuildListController::Clear()
{
    // Drops the application pointer and the selection; the pooled rows and the last cost are left
    // as they are.
    game = nullptr;
    curData = nullptr;
    curScript = nullptr;
}
