/*
 * Shows a building's title and description and can send a build request for its template and slot.
 * OnShow stores the building and paints through SetData; all three buttons end in OnCancelClick,
 * which closes the panel, and the confirm button sends the request first.
 */
#include "park/UIBuildInfoController.h"

#include "app/GameApplication.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "park/BuildingScreenTools.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* Title = "Anchor/title";
constexpr const char* Desc = "Anchor/desc";
constexpr const char* BtnConfirm = "Anchor/btn_confirm";
constexpr const char* BtnCancel = "Anchor/btn_cancel";
constexpr const char* BtnClosed = "Anchor/btn_closed";

}  // namespace

const std::vector<PanelPath>& UIBuildInfoController::BoundPaths()
{
    static const std::vector<PanelPath> paths = {
        {Title, "Text"}, {Desc, "Text"}, {BtnConfirm, "Button"}, {BtnCancel, "Button"}, {BtnClosed, "Button"},
    };
    return paths;
}

void UIBuildInfoController::Awake()
{
    engine::GameObject* root = GetGameObject();
    if (auto* b = PanelChild<engine::Button>(root, BtnConfirm)) {
        UITools::onAddClick(b, [this] { OnConfirmClick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnCancel)) {
        UITools::onAddClick(b, [this] { OnQuQiaoCLick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnClosed)) {
        UITools::onAddClick(b, [this] { OnCancelClick(); });
    }
}

void UIBuildInfoController::OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building)
{
    game = g;
    buildingInfo = std::move(building);
    SetData();
}

void UIBuildInfoController::SetData()
{
    auto row = buildingInfo ? buildingInfo->data() : nullptr;
    engine::GameObject* root = GetGameObject();
    // For a row named "Shop" at level 3 the title reads "Shop.3". A missing building gives an
    // empty name and level 0, so the title becomes ".0" and old text never stays behind.
    UITools::setLabelText(PanelChild<engine::Text>(root, Title),
                          TextFormat::Format("{0}.{1}", row ? row->GetName() : std::string(), buildingInfo ? buildingInfo->Level : 0));
    UITools::setLabelText(PanelChild<engine::Text>(root, Desc), TextFormat::Format("{0}", row ? row->GetDesc() : std::string()));
}

void UIBuildInfoController::OnConfirmClick()
{
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    if (player && buildingInfo) {
        // The panel closes right after sending, so the error handler copies the application
        // pointer and doesn't capture this.
        GameApplication* g = game;
        player->RequestBuildBuilding(buildingInfo->TemplateId, buildingInfo->Slot)
            .Then([](const auto&) {},
            [g](std::exception_ptr ex) { BuildingScreenTools::NetworkError(g, ex); });
    }
    // Runs even when no player or building was there to send for, so confirm closes the panel
    // either way.
    OnCancelClick();
}

void UIBuildInfoController::OnCancelClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}
