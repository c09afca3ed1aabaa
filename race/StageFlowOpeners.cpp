/*
 * Gives the stage screens one place from which to open other screens and play adverts. Calls go to
 * the panel manager's openers or the advert manager, except where a function set on the shared
 * instance takes over. Without a game or its manager, an opener does nothing and an advert counts
 * as failed.
 */
#include "race/StageFlowOpeners.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/MenuTargets.h"

StageFlowOpeners& StageFlowOpeners::Instance()
{
    static StageFlowOpeners openers;
    return openers;
}

// When there is no panel manager, watched is dropped without being called, so a caller must not
// rely on it to continue.
void StageFlowOpeners::OpenCarBuyPower(GameApplication* game, int carId, VoidDelegate watched,
                                       const std::string& placement) const
{
    if (game && game->guiManager) {
        MenuTargets::OpenCarBuyPower(*game->guiManager, carId, std::move(watched), placement);
    }
}

void StageFlowOpeners::OpenShowCar(GameApplication* game, int carId, VoidDelegate closedFunc) const
{
    // The hook is tried before game is checked, so it may receive a null game and has to deal with
    // that itself.
    if (showCar) {
        showCar(game, carId, std::move(closedFunc));
    } else if (game && game->guiManager) {
        MenuTargets::OpenPlaceholder(*game->guiManager, "IUIShowCar", false, carId, std::move(closedFunc));
    }
}

void StageFlowOpeners::OpenCarShop(GameApplication* game) const
{
    if (game && game->guiManager) {
        MenuTargets::OpenCarShop(*game->guiManager, false);
    }
}

void StageFlowOpeners::OpenRank(GameApplication* game) const
{
    if (game && game->guiManager) {
        MenuTargets::OpenRank(*game->guiManager);
    }
}

Orvan::Promise<AdVideoPlayResult> StageFlowOpeners::PlayAdVideo(GameApplication* game, const std::string& placement) const
{
    if (playAdVideo) {
        return playAdVideo(game, placement);
    }
    // A resolved promise in place of an error lets WatchAdvert show its tip for a failed advert
    // here as well.
    if (!game || !game->adManager) {
        return Orvan::Promise<AdVideoPlayResult>::Resolve(AdVideoPlayResult::Failed);
    }
    return game->adManager->PlayAdVideo(placement);
}

Orvan::Promise<AdVideoPlayResult> StageFlowOpeners::PlayPopupAd(GameApplication* game) const
{
    if (playPopupAd) {
        return playPopupAd(game);
    }
    if (!game || !game->adManager) {
        return Orvan::Promise<AdVideoPlayResult>::Resolve(AdVideoPlayResult::Failed);
    }
    return game->adManager->playPopupAd();
}

void StageFlowOpeners::WatchAdvert(GameApplication* game, const std::string& placement, std::function<void()> finished)
{
    ClientTools::DoStopBgMusic();
    auto ad = Instance().PlayAdVideo(game, placement);
    if (game && game->guiManager) {
        // The wait indicator is given the same promise the handler below is attached to, so both
        // follow one advert.
        game->guiManager->ShowWaiting(ad);
    }
    ad.Then([finished = std::move(finished)](const AdVideoPlayResult& result) {
        ClientTools::DoPlayBgMusic();
        if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
        } else if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
        } else if (result == AdVideoPlayResult::Finished && finished) {
            // Runs for a finished advert alone, which makes it the place to grant the reward; an
            // empty function is skipped.
            finished();
        }
    });
}
