#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "net/OrderedMap.h"

class GameApplication;
class GDAward;
class GDPlayer;
class GDShopItem;
struct Shop;

// Small helpers the task, achievement and shop screens share.
namespace progression {

// The text of a string-table key (a key the table lacks reads as itself).
std::string Text(const std::string& key);
// The bound child's component, or null when the child or component is missing.
template <typename T>
T* Child(engine::GameObject* root, std::string_view path)
{
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}
engine::GameObject* ChildObject(engine::GameObject* root, std::string_view path);
// The world position of a widget, the point awards fly from.
engine::Vector3 WorldPosition(engine::Component* c);

// What the shop's rows (the shop's and the car shop's money rows) share.
// Shows an answer's awards flying from the widget `from`.
void ShowAwards(GameApplication* game, const std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>& awards,
                engine::Component* from);
// Plays the rewarded advert `placement` with the music paused and the waiting mask up; a
// cancelled or failed advert shows its tip, a watched one calls watched().
void WatchAdvert(GameApplication* game, const std::string& placement, std::function<void()> watched);
// A row's buying cooldown. False when there is none left. Otherwise counts it down on the
// timer timerKey owned by owner's object: tick(seconds left) now and each whole server second,
// over() when it reaches 0; in its last second tick(0) now and over() once it has passed.
bool CountDownCooldown(engine::Component& owner, const std::string& timerKey, const GDShopItem& item, const Shop& config,
                       std::function<void(int)> tick, std::function<void()> over);

}  // namespace progression
