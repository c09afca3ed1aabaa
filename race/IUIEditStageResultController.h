#pragma once

#include <memory>
#include <span>

#include "engine/Ref.h"
#include "race/RaceResultData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class UITopBar;
namespace engine {
class Button;
class SkeletonAnimation;
class Text;
}  // namespace engine

// "IUIEditStageResult": the end of a custom-stage race. A completed stage can be liked
// (a "map_like" trace and a tip, as often as tapped), a failed one retried (loaded again
// by its code); close and the shop leave the race. Hiding it lets the race's queued end
// task go on.
class IUIEditStageResultController : public PanelController<IUIEditStageResultData>, public IPanelMoneyTarget {
public:
    GameApplication* game = nullptr;
    std::shared_ptr<IUIEditStageResultData> showData;
    engine::Ref<UITopBar> scriptUITopBar;
    engine::Ref<engine::Text> labName;
    engine::Ref<engine::Text> labResult;
    engine::Ref<engine::SkeletonAnimation> effect;
    engine::Ref<engine::Button> btnClosed;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnSuccContinue;
    engine::Ref<engine::Button> btnFailContinue;

    static std::span<const PanelPath> Paths();

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "IUIEditStageResult"; }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<IUIEditStageResultData> data) override;
    void OnHide() override;
    void Update() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void OnBtnClosed();
    void OnBtnShop();
    void OnBtnLike();
    void OnBtnRetry();

private:
    // Closes this screen and the race screen and ends the race.
    static void LeaveRace(GameApplication* game, IPanel* self);
    void PlayWin();
    bool hidden_ = false;
    bool standNext_ = false;
};
