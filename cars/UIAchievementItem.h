#pragma once

#include <array>
#include <functional>
#include <memory>

#include "cars/BoundPath.h"
#include "engine/Component.h"

class GameApplication;
class GDAchievement;
namespace engine {
class Button;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

// One row of the achievement screen: the claimed look with its date, or the unclaimed
// look with the reward, the progress and the claim button. One claim is in flight at a time.
class UIAchievementItem : public engine::Component {
public:
    static const std::array<BoundPath, 14>& Paths();

    engine::GameObject* rectGetRewardCompletePanel = nullptr;
    engine::GameObject* rectOtherPanel = nullptr;
    engine::Text* labName = nullptr;
    engine::Image* completeIcon = nullptr;
    engine::Text* completeLabChengJiuShowText = nullptr;
    engine::Text* completeLabTime = nullptr;
    engine::Text* completeLabProgressDesc = nullptr;
    engine::Button* btnGetReawrd = nullptr;
    engine::GameObject* btnNoCanGet = nullptr;
    engine::Text* rewardNum = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Text* labProgressDesc = nullptr;
    engine::Text* labProgressValue = nullptr;
    engine::GameObject* effect = nullptr;

    std::shared_ptr<GDAchievement> info;
    GameApplication* game = nullptr;
    std::function<void()> func;
    bool isWaitMes = false;

    void Awake() override;
    void SetData(GameApplication* g, std::shared_ptr<GDAchievement> achievement, std::function<void()> refresh);
    void UpdateData();
    void OnBtnGetRewardClick();
    void OnSendGetReward();

private:
    void SendGetReward(bool doubled);
};
