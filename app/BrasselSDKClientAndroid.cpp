#include "app/BrasselSDKClientAndroid.h"

#include "app/BrasselSDKLog.h"
#include "app/CPAndroidCallback.h"
#include "engine/host/HostApplication.h"

using engine::host::HostApplication;

namespace {

// The advert callbacks pass only the code on.
BrasselCallbackTable::Callback CodeOnly(BrasselAdCallback callback)
{
    return [callback = std::move(callback)](int code, const std::string&) {
        if (callback) {
            callback(code);
        }
    };
}

}  // namespace

BrasselSDKClientAndroid::BrasselSDKClientAndroid(BrasselNativeCall nativeCall)
    : table(std::make_shared<BrasselCallbackTable>(std::move(nativeCall)))
{
    auto proxy = std::make_shared<CPAndroidCallback>(
        [table = table](int reqId, int code, const std::string& data) { table->CallBackFunc(reqId, code, data); });
    HostApplication::GetNativeUtils()->setupCallback(proxy);
}

void BrasselSDKClientAndroid::VisitorLogin()
{
    BrasselSDKLog::VisitorLogin();
    HostApplication::GetNativeUtils()->visitorLogin();
}

void BrasselSDKClientAndroid::ReportLog(const std::string& eventName, const std::string& data)
{
    BrasselSDKLog::ReportLog(eventName, data);
    HostApplication::GetNativeUtils()->reportLog(eventName, data);
}

void BrasselSDKClientAndroid::ReportUserSet(const std::string& data)
{
    BrasselSDKLog::ReportUserSet(data);
    HostApplication::GetNativeUtils()->reportUserSet(data);
}

void BrasselSDKClientAndroid::ReportUserSetOnce(const std::string& data)
{
    BrasselSDKLog::ReportUserSetOnce(data);
    HostApplication::GetNativeUtils()->reportUserSetOnce(data);
}

void BrasselSDKClientAndroid::ReportUserAdd(const std::string& data)
{
    BrasselSDKLog::ReportUserAdd(data);
    HostApplication::GetNativeUtils()->reportUserAdd(data);
}

void BrasselSDKClientAndroid::ReportTTAdShow(const std::string& adType, const std::string& adPosType,
                                             const std::string& adPos)
{
    BrasselSDKLog::ReportTTAdShow(adType, adPosType, adPos);
    HostApplication::GetNativeUtils()->reportTTAdShow(adType, adPosType, adPos);
}

void BrasselSDKClientAndroid::ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType,
                                                const std::string& adPos, const std::string& result)
{
    BrasselSDKLog::ReportTTAdShowEnd(adType, adPosType, adPos, result);
    HostApplication::GetNativeUtils()->reportTTAdShowEnd(adType, adPosType, adPos, result);
}

void BrasselSDKClientAndroid::ReportTTEvent(const std::string& eventName, const std::string& json)
{
    BrasselSDKLog::ReportTTEvent(eventName, json);
    HostApplication::GetNativeUtils()->reportTTEvent(eventName, json);
}

void BrasselSDKClientAndroid::ShowRewardAd(const std::string& slot, BrasselAdCallback callback)
{
    BrasselSDKLog::ShowRewardAd();
    auto native = HostApplication::GetNativeUtils();
    int reqId = NewCallback(CodeOnly(std::move(callback)));
    native->showRewardAd(slot, reqId);
}

void BrasselSDKClientAndroid::ShowInterstitialFullAd(BrasselAdCallback callback)
{
    BrasselSDKLog::ShowInterstitialFullAd();
    auto native = HostApplication::GetNativeUtils();
    int reqId = NewCallback(CodeOnly(std::move(callback)));
    native->showInterstitialFullAd(reqId);
}
