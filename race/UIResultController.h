#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "engine/Ref.h"
#include "race/RaceResultData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class CarspotController;
class IUICarPower;
class IUIMapMyRank;
class UITopBar;
struct Maps;
namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

// "UIResult": the end of a normal stage race over the race screen. Win or loss, the reward
// and the best time, the revive, doubled-reward and keep-the-trial-car offers, the paced
// interstitials, and the ways on: next stage, retry, car shop, back to the stage selection.
class UIResultController : public PanelController<UIResultData>, public IPanelMoneyTarget {
public:
    static std::span<const PanelPath> Paths();
    static constexpr const char* RetryPowerPlacement = "adVideo_buyPower_UIResult_LeftTop";
    static constexpr const char* PowerPlacement = "adVideo_buyPower_UIResult_BottomBtn";

    // The interstitial pacing, one for the whole run (the revive dialog's close adds to it).
    struct Pacing {
        int32_t showTimes = 0;
        int64_t lastShowADTime = 0;
        std::set<int32_t> levelAdShown;
    };
    static Pacing& AdPacing();
    // Gathers the race's pacing points for the current stage and starts an interstitial
    // when they are enough; a stage without a pacing row gathers nothing.
    static void ShowAD(GameApplication* game, bool isWin);
    // Starts an interstitial under the wait indicator.
    static void PlayInterstitial(GameApplication* game);

    GameApplication* game = nullptr;
    std::shared_ptr<UIResultData> data;
    bool IsMapStartReducePower = true;
    bool isShowMapResultGuide = false;
    engine::Ref<CarspotController> lasrCarspotController;

    engine::Ref<engine::Text> labResultTitle, labMapName, labReward, labSubPower;
    engine::Ref<engine::GameObject> rectReward, btnShopRed, objSubPower;
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::SkeletonAnimation> effect;
    engine::Ref<engine::Button> btnNext, btnTryPlay, btnReturn, btnShop, btnAdFuHuo, btnAddPower;
    engine::Ref<IUICarPower> carPower;
    engine::Ref<UITopBar> scriptUITopBar;
    engine::Ref<IUIMapMyRank> myRank;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIResult"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIResultData> shown) override;
    void OnHide() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void OnNextMapClick();
    void OnPlayAgainClick();
    void OnMainClick();
    void OnBtnReturnClick() { OnMainClick(); }
    void OnChongWan();
    void OnBtnShopClick();
    void OnBtnFuHuoClick();
    void onFuHuo();
    void OnGuangGaoFuHuo(engine::GameObject* slot);
    void OnBtnAddPowerClick();
    void ClosedTryCar();

private:
    std::shared_ptr<Maps> Stage() const;
    std::shared_ptr<Maps> Next() const;
    int32_t RacedCarId() const;
    bool Won() const;
    // Closes this screen and the race screen, then ends the race.
    void Leave();
    void BuyTrialCar();
    void Refill();
};
