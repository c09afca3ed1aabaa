/*
 * Stateless helpers that turn a placed building and its level row into texts, an icon and pane
 * visibility, and that pass tips, errors and awards on to the UI managers. BuildingPaths gives a
 * screen the child paths to bind, and ShowBuilding later looks up those same paths. ShowBuilding
 * chooses the pane by the building's type and leaves the filling to ShowPanes, which gets its
 * texts from ProductionText and StorageText. The helpers that take the application do nothing, or
 * return null, while the manager they need is absent.
 */
#include "park/BuildingScreenTools.h"

#include "app/AtlasManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/BuffInfo.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace BuildingScreenTools {

std::shared_ptr<GDPlayer> Player(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Player() : nullptr;
}

void Tip(GameApplication* game, const std::string& key)
{
    if (game && game->guiManager) {
        game->guiManager->ShowTips(key);
    }
}

void ShowAwards(GameApplication* game, const std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>& awards,
                const engine::Vector3& from)
{
    if (!game || !game->awardManager || !awards) {
        return;
    }
    // The ids are dropped and null awards are left out, so the list may be empty when it is passed
    // on.
    AwardManager::Awards list;
    for (const auto& [id, award] : *awards) {
        if (award) {
            list.push_back(award);
        }
    }
    game->awardManager->ShowAwards(list, from);
}

void NetworkError(GameApplication* game, std::exception_ptr ex)
{
    if (game && game->guiManager) {
        game->guiManager->CommonNetworkErrorHandler(ex);
    }
}

std::string ProductionText(const BuildingLevelUp* row)
{
    const BaseConfig* config = ConstValueDataProvider::GetInstance().BaseConfig().get();
    // A row with Chan 50 and a BuildChanTime of 10 gives "50/10s". Without the base config the
    // period reads 0, and without a row the text is empty, which blanks the label.
    return row ? TextFormat::Format("{0}/{1}s", row->Chan, config ? config->BuildChanTime : 0) : std::string();
}

std::string StorageText(const BuildingLevelUp* row) { return row ? TextFormat::Format("{0}", row->MaxCun) : std::string(); }

void ShowPanes(engine::GameObject* root, const std::string& putong, const std::string& teshu, bool special,
               const BuildingLevelUp* row, const BuffInfo* buff)
{
    // Both panes go off before one comes on, so a panel reused for a building of the other type
    // does not keep the earlier pane.
    UITools::SetActive(PanelChildObject(root, putong), false);
    UITools::SetActive(PanelChildObject(root, teshu), false);
    if (special) {
        UITools::SetActive(PanelChildObject(root, teshu), true);
        // A missing buff writes empty texts, so the previous building's buff does not stay on the
        // labels.
        UITools::setLabelText(PanelChild<engine::Text>(root, teshu + "/buff/title"), buff ? buff->GetName() : "");
        UITools::setLabelText(PanelChild<engine::Text>(root, teshu + "/buff/num"), buff ? buff->GetDesc() : "");
    } else {
        UITools::SetActive(PanelChildObject(root, putong), true);
        UITools::setLabelText(PanelChild<engine::Text>(root, putong + "/desc1/num"), ProductionText(row));
        UITools::setLabelText(PanelChild<engine::Text>(root, putong + "/desc2/num"), StorageText(row));
    }
}

std::vector<PanelPath> BuildingPaths(const BuildingHead& head, std::initializer_list<PanelPath> own)
{
    std::vector<PanelPath> paths = {{head.name, "Text"}, {head.level, "Text"}, {head.icon, "Image"}};
    paths.insert(paths.end(), own.begin(), own.end());
    // These must match the pane names that ShowBuilding passes to ShowPanes and the child names
    // ShowPanes appends to them.
    paths.insert(paths.end(), {
                                  {"Anchor/putong", ""},
                                  {"Anchor/putong/desc1/num", "Text"},
                                  {"Anchor/putong/desc2/num", "Text"},
                                  {"Anchor/teshu", ""},
                                  {"Anchor/teshu/buff/title", "Text"},
                                  {"Anchor/teshu/buff/num", "Text"},
                              });
    return paths;
}

void ShowBuilding(engine::GameObject* root, const BuildingHead& head, const GDBuilding& building)
{
    // Without a level row the screen is left untouched and keeps whatever it showed before.
    auto row = building.data();
    if (!row) {
        return;
    }
    UITools::setLabelText(PanelChild<engine::Text>(root, head.name), TextFormat::Format("{0}", row->GetName()));
    UITools::setLabelText(PanelChild<engine::Text>(root, head.level), TextFormat::Format("(Lv.{0})", building.Level));
    AtlasManager::GetInstance().AttachImage(PanelChild<engine::Image>(root, head.icon), row->Icon, true);
    const CommonEnum::BuildingType type = building.buildingType();
    // Special means every type other than Commom and Money, so a type added to the enum gets the
    // buff pane unless it is excluded here.
    const bool special = type != CommonEnum::BuildingType::Commom && type != CommonEnum::BuildingType::Money;
    std::shared_ptr<BuffInfo> buff = special ? building.GetBuff() : nullptr;
    ShowPanes(root, "Anchor/putong", "Anchor/teshu", special, row.get(), buff.get());
}

}  // namespace BuildingScreenTools
