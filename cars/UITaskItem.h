#pragma once

#include <array>
#include <memory>

#include "cars/BoundPath.h"
#include "engine/Component.h"

class GameApplication;
class GDDailyTask;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One row of the task screen: the task's name, progress and reward, and exactly one of
// the claim button, the claimed marker and the in-progress marker.
class UITaskItem : public engine::Component {
public:
    static const std::array<BoundPath, 9>& Paths();

    engine::Text* labName = nullptr;
    engine::Text* labProgress = nullptr;
    engine::Text* labRewardNum = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Image* imgRewardIcon = nullptr;
    engine::Image* imgLine = nullptr;
    engine::Button* btnGetReawrd = nullptr;
    engine::GameObject* btnGetComplete = nullptr;
    engine::GameObject* btnNoCanGet = nullptr;

    std::shared_ptr<GDDailyTask> info;
    GameApplication* game = nullptr;

    void Awake() override;
    void SetData(GameApplication* g, std::shared_ptr<GDDailyTask> task);
    void UpdateData();
    // The double-reward question, then the claim.
    void OnBtnGetRewardClick();

private:
    void SendGetReward(bool doubled);
};
