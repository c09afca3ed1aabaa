/*
 * Plays adverts through a replacement function or, where none is set, the game's advert manager,
 * and wraps the rewarded kind in music, wait indicator and tips. WatchAdvert goes through the
 * shared instance, so a replacement has to be set there to reach it.
 */
#include "race/StageAdverts.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"

StageAdverts& StageAdverts::Instance()
{
    static StageAdverts adverts;
    return adverts;
}

Orvan::Promise<AdVideoPlayResult> StageAdverts::PlayAdVideo(GameApplication* game, const std::string& placement) const
{
    if (playAdVideo) {
        return playAdVideo(game, placement);
    }
    // The caller still gets a promise, already resolved as Failed, so it needs no separate path
    // for a missing manager.
    if (!game || !game->adManager) {
        return Orvan::Promise<AdVideoPlayResult>::Resolve(AdVideoPlayResult::Failed);
    }
    return game->adManager->PlayAdVideo(placement);
}

Orvan::Promise<AdVideoPlayResult> StageAdverts::PlayPopupAd(GameApplication* game) const
{
    if (playPopupAd) {
        return playPopupAd(game);
    }
    if (!game || !game->adManager) {
        return Orvan::Promise<AdVideoPlayResult>::Resolve(AdVideoPlayResult::Failed);
    }
    return game->adManager->playPopupAd();
}

void StageAdverts::WatchAdvert(GameApplication* game, const std::string& placement, std::function<void()> finished)
{
    ClientTools::DoStopBgMusic();
    auto ad = Instance().PlayAdVideo(game, placement);
    if (game && game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    // The callback is moved into the handler because the advert may end after this function has
    // returned. Music resumes before the result is looked at, so it comes back for a cancelled
    // advert too.
    ad.Then([finished = std::move(finished)](const AdVideoPlayResult& result) {
        ClientTools::DoPlayBgMusic();
        if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
        } else if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
        } else if (result == AdVideoPlayResult::Finished && finished) {
            finished();
        }
    });
}
