/*
 * Helpers for text and child lookup, award display, rewarded adverts and buying cooldowns. They
 * keep no state of their own here; results that come later are delivered through the callbacks
 * passed in. WatchAdvert and CountDownCooldown can return before the outcome is known, so whatever
 * a callback uses has to live until it runs.
 */
#include "cars/ProgressionScreens.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/TimerManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDShopItem.h"
#include "engine/Component.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"

namespace progression {

std::string Text(const std::string& key) { return StringConfDataProvider::GetInstance().GetValue(key); }

engine::GameObject* ChildObject(engine::GameObject* root, std::string_view path)
{
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

engine::Vector3 WorldPosition(engine::Component* c)
{
    // A missing widget gives the origin, so awards still have a starting point.
    return c ? c->GetGameObject()->GetTransform()->Position() : engine::Vector3(0, 0, 0);
}

void ShowAwards(GameApplication* game, const std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>& awards,
                engine::Component* from)
{
    if (!game || !game->awardManager || !awards) {
        return;
    }
    AwardManager::Awards list;
    for (const auto& [key, award] : *awards) {
        list.push_back(award);
    }
    game->awardManager->ShowRewardNoPromise(list, WorldPosition(from));
}

void WatchAdvert(GameApplication* game, const std::string& placement, std::function<void()> watched)
{
    if (!game || !game->adManager) {
        // Without an ad manager the music plays on and watched is not called.
        return;
    }
    ClientTools::DoStopBgMusic();
    auto ad = game->adManager->PlayAdVideo(placement);
    if (game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    ad.Then([watched = std::move(watched)](const AdVideoPlayResult& result) {
        // The music resumes before the result is examined, so a cancelled, failed or watched
        // advert brings it back alike.
        ClientTools::DoPlayBgMusic();
        if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
            return;
        }
        if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
            return;
        }
        watched();
    });
}

bool CountDownCooldown(engine::Component& owner, const std::string& timerKey, const GDShopItem& item, const Shop& config,
                       std::function<void(int)> tick, std::function<void()> over)
{
    const int64_t now = TimerManager::CurrentServerTimeMS();
    // LastBuyTime is in milliseconds and BuyCDTime in seconds: 10500 with 30 gives 40500. The
    // 64-bit factor keeps a long cooldown from overflowing int.
    const int64_t readyAt = item.LastBuyTime + int64_t{config.BuyCDTime} * 1000;
    if (config.BuyCDTime <= 0 || now >= readyAt) {
        return false;
    }
    if (readyAt - now < 1000) {
        // The countdown ticks whole server seconds and may reach 0 a moment early: the last
        // fraction is waited out, or the row would stay in its cooldown.
        tick(0);
        // With 500 ms left the wait is 0.55 s; the extra 0.05 s puts over() past readyAt, so a
        // repeated check finds the cooldown finished.
        owner.Invoke(std::move(over), static_cast<float>(readyAt - now) / 1000.0f + 0.05f);
        return true;
    }
    // The deadline is cut to whole seconds, 40 for a readyAt of 40500, so over() can come up to
    // 999 ms early; a row that asks again then takes the branch above.
    TimerManager::GetInstance()->AddTimerCounter(
        timerKey, static_cast<int32_t>(item.LastBuyTime / 1000 + config.BuyCDTime),
        IntAndStringDelegate([tick, over](int seconds, const std::string&) {
            if (seconds == 0) {
                over();
            } else {
                tick(seconds);
            }
        }),
        CommonEnum::TimerType::Second, engine::Ref<engine::GameObject>(owner.GetGameObject()));
    // Shows the time at once instead of waiting for the timer's first call: 20500 ms left gives
    // 20.
    tick(static_cast<int>((readyAt - now) / 1000));
    return true;
}

}  // namespace progression
