/*
 * Relays the player's notifications to the rest of the client. A notification reaches OnFinishTask
 * or OnReachAchievement, TemplateIds extracts its ids, and Forward sends the global event, records
 * the ids in GameDataManager and, if its flag is set, has it show the completion.
 */
#include "app/EventListener.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "data/entities/GDPlayer.h"

namespace {

// A template because both notification types offer a TemplateIDs member; an unset one gives an
// empty list.
template <typename Notify>
std::vector<int32_t> TemplateIds(const Notify& notify)
{
    std::vector<int32_t> ids;
    if (notify.TemplateIDs) {
        for (const auto& [key, id] : *notify.TemplateIDs) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The global event with the ids, then the ids into this run's completed list.
void Forward(GameApplication* game, const std::vector<int32_t>& ids, IEventType kind,
             void (GameDataManager::*remember)(const std::vector<int32_t>&))
{
    // Listeners run synchronously here, before the ids are recorded, so they still see the
    // completed list without them.
    EventManager::GetInstance().SendEvent(kind, ids);
    GameDataManager& state = GameDataManager::GetInstance();
    (state.*remember)(ids);
    if (state.IsShowUITaskChengJiuComplete) {
        state.ShowTaskChengJiuComplete(game);
    }
}

}  // namespace

void EventListener::AddListener(GameApplication* root)
{
    if (isAddListener) {
        return;
    }
    game = root;
    isAddListener = true;
    std::shared_ptr<GDPlayer> player = game && game->playerSource ? game->playerSource() : nullptr;
    if (!player) {
        return;
    }
    // The player's handlers hold this Ref instead of a raw pointer and check it at each
    // notification, so a null one is ignored.
    engine::Ref<EventListener> self = this;
    player->OnFinishTaskNotify.Add([self](const std::shared_ptr<NotifyFinishTask>& notify) {
        if (EventListener* listener = self.Get()) {
            listener->OnFinishTask(notify);
        }
    });
    player->OnReachAchievementNotify.Add([self](const std::shared_ptr<NotifyReachAchievement>& notify) {
        if (EventListener* listener = self.Get()) {
            listener->OnReachAchievement(notify);
        }
    });
}

void EventListener::OnFinishTask(const std::shared_ptr<NotifyFinishTask>& notify)
{
    // Only a null notification is dropped; one without ids is still forwarded with an empty list.
    if (notify) {
        Forward(game, TemplateIds(*notify), IEventType::NewTask, &GameDataManager::AddTaskCompleteIds);
    }
}

void EventListener::OnReachAchievement(const std::shared_ptr<NotifyReachAchievement>& notify)
{
    if (notify) {
        Forward(game, TemplateIds(*notify), IEventType::NewChengJiu, &GameDataManager::AddChengJiuCompleteIds);
    }
}
