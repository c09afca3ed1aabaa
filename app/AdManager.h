#pragma once

// Plays adverts through the publisher SDK and answers with a promise that settles on the
// main thread, in the next drain of the root's main-thread queue after the host's answer:
// Finished for the host's code 0, Cancalled for any other, Failed when the show call failed
// in the host (which would never answer). It never rejects.
//
//     game->adManager->PlayAdVideo("revive").Then([](const AdVideoPlayResult& r) { ... });

#include <string>

#include "app/AdVideoPlayResult.h"
#include "net/Promise.h"

class GameApplication;

class AdManager {
public:
    explicit AdManager(GameApplication* game) : game(game) {}

    void Start() {}
    // A rewarded advert for a placement name ("revive", "gold_double", ...).
    Orvan::Promise<AdVideoPlayResult> PlayAdVideo(const std::string& rewardAdName);
    // An interstitial full-screen advert.
    Orvan::Promise<AdVideoPlayResult> playPopupAd();

    GameApplication* game;
};
