/*
 * Shows the menu of one placed building and opens the detail, level-up or removal panel for it.
 * Awake finds the widgets and wires the buttons, then OnShow stores the building, picks the
 * visible buttons, writes the texts and subscribes to events of the park and the building. Those
 * events keep the open menu current: a level change rewrites the texts and a removal closes the
 * menu. The subscriptions capture this panel, so both OnHide and OnDestroy drop them.
 */
#include "park/UIBuildMenuController.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "park/UIBuildDetailController.h"
#include "park/UIBuildLevelUpController.h"
#include "park/UIBuildRemoveController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* NamePath = "Anchor/obj/name";
constexpr const char* Lv = "Anchor/obj/lv/lv";
constexpr const char* BtnDetail = "Anchor/btns/btn/btn_detail";
// The level-up and remove buttons each sit in a holder of their own, shown and hidden apart.
constexpr const char* BtnLevelUp = "Anchor/btns/levelup/btn_levelup";
constexpr const char* BtnRemove = "Anchor/btns/remove/btn_remove";

}  // namespace

const std::vector<PanelPath>& UIBuildMenuController::BoundPaths()
{
    // The widget kind named beside each path matches the type that Awake looks up there, so the
    // two have to change together.
    static const std::vector<PanelPath> paths = {
        {NamePath, "Text"}, {Lv, "Text"}, {BtnDetail, "Button"}, {BtnLevelUp, "Button"}, {BtnRemove, "Button"},
    };
    return paths;
}

void UIBuildMenuController::Awake()
{
    engine::GameObject* root = GetGameObject();
    labName = PanelChild<engine::Text>(root, NamePath);
    labLv = PanelChild<engine::Text>(root, Lv);
    if (auto* b = PanelChild<engine::Button>(root, BtnRemove)) {
        UITools::onAddClick(b, [this] { OnDestoryClick(); });
        // The holder is the button's direct parent; moving the button deeper in the layout would
        // make the wrong object show and hide.
        removeHolder = b->GetTransform()->Parent()->GetGameObject();
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnDetail)) {
        UITools::onAddClick(b, [this] { OnDetailClick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnLevelUp)) {
        UITools::onAddClick(b, [this] { OnLevelUpClick(); });
        levelUpHolder = b->GetTransform()->Parent()->GetGameObject();
    }
}

void UIBuildMenuController::OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building)
{
    game = g;
    buildInfo = std::move(building);
    if (!buildInfo) {
        return;
    }
    const CommonEnum::BuildingType type = buildInfo->buildingType();
    // A Tehu building gets no level-up button and a Money building no remove button, while a
    // Commom building shows both.
    UITools::SetActive(levelUpHolder.Get(), type != CommonEnum::BuildingType::Tehu);
    UITools::SetActive(removeHolder.Get(), type != CommonEnum::BuildingType::Money);
    SetTexts();
    AddListener();
}

void UIBuildMenuController::SetTexts()
{
    // Both the building and its config row may be missing: the name then becomes empty, and
    // without a building the level reads "[Lv.0]".
    auto row = buildInfo ? buildInfo->data() : nullptr;
    UITools::setLabelText(labName.Get(), TextFormat::Format("{0}", row ? row->GetName() : std::string()));
    UITools::setLabelText(labLv.Get(), TextFormat::Format("[Lv.{0}]", buildInfo ? buildInfo->Level : 0));
}

void UIBuildMenuController::AddListener()
{
    RemoveListener();
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    // The park is kept in a member so that RemoveListener unsubscribes from the very object
    // subscribed to here, even if the player's park object is replaced meanwhile.
    park_ = player ? player->ParkingMap : nullptr;
    if (park_) {
        removeToken_ = park_->OnBuildingsRemove.Add(
            [this](GDParkingMap& park, const std::string& id) { OnBuildingsRemove(park, id); });
    }
    if (buildInfo) {
        levelToken_ = buildInfo->OnLevelChanged.Add([this](GDBuilding& b, int32_t level) { OnLevelChanged(b, level); });
    }
}

void UIBuildMenuController::RemoveListener()
{
    // A token of 0 stands for no subscription. The tokens are zeroed below, so a second call, such
    // as OnDestroy after OnHide, does nothing.
    if (park_ && removeToken_) {
        park_->OnBuildingsRemove.Remove(removeToken_);
    }
    if (buildInfo && levelToken_) {
        buildInfo->OnLevelChanged.Remove(levelToken_);
    }
    park_ = nullptr;
    removeToken_ = 0;
    levelToken_ = 0;
}

void UIBuildMenuController::OnHide() { RemoveListener(); }

void UIBuildMenuController::OnDestroy() { RemoveListener(); }

// Only opens the removal dialog. This menu stays open underneath until the park reports the
// building as removed, which reaches OnBuildingsRemove.
void UIBuildMenuController::OnDestoryClick()
{
    if (game && game->guiManager && buildInfo) {
        game->guiManager->PushPanel<UIBuildRemoveController>("UIBuildRemove", buildInfo);
    }
}

void UIBuildMenuController::OnDetailClick()
{
    if (game && game->guiManager && buildInfo) {
        game->guiManager->PushPanel<UIBuildDetailController>("UIBuildDetail", buildInfo);
    }
}

void UIBuildMenuController::OnLevelUpClick()
{
    if (!game || !game->guiManager || !buildInfo) {
        return;
    }
    // At the top level there is nothing to buy, so a tip replaces the level-up panel.
    if (buildInfo->IsMaxLevel()) {
        game->guiManager->ShowTips("Txt_Tips_BuildIsMaxLevel");
        return;
    }
    game->guiManager->PushPanel<UIBuildLevelUpController>("UIBuildLevelUp", buildInfo);
}

void UIBuildMenuController::OnBuildingsRemove(GDParkingMap&, const std::string& id)
{
    // The park's event carries the id of whichever building was removed, so the id is compared
    // before closing; another building's removal leaves the menu open.
    if (buildInfo && id == buildInfo->Id && game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UIBuildMenuController::OnLevelChanged(GDBuilding& building, int32_t)
{
    if (!buildInfo || building.Id != buildInfo->Id) {
        return;
    }
    UITools::SetActive(levelUpHolder.Get(), buildInfo->buildingType() == CommonEnum::BuildingType::Commom);
    SetTexts();
}
