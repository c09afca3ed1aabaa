#pragma once

#include <memory>
#include <span>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/screens/PanelPath.h"

class GameApplication;
struct Maps;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The per-stage rank entry of the stage selection and the result screen: the player's best
// time on the stage and, from the stage that opens the boards, the button to its leaderboard.
class IUIMapMyRank : public engine::Component {
public:
    // Paths below the entry's own object.
    static std::span<const PanelPath> Paths();

    engine::Ref<engine::Button> btnRank;
    engine::Ref<engine::Text> labMyRank;
    std::shared_ptr<Maps> mapConf;
    GameApplication* game = nullptr;

    void Awake() override;
    void SetData(GameApplication* g, std::shared_ptr<Maps> map);
    void OnBtnRankClick();
};
