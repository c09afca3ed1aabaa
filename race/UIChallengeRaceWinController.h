#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/Delegates.h"
#include "engine/Ref.h"
#include "net/OrderedMap.h"
#include "race/AnimEvents.h"
#include "race/UIChallengeRaceData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDChallenge;
class RespEndChallenge;
class UIZhuanPan;
namespace engine {
class Animation;
class Button;
class GameObject;
class SkeletonAnimation;
class Text;
}  // namespace engine

// "UIChallengeRaceWin": the won challenge race. It shows the base and buff rewards, spins
// the roulette to the server's outcome when the opening clip ends, offers one re-spin for
// a rewarded advert after a lost spin, and goes home (with a small consolation of gold),
// which always gives way to the start screen on the challenge tab.
class UIChallengeRaceWinController : public PanelController<UIChallengeRaceWinData>, public IAnimEventsScript {
public:
    static std::span<const PanelPath> Paths();

    static constexpr const char* aniNameOnShow = "victory_01";
    static constexpr const char* aniNameWin = "victory_04";
    static constexpr const char* aniNameLose = "victory_02";
    static constexpr const char* AdPlacement = "video_challengeRace";
    static constexpr const char* TimerKeyPrefix = "UIChallengeRaceWinCD";
    static constexpr int32_t HomeAwardItem = 10001;
    static constexpr int64_t HomeAwardCount = 10;
    static constexpr float ResultClipDelay = 1.0f;

    GameApplication* game = nullptr;
    std::shared_ptr<UIChallengeRaceWinData> showData;
    std::shared_ptr<RespEndChallenge> respEndChallenge;
    VoidDelegate homeFunc;
    bool isWin = false;
    bool isShowGuide = false;
    bool isOnShow = true;
    bool isWaitMes = false;
    std::vector<engine::Ref<engine::GameObject>> items;

    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::GameObject> btns1, btns2, grid, item;
    engine::Ref<engine::Button> btnHome, btnAgain, btnHome2;
    engine::Ref<engine::SkeletonAnimation> SpinEffect;
    engine::Ref<engine::Text> labReward, labAddReward, time;
    engine::Ref<UIZhuanPan> zhuanPan;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UIChallengeRaceWin"; }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIChallengeRaceWinData> data) override;
    void OnHide() override;

    void PlayAnim1End() override;
    void PlayAnim2End() override { ShowGuide(); }
    void PlayAnim3End() override {}
    void PlayAnim4End() override { ShowGuide(); }
    void PlayAnim5End() override {}

    void SetRewardPanel(int64_t baseAward, const std::shared_ptr<Orvan::OrderedMap<int32_t, int64_t>>& buffAwards);
    void OnHomeClick(engine::GameObject* from);
    void OnAgainClick();
    // The closing countdown's key for the signed-in player.
    std::string TimerKey() const;

private:
    void PlayClip(const char* name);
    void ShowGuide();
    void StartCountdown();
    void RemoveCountdown();
    void OnCountdown(int seconds);
    void SendReroll();
};
