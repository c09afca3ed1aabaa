#pragma once

#include <array>
#include <memory>
#include <string>

#include "cars/BoundPath.h"
#include "engine/Component.h"
#include "engine/render/Color.h"

class GameApplication;
class GDGlobalRankItem;
class PlayerIcon;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the global ranking, or the player's own row below the list: avatar, name,
// score and the rank as a medal (1 to 3) or a number; an own row off the board shows the
// not-ranked label instead.
class IUIRankItem : public engine::Component {
public:
    static const std::array<BoundPath, 6>& Paths();

    PlayerIcon* playerIcon = nullptr;
    engine::Text* labPlayer = nullptr;
    engine::Text* labScore = nullptr;
    engine::Text* labRank = nullptr;
    engine::Image* imgRank = nullptr;
    engine::Text* labWeiRank = nullptr;
    // Name colours of ranks 1, 2, 3 and the rest (template data).
    engine::Color colorRank1{1.0f, 0.84f, 0.2f, 1.0f};
    engine::Color colorRank2{0.78f, 0.85f, 0.92f, 1.0f};
    engine::Color colorRank3{0.85f, 0.55f, 0.3f, 1.0f};
    engine::Color colorRank{1.0f, 1.0f, 1.0f, 1.0f};
    GameApplication* game = nullptr;

    void Awake() override;
    void SetData(const GDGlobalRankItem& gd);
    void SetMe(int score, int index, bool isInRank);

private:
    void ShowRank(int rank);
    void ShowPlayer(const std::string& name, const std::string& img, int rank);
};
