#pragma once

#include <memory>
#include <span>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/screens/PanelPath.h"

class GameApplication;
class GDChallengeLog;
class PlayerIcon;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the challenge log: who challenged the player's park, the gold the player won
// (green, with a plus) or lost (orange, with a minus), and how often.
class UILogItem : public engine::Component {
public:
    // Below the row's root.
    static std::span<const PanelPath> Paths();
    static constexpr const char* WinColor = "90EF37";
    static constexpr const char* LoseColor = "FF6205";

    std::shared_ptr<GDChallengeLog> info;
    GameApplication* game = nullptr;
    engine::Ref<engine::Text> rewardNum, labDesc, labPlayerName;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<PlayerIcon> playerIcon;

    void Awake() override;
    void SetData(std::shared_ptr<GDChallengeLog> entry, GameApplication* g);
    void UpdateData();
};
