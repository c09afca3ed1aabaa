#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

class GameApplication;
namespace engine {
class SkeletonAnimation;
}

// The effect of the task and achievement completion popups: "come" once on track 1, then
// "stand" once, and the popup closes 0.5 seconds of game time later. Without the
// animation's data the popup still closes after the wait, so it never stays up.
class CompletePopupEffect {
public:
    // The skeletal animation data the popups play.
    static constexpr const char* SkeletonKey = "Assets/ResourcesDynamic/Spine/UIComplete.json";
    static constexpr float CloseDelay = 0.5f;

    // owner runs the closing task; close closes the popup.
    void Bind(engine::Component* owner, engine::GameObject* spineObject, std::function<void()> close);
    void Hide();                       // hides the animation
    void Play(GameApplication* game);  // shows it and starts "come"
    void Stop();                       // stops the closing task

    engine::SkeletonAnimation* Spine() const;

private:
    void StartClosing();
    engine::Task Closing();

    engine::Ref<engine::Component> owner_;
    engine::Ref<engine::GameObject> spineObject_;
    std::function<void()> close_;
    engine::Coroutine closing_;
    bool closingNow_ = false;
};
