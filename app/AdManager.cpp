#include "app/AdManager.h"

#include <functional>

#include "app/AsyncScheduler.h"
#include "app/BrasselSDK.h"
#include "app/GameApplication.h"

namespace {

using Show = std::function<bool(BrasselAdCallback)>;

Orvan::Promise<AdVideoPlayResult> Play(GameApplication* game, const Show& show)
{
    return Orvan::Promise<AdVideoPlayResult>([&](Orvan::PromiseResolver<AdVideoPlayResult> resolve, Orvan::PromiseRejector) {
        BrasselSDK::Api::ReportTTAdShow("adVideo", "adVideo", "adVideo");
        // The host answers on its own thread: only the queueing happens there.
        AsyncScheduler* queue = game->asyncScheduler.get();
        const bool shown = show([queue, resolve](int code) {
            queue->QueueOnMainThread([resolve, code] {
                resolve(code == 0 ? AdVideoPlayResult::Finished : AdVideoPlayResult::Cancalled);
            });
        });
        if (!shown) {
            // No answer will come: the caller hears "not finished" on the next drain, as
            // it would have heard the host, so no wait indicator stays up.
            queue->QueueOnMainThread([resolve] { resolve(AdVideoPlayResult::Failed); });
        }
    });
}

}  // namespace

Orvan::Promise<AdVideoPlayResult> AdManager::PlayAdVideo(const std::string& rewardAdName)
{
    return Play(game, [&](BrasselAdCallback callback) { return BrasselSDK::Api::ShowRewardAd(rewardAdName, std::move(callback)); });
}

Orvan::Promise<AdVideoPlayResult> AdManager::playPopupAd()
{
    return Play(game, [](BrasselAdCallback callback) { return BrasselSDK::Api::ShowInterstitialFullAd(std::move(callback)); });
}
