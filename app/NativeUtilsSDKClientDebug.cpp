/*
 * Stands in for the host where there is none: it logs a warning and answers each sign-in with an
 * empty code before the call returns.
 */
#include "app/NativeUtilsSDKClientDebug.h"

#include "engine/Log.h"

namespace {

constexpr int kNoNativeSignIn = -100;

void Refuse(const char* warning, const AuthRespDelegate& callback)
{
    engine::LogWarning(warning);
    // Without a callback the warning is the only trace of the attempt.
    if (callback) {
        callback("", kNoNativeSignIn);
    }
}

}  // namespace

void NativeUtilsSDKClientDebug::WechatAuth(AuthRespDelegate callback)
{
    Refuse("----> Only Native has WechatAuth method!!!!", callback);
}

void NativeUtilsSDKClientDebug::GoogleAuth(AuthRespDelegate callback)
{
    Refuse("----> Only Native has GoogleAuth method!!!!", callback);
}
