#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

class GameApplication;
class NotifyFinishTask;
class NotifyReachAchievement;

// Sits on the scene object "SingletonMono" and turns the player's finished-task and
// reached-achievement notifications into global events (NewTask, NewChengJiu).
class EventListener : public engine::Component {
public:
    GameApplication* game = nullptr;
    bool isAddListener = false;

    // Only the first call subscribes; the main menu screens call it every time they show.
    void AddListener(GameApplication* game);

    void OnFinishTask(const std::shared_ptr<NotifyFinishTask>& notify);
    void OnReachAchievement(const std::shared_ptr<NotifyReachAchievement>& notify);
};
