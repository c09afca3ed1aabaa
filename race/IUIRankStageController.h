#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "race/StageFlowData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDStageRankItem;
class SuperScrollView;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of a stage's leaderboard: place (a medal for the first three), player, car, time
// and score.
class IUIRankStageItem : public engine::Component {
public:
    static std::span<const PanelPath> Paths();

    engine::Ref<engine::Image> imgRank;
    engine::Ref<engine::Text> labRank, labPlayer, labCarName, labTimer, labScore;

    void Awake() override { Bind(); }
    void SetData(GameApplication* game, const GDStageRankItem& row);

private:
    void Bind();
    bool bound_ = false;
};

// "IUIRankStage": the leaderboard of one stage as the mirror holds it when it opens, and the
// player's own place.
class IUIRankStageController : public PanelController<IUIRankStageData> {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    std::vector<std::shared_ptr<GDStageRankItem>> datas;
    engine::Ref<engine::Button> btnClosed, btnRank;
    engine::Ref<SuperScrollView> scrollView;
    engine::Ref<engine::Text> labTitle, labMyRank;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUIRankStage"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIRankStageData> data) override;
    void onInitItem(engine::GameObject* row, int index);
    void OnBtnRankClick();
    void OnClosedClick();
    void Clear();
};
