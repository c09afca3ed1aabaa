/*
 * Shows the menu of an empty slot and leads from it to the build list. OnShow keeps the slot data
 * and writes the slot's number and kind; OnBtnClick copies that data into a list request, closes
 * this menu and pushes the list panel.
 */
#include "park/UIBuildMenuCreateController.h"

#include "app/GameApplication.h"
#include "data/config/ConfigEnums.h"
#include "data/config/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "park/UIBuildListController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* NamePath = "Anchor/obj/name";
constexpr const char* Lv = "Anchor/obj/lv/lv";
constexpr const char* Btn = "Anchor/btns/btn/btn";

}  // namespace

const std::vector<PanelPath>& UIBuildMenuCreateController::BoundPaths()
{
    static const std::vector<PanelPath> paths = {{NamePath, "Text"}, {Lv, "Text"}, {Btn, "Button"}};
    return paths;
}

void UIBuildMenuCreateController::Awake()
{
    engine::GameObject* root = GetGameObject();
    labName = PanelChild<engine::Text>(root, NamePath);
    labLv = PanelChild<engine::Text>(root, Lv);
    if (auto* b = PanelChild<engine::Button>(root, Btn)) {
        UITools::onAddClick(b, [this] { OnBtnClick(); });
    }
}

void UIBuildMenuCreateController::OnShow(GameApplication* g, std::shared_ptr<UIBuildMenuCreateData> data)
{
    // Without data the panel keeps its previous state, and OnBtnClick does nothing if no data was
    // ever stored.
    if (!data) {
        return;
    }
    game = g;
    _Data = std::move(data);
    // The slot type arrives as a plain integer, hence the cast. Each type other than Commom gets
    // the special-slot label, Money included.
    const bool common = _Data->buildType == static_cast<int32_t>(CommonEnum::BuildingType::Commom);
    UITools::setLabelText(labLv.Get(), common ? "(普通槽）" : "(特殊槽）");
    UITools::setLabelText(labName.Get(), TextFormat::Format("{0}", _Data->caoId));
}

void UIBuildMenuCreateController::OnBtnClick()
{
    if (!game || !game->guiManager || !_Data) {
        return;
    }
    auto list = std::make_shared<UIBuildListData>();
    list->caoId = _Data->caoId;
    list->buildingType = _Data->buildType;
    // The pointer is copied before the panel closes, so the push that follows does not depend on a
    // member of a closed panel.
    GameApplication* g = game;
    g->guiManager->ClosePanel(this);
    g->guiManager->PushPanel<UIBuildListController>("UIBuildList", list);
}
