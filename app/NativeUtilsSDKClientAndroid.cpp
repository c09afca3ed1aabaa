/*
 * Reaches the host's Java-side objects through HostApplication and turns each sign-in into a call
 * that carries a listener, which later brings the answer back. No exception leaves these methods:
 * each one is caught and logged here.
 */
#include "app/NativeUtilsSDKClientAndroid.h"

#include <exception>
#include <memory>

#include "app/NativeUtilsSDKListener.h"
#include "engine/Log.h"
#include "engine/host/HostApplication.h"

using engine::host::HostApplication;

namespace {

void LogFailure(std::exception_ptr ex) { engine::LogInfo("-------> Exception: " + engine::ExceptionMessage(ex)); }

}  // namespace

std::string NativeUtilsSDKClientAndroid::GetChannel()
{
    try {
        return HostApplication::GetNativeUtils()->Channel();
    } catch (...) {
        // The empty text tells Api::GetChannel that there is no channel, and it then settles on
        // "unknown".
        LogFailure(std::current_exception());
        return "";
    }
}

void NativeUtilsSDKClientAndroid::WechatAuth(AuthRespDelegate callback)
{
    try {
        engine::LogInfo("---->>  1");
        // WeChat's delegate goes in the first slot and Google's in the second. The listener
        // answers through the first slot if that is set, otherwise through the second, so the
        // unused one must stay null.
        auto listener = std::make_shared<NativeUtilsSDKListener>(std::move(callback), nullptr);
        engine::LogInfo("---->>  2");
        HostApplication::GetNativeUtils()->wechatAuth(listener);
        engine::LogInfo("---->>  2");
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

void NativeUtilsSDKClientAndroid::GoogleAuth(AuthRespDelegate callback)
{
    try {
        engine::LogInfo("---->>  1");
        auto listener = std::make_shared<NativeUtilsSDKListener>(nullptr, std::move(callback));
        engine::LogInfo("---->>  2");
        HostApplication::GetWXSDK()->googleAuth(listener);
        engine::LogInfo("---->>  2");
    } catch (...) {
        LogFailure(std::current_exception());
    }
}
