#pragma once

#include <memory>
#include <span>
#include <string>

#include "data/config/MoneyNumData.h"
#include "engine/Ref.h"
#include "race/UIChallengeRaceData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDChallenge;
class PlayerIcon;
class PlayerParkingMapScene;
class UIChallengeCar;
class UITopBar;
namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace engine

// "UIChallenge": the park of another player that a search found, with its owner, the gold
// the chosen car can win there and a countdown after which the offer goes; from here the
// player searches again for a cost or starts the challenge race with the chosen car. Every
// way out of the screen leads to the start screen on its challenge tab.
class UIChallengeController : public PanelController<UIChallengeData>, public IPanelNeedCamera,
                              public IPanelMoneyTarget {
public:
    static std::span<const PanelPath> Paths();
    static constexpr const char* TimerPrefix = "UIChallengeCD";
    static constexpr const char* ArrivalAnimationPath = "Assets/ResourcesDynamic/Spine/UIChallenge_arrival.asset";
    static constexpr float NewTargetDelaySeconds = 1.0f;

    GameApplication* game = nullptr;
    std::shared_ptr<GDChallenge> curChallengeInfo;
    MoneyNumData costChangedPlayer;
    std::shared_ptr<UIChallengeData> searchPlayer;
    bool isShowGuide = false;
    bool isWaitCPMes = false;
    bool isWaitStartMes = false;
    float speed = 0.3f;  // degrees per frame
    // Opened without a target to show: the screen gives way to the start screen at once.
    bool closeOnNextFrame = false;

    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<engine::Transform> CameraParent;
    engine::Ref<engine::GameObject> effectCome, effectGo, rectMask;
    engine::Ref<UITopBar> scriptUITopBar;
    engine::Ref<engine::Button> btnSerachPlayer, btnStart;
    engine::Ref<PlayerIcon> playerIcon;
    engine::Ref<engine::Text> playerName, rewardCount, btnSerachPlayerCost, labTime;
    engine::Ref<PlayerParkingMapScene> sceneScript;
    engine::Ref<UIChallengeCar> uiChallengeCar;

    void Awake() override;
    void Update() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIChallenge"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }
    void OnShow(GameApplication* g, std::shared_ptr<UIChallengeData> data) override;
    void OnHide() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void SetMap(const std::shared_ptr<UIChallengeData>& data);
    void ShowEffect(bool show);
    void OnBtnSerachPlayerClick();
    void OnBtnStartClick();
    std::string TimerKey() const;

private:
    void StartCountdown();
    void OnCountdown(int seconds);
    // Closes the screen at the countdown's end, with a running tutorial's overlay.
    void EndOffer();
    void ArrivalEnded();
    void PlayOnce(engine::GameObject* effect, const char* animation, void (UIChallengeController::*next)());
    void ComeEnded();

    bool endOfferWhenShown_ = false;  // the countdown ended while another screen covered this one
};
