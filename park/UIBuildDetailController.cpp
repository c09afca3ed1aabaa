#include "park/UIBuildDetailController.h"

#include "app/AtlasManager.h"
#include "app/GameApplication.h"
#include "data/config/BuffInfo.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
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
constexpr const char* Desc = "Anchor/ScrollView/Viewport/Content/desc";
constexpr const char* BtnClosed = "Anchor/btn_closed";

}  // namespace

const std::vector<PanelPath>& UIBuildDetailController::BoundPaths()
{
    static const std::vector<PanelPath> paths = {
        {NamePath, "Text"},
        {Lv, "Text"},
        {Icon, "Image"},
        {Desc, "Text"},
        {std::string_view("Anchor/putong"), ""},
        {std::string_view("Anchor/putong/desc1/num"), "Text"},
        {std::string_view("Anchor/putong/desc2/num"), "Text"},
        {std::string_view("Anchor/teshu"), ""},
        {std::string_view("Anchor/teshu/buff/title"), "Text"},
        {std::string_view("Anchor/teshu/buff/num"), "Text"},
        {BtnClosed, "Button"},
    };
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
    auto row = buildingInfo ? buildingInfo->data() : nullptr;
    if (!row) {
        return;
    }
    engine::GameObject* root = GetGameObject();
    UITools::setLabelText(PanelChild<engine::Text>(root, NamePath), TextFormat::Format("{0}", row->GetName()));
    UITools::setLabelText(PanelChild<engine::Text>(root, Desc), TextFormat::Format("{0}", row->GetDesc()));
    UITools::setLabelText(PanelChild<engine::Text>(root, Lv), TextFormat::Format("(Lv.{0})", buildingInfo->Level));
    AtlasManager::GetInstance().AttachImage(PanelChild<engine::Image>(root, Icon), row->Icon, true);
    const CommonEnum::BuildingType type = buildingInfo->buildingType();
    const bool special = type != CommonEnum::BuildingType::Commom && type != CommonEnum::BuildingType::Money;
    std::shared_ptr<BuffInfo> buff = special ? buildingInfo->GetBuff() : nullptr;
    BuildingScreenTools::ShowPanes(root, "Anchor/putong", "Anchor/teshu", special, row.get(), buff.get());
}

void UIBuildDetailController::OnBtnClosedClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel("UIBuildDetail");
    }
}
