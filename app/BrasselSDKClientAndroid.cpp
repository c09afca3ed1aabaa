/*
 * Connects the host's answers to the shared callback table and fetches the host object anew for
 * each call.
 */
#include "app/BrasselSDKClientAndroid.h"

#include "app/CPAndroidCallback.h"

BrasselSDKClientAndroid::BrasselSDKClientAndroid(BrasselNativeCall nativeCall)
    : BrasselSDKClientMobile(std::move(nativeCall))
{
    // The lambda captures its own copy of table, not this client.
    auto proxy = std::make_shared<CPAndroidCallback>(
        [table = table](int reqId, int code, const std::string& data) { table->CallBackFunc(reqId, code, data); });
    Native()->setupCallback(proxy);
}

std::shared_ptr<engine::host::NativeUtils> BrasselSDKClientAndroid::Native()
{
    return engine::host::HostApplication::GetNativeUtils();
}
