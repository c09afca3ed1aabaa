#include "app/AdManager.h"

#include <functional>

#include "app/AsyncScheduler.h"
#include "app/BrasselSDK.h"
#include "app/GameApplication.h"

namespace {

using Show = std::function<void(BrasselAdCallback)>;

Orvan::Promise<AdVideoPlayResult> Play(GameApplication* game, const Show& show)
{
    return Orvan::Promise<AdVideoPlayResult>([&](Orvan::PromiseResolver<AdVideoPlayResult> resolve, Orvan::PromiseRejector) {
        BrasselSDK::Api::ReportTTAdShow("adVideo", "adVideo", "adVideo");
        // The host answers on its own thread: only the queueing happens there.
        AsyncScheduler* queue = game->asyncScheduler.get();
        show([queue, resolve](int code) {
            queue->QueueOnMainThread([resolve, code] {
                resolve(code == 0 ? AdVideoPlayResult::Finished : AdVideoPlayResult::Cancalled);
            });
        });
    });
}

}  // namespace

Orvan::Promise<AdVideoPlayResult> AdManager::PlayAdVideo(const std::string& rewardAdName)
{
    return Play(game, [&](BrasselAdCallback callback) { BrasselSDK::Api::ShowRewardAd(rewardAdName, std::move(callback)); });
}

Orvan::Promise<AdVideoPlayResult> AdManager::playPopupAd()
{
    return Play(game, [](BrasselAdCallback callback) { BrasselSDK::Api::ShowInterstitialFullAd(std::move(callback)); });
}
