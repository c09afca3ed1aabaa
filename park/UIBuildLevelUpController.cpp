/*
 * Shows a building's current and next production and storage, and sends the upgrade request.
 * OnShow paints the panel and then subscribes to the building's template and level events, whose
 * handlers repaint it or close it. The request's reply doesn't touch the panel: it shows awards,
 * sends an event and shows a tip, while the panel itself moves only on the building's own change
 * events. The subscriptions belong to the building held in buildInfo, so they must be removed
 * before that pointer changes or the panel goes away.
 */
#include "park/UIBuildLevelUpController.h"

#include "app/AtlasManager.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemNumData.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "park/BuildingScreenTools.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* NamePath = "Anchor/build/build/name";
constexpr const char* Lv = "Anchor/build/build/lv";
constexpr const char* Icon = "Anchor/build/Icon";
constexpr const char* Btn = "Anchor/btn";
constexpr const char* CostIcon = "Anchor/btn/cost/cost/icon";
constexpr const char* CostLab = "Anchor/btn/cost/lab";
constexpr const char* BtnMax = "Anchor/btn_maxlevel";
constexpr const char* BtnClosed = "Anchor/btn_closed";
constexpr const char* Cur1 = "Anchor/cur/cur_desc1/num";
constexpr const char* Cur2 = "Anchor/cur/cur_desc2/num";
constexpr const char* Next1 = "Anchor/next/next_desc1/num";
constexpr const char* Next2 = "Anchor/next/next_desc2/num";

}  // namespace

const std::vector<PanelPath>& UIBuildLevelUpController::BoundPaths()
{
    static const std::vector<PanelPath> paths = {
        {NamePath, "Text"},      {Lv, "Text"},          {Icon, "Image"},   {Btn, "Button"},   {CostIcon, "Image"},
        {CostLab, "Text"},   {BtnMax, "Button"},    {BtnClosed, "Button"}, {Cur1, "Text"}, {Cur2, "Text"},
        {Next1, "Text"},     {Next2, "Text"},
    };
    return paths;
}

void UIBuildLevelUpController::Awake()
{
    engine::GameObject* root = GetGameObject();
    // Only the upgrade and close buttons get handlers; the one shown at the top level has none
    // here.
    if (auto* b = PanelChild<engine::Button>(root, Btn)) {
        UITools::onAddClick(b, [this] { OnConfirmClick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnClosed)) {
        UITools::onAddClick(b, [this] { OnCancelClick(); });
    }
}

void UIBuildLevelUpController::OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building)
{
    // Must run before buildInfo is replaced: the tokens were issued by the old building, and
    // removing them from the new one would leave the old handlers in place.
    Unsubscribe();
    game = g;
    buildInfo = std::move(building);
    if (!buildInfo) {
        return;
    }
    SetData();
    // Both handlers capture this, which is why hiding and destroying the panel each remove them.
    templateToken_ = buildInfo->OnTemplateIdChanged.Add([this](GDBuilding& b, int32_t id) { OnTemplateIdChanged(b, id); });
    levelToken_ = buildInfo->OnLevelChanged.Add([this](GDBuilding& b, int32_t level) { OnLevelChanged(b, level); });
}

void UIBuildLevelUpController::Unsubscribe()
{
    // A zero token means not subscribed. Both are zeroed at the end, so a second call, such as
    // OnDestroy after OnHide, does nothing.
    if (buildInfo && templateToken_) {
        buildInfo->OnTemplateIdChanged.Remove(templateToken_);
    }
    if (buildInfo && levelToken_) {
        buildInfo->OnLevelChanged.Remove(levelToken_);
    }
    templateToken_ = 0;
    levelToken_ = 0;
}

void UIBuildLevelUpController::OnHide() { Unsubscribe(); }

void UIBuildLevelUpController::OnDestroy() { Unsubscribe(); }

void UIBuildLevelUpController::SetData()
{
    // Needs a non-null buildInfo; OnShow and both event handlers check it before calling.
    engine::GameObject* root = GetGameObject();
    auto row = buildInfo->data();
    // At the top level there is no next row: its texts stay empty.
    auto next = buildInfo->nextData();
    UITools::setLabelText(PanelChild<engine::Text>(root, NamePath), row ? row->GetName() : std::string());
    UITools::setLabelText(PanelChild<engine::Text>(root, Lv), TextFormat::Format("(Lv.{0})", buildInfo->Level));
    // Without a config row the icon and cost keep their earlier content, while the name is
    // cleared.
    if (row) {
        AtlasManager::GetInstance().AttachImage(PanelChild<engine::Image>(root, Icon), row->Icon, true);
        const MoneyNumData cost = buildInfo->CostLevelUp();
        UITools::setRewardObj(&cost, PanelChild<engine::Image>(root, CostIcon), PanelChild<engine::Text>(root, CostLab));
    }
    // Exactly one of the two buttons is shown: upgrade below the top level, the other one at it.
    const bool top = buildInfo->IsMaxLevel();
    UITools::SetActive(PanelChildObject(root, Btn), !top);
    UITools::SetActive(PanelChildObject(root, BtnMax), top);
    UITools::setLabelText(PanelChild<engine::Text>(root, Cur1), BuildingScreenTools::ProductionText(row.get()));
    UITools::setLabelText(PanelChild<engine::Text>(root, Cur2), BuildingScreenTools::StorageText(row.get()));
    UITools::setLabelText(PanelChild<engine::Text>(root, Next1), BuildingScreenTools::ProductionText(next.get()));
    UITools::setLabelText(PanelChild<engine::Text>(root, Next2), BuildingScreenTools::StorageText(next.get()));
}

void UIBuildLevelUpController::OnConfirmClick()
{
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    // The config row is required too, as the cost is worked out for the building's present level.
    if (!player || !buildInfo || !buildInfo->data()) {
        return;
    }
    const MoneyNumData cost = buildInfo->CostLevelUp();
    // When the money doesn't suffice, no request goes out and the panel stays open.
    if (!player->CheckMoneyEnough(cost.id, cost.num, true, true)) {
        return;
    }
    // The reply may come after the panel has closed, for instance on reaching the top level, so
    // the handlers hold the application and the building themselves and never use this.
    GameApplication* g = game;
    std::shared_ptr<GDBuilding> building = buildInfo;
    player->RequestUpgradeBuilding(building->Id)
        .Then([g, building](const auto& resp) {
            BuildingScreenTools::ShowAwards(g, resp ? resp->Awards : nullptr);
            // The event carries the building type first and the slot second, the same order the
            // build list uses for its own event.
            EventManager::GetInstance().SendEvent(IEventType::BuildingLevelUp,
                                                  ItemNumData(static_cast<int32_t>(building->buildingType()), building->Slot));
            BuildingScreenTools::Tip(g, "Txt_Tips_BuildingLevelUpSucc");
        },
        [g](std::exception_ptr ex) { BuildingScreenTools::NetworkError(g, ex); });
}

void UIBuildLevelUpController::OnTemplateIdChanged(GDBuilding& building, int32_t)
{
    // Compares ids, not addresses, so another object for the same building would also match.
    if (buildInfo && building.Id == buildInfo->Id) {
        SetData();
    }
}

void UIBuildLevelUpController::OnLevelChanged(GDBuilding& building, int32_t)
{
    if (!buildInfo || building.Id != buildInfo->Id) {
        return;
    }
    // With a top level of 5, going from 3 to 4 repaints the panel with the new cost, and going
    // from 4 to 5 closes it, as nothing is left to buy.
    if (buildInfo->IsMaxLevel()) {
        OnCancelClick();
    } else {
        SetData();
    }
}

void UIBuildLevelUpController::OnCancelClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}
