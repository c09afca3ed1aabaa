#include "app/NativeUtilsSDKListener.h"

#include "app/AsyncScheduler.h"
#include "app/GameApplication.h"
#include "engine/Log.h"

void NativeUtilsSDKListener::onAuthResp(const std::string& code, int result)
{
    GameApplication* game = GameApplication::Instance();
    if (!game || !game->asyncScheduler) {
        // Without a root there is no main loop that could take the answer.
        engine::LogError("sign-in answer dropped: no application root");
        return;
    }
    auto callback = respCallback ? respCallback : googleAuthRespCallback;
    game->asyncScheduler->QueueOnMainThread([callback, code, result] {
        if (callback) {
            callback(code, result);
        }
    });
}
