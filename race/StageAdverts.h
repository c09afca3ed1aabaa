#pragma once

#include <functional>
#include <string>

#include "app/AdVideoPlayResult.h"
#include "app/Delegates.h"
#include "net/Promise.h"

class GameApplication;

// The adverts of the stage dialogs: the advert manager's unless a test scripts the outcome
// (the host's advert service is what a test replaces).
struct StageAdverts {
    // A rewarded advert by placement; the advert manager's unless replaced (tests script
    // the outcome here).
    std::function<Orvan::Promise<AdVideoPlayResult>(GameApplication*, const std::string& placement)> playAdVideo;
    // An interstitial.
    std::function<Orvan::Promise<AdVideoPlayResult>(GameApplication*)> playPopupAd;

    static StageAdverts& Instance();

    Orvan::Promise<AdVideoPlayResult> PlayAdVideo(GameApplication* game, const std::string& placement) const;
    Orvan::Promise<AdVideoPlayResult> PlayPopupAd(GameApplication* game) const;

    // The rewarded-advert pattern of the stage dialogs: the music hooks, the advert under the
    // wait indicator, the tip of a cancelled or failed advert; `finished` runs for a watched one.
    static void WatchAdvert(GameApplication* game, const std::string& placement, std::function<void()> finished);
};
