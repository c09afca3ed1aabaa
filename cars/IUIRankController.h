#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cars/BoundPath.h"
#include "cars/IUIRankData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/UITopBar.h"

class GDGlobalRankItem;
class IUIRankItem;
class SuperScrollView;
namespace engine {
class Button;
}

// The global leaderboard in rank order in a recycling list, and the player's own row:
// their place on the board, or how many stage boards list them when they are not on it.
class IUIRankController : public PanelController<IUIRankData> {
public:
    static const std::array<BoundPath, 6>& Paths();

    GameApplication* game = nullptr;
    engine::Ref<UITopBar> _UITopbar;
    engine::Button* btnClosed = nullptr;
    IUIRankItem* scriptMyRankItem = nullptr;
    SuperScrollView* superScrollView = nullptr;
    std::vector<std::shared_ptr<GDGlobalRankItem>> datas;

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "IUIRank"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIRankData> data) override;
    void OnHide() override;

    // The stage boards that list the player.
    int StageBoardsListingPlayer() const;

private:
    void FillRow(engine::GameObject* row, int index);
};
