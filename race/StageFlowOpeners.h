#pragma once

#include <functional>
#include <string>

#include "app/AdVideoPlayResult.h"
#include "app/Delegates.h"
#include "net/Promise.h"

class GameApplication;

// How the stage-flow screens reach screens of the areas built on top of the races (car
// shop, power refill, new-car reveal, global ranking) and the adverts. The refill, the car
// shop and the ranking go through the panel manager's openers (placeholders until their
// screens install them); the reveal installs its hook here, until then a placeholder holds it.
struct StageFlowOpeners {
    // "IUIShowCar": the new-car reveal; closedFunc runs when it closes.
    std::function<void(GameApplication*, int carId, VoidDelegate closedFunc)> showCar;
    // A rewarded advert by placement; the advert manager's unless replaced (tests script
    // the outcome here).
    std::function<Orvan::Promise<AdVideoPlayResult>(GameApplication*, const std::string& placement)> playAdVideo;
    // An interstitial.
    std::function<Orvan::Promise<AdVideoPlayResult>(GameApplication*)> playPopupAd;

    static StageFlowOpeners& Instance();

    void OpenCarBuyPower(GameApplication* game, int carId, VoidDelegate watched, const std::string& placement) const;
    void OpenShowCar(GameApplication* game, int carId, VoidDelegate closedFunc) const;
    void OpenCarShop(GameApplication* game) const;
    void OpenRank(GameApplication* game) const;
    Orvan::Promise<AdVideoPlayResult> PlayAdVideo(GameApplication* game, const std::string& placement) const;
    Orvan::Promise<AdVideoPlayResult> PlayPopupAd(GameApplication* game) const;

    // The rewarded-advert pattern of the stage dialogs: the music hooks, the advert under the
    // wait indicator, the tip of a cancelled or failed advert; `finished` runs for a watched one.
    static void WatchAdvert(GameApplication* game, const std::string& placement, std::function<void()> finished);
};
