/*
 * Shows one building's head, panes and description, all painted once in OnShow. Awake wires the
 * close button, and the building is held by shared pointer while the panel keeps it. There is no
 * subscription, so later changes to the building don't redraw the panel.
 */
#include "park/UIBuildDetailController.h"

#include "app/GameApplication.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "park/BuildingScreenTools.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr BuildingScreenTools::BuildingHead Head{"Anchor/build/build/name", "Anchor/build/build/lv", "Anchor/build/Icon"};
constexpr const char* Desc = "Anchor/ScrollView/Viewport/Content/desc";
constexpr const char* BtnClosed = "Anchor/btn_closed";

}  // namespace

const std::vector<PanelPath>& UIBuildDetailController::BoundPaths()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<PanelPath> paths = BuildingScreenTools::BuildingPaths(Head, {
                                                                                           {Desc, "Text"},
                                                                                           {BtnClosed, "Button"},
                                                                                       });
    return paths;
}

void UIBuildDetailController::Awake()
{
    if (auto* b = PanelChild<engine::Button>(GetGameObject(), BtnClosed)) {
        UITools::onAddClick(b, [this] { OnBtnClosedClick(); });
    }
}

void UIBuildDetailController::OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building)
{
    game = g;
    buildingInfo = std::move(building);
    // Without a building or its config row nothing is painted, and the texts keep what they had.
    auto row = buildingInfo ? buildingInfo->data() : nullptr;
    if (!row) {
        return;
    }
    engine::GameObject* root = GetGameObject();
    BuildingScreenTools::ShowBuilding(root, Head, *buildingInfo);
    UITools::setLabelText(PanelChild<engine::Text>(root, Desc), TextFormat::Format("{0}", row->GetDesc()));
}

void UIBuildDetailController::OnBtnClosedClick()
{
    if (game && game->guiManager) {
        // Closes by name, so this string must stay equal to what UIname returns.
        game->guiManager->ClosePanel("UIBuildDetail");
    }
}
