#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "net/OrderedMap.h"
#include "ui/screens/PanelPath.h"

class GameApplication;
class GDAward;
class GDBuilding;
class GDPlayer;
struct BuildingLevelUp;
struct BuffInfo;
namespace engine {
class GameObject;
class Text;
}

// What the building and facility screens share: the player, tips, the awards of an answer,
// and the production and buff panes several of them fill from a level row.
namespace BuildingScreenTools {

std::shared_ptr<GDPlayer> Player(GameApplication* game);
// A tip of a string-table key.
void Tip(GameApplication* game, const std::string& key);
// Shows an answer's awards, flying from `from`.
void ShowAwards(GameApplication* game, const std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>& awards,
                const engine::Vector3& from = engine::Vector3(0.0f));
// The network error tip of a failed request.
void NetworkError(GameApplication* game, std::exception_ptr ex);
// "{0}/{1}s": the row's production per production period.
std::string ProductionText(const BuildingLevelUp* row);
// "{0}": the row's storage.
std::string StorageText(const BuildingLevelUp* row);
// Fills a production pane ("<pane>/desc1/num", "<pane>/desc2/num") or a buff pane
// ("<pane>/buff/title", "<pane>/buff/num") under root: the production pane for common and gold
// buildings, the buff pane for special ones; the other pane is hidden.
void ShowPanes(engine::GameObject* root, const std::string& putong, const std::string& teshu, bool special,
               const BuildingLevelUp* row, const BuffInfo* buff);

// Where a screen showing one placed building keeps its name, level and icon.
struct BuildingHead {
    const char* name;
    const char* level;
    const char* icon;
};
// The paths such a screen binds: the head's, then its own (`own`), then the production pane
// "Anchor/putong" and the buff pane "Anchor/teshu".
std::vector<PanelPath> BuildingPaths(const BuildingHead& head, std::initializer_list<PanelPath> own);
// Shows the building's name, "(Lv.<level>)", its icon and the pane of its type (the buff pane
// for special buildings, the production pane for common and gold ones).
void ShowBuilding(engine::GameObject* root, const BuildingHead& head, const GDBuilding& building);

}  // namespace BuildingScreenTools
