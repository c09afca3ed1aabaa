/*
 * Each report method logs first and then calls the host, so the log line is written even when
 * Native() is null or throws. The two advert methods meet in ShowAdvert, which stores the caller's
 * callback in the request table and hands the host the id. The host's answer returns through
 * CallBackFunc with that id.
 */
#include "app/BrasselSDKClientMobile.h"

#include "engine/Log.h"

void BrasselSDKClientMobile::VisitorLogin()
{
    engine::LogInfo("VisitorLogin");
    // The local shared_ptr keeps the host object alive until the call returns.
    if (auto native = Native()) native->visitorLogin();
}

void BrasselSDKClientMobile::ReportLog(const std::string& eventName, const std::string& data)
{
    engine::LogInfo("Report Log " + eventName + " " + data);
    if (auto native = Native()) native->reportLog(eventName, data);
}

void BrasselSDKClientMobile::ReportUserSet(const std::string& data)
{
    engine::LogInfo("Report User " + data);
    if (auto native = Native()) native->reportUserSet(data);
}

void BrasselSDKClientMobile::ReportUserSetOnce(const std::string& data)
{
    engine::LogInfo("Report User Once " + data);
    if (auto native = Native()) native->reportUserSetOnce(data);
}

void BrasselSDKClientMobile::ReportUserAdd(const std::string& data)
{
    engine::LogInfo("Report User Add " + data);
    if (auto native = Native()) native->reportUserAdd(data);
}

void BrasselSDKClientMobile::ReportTTAdShow(const std::string& adType, const std::string& adPosType,
                                            const std::string& adPos)
{
    // The show report has always logged under the show-end heading; log readers grep for it.
    engine::LogInfo("Report TTAdShowEnd " + adType + " " + adPosType + " " + adPos);
    if (auto native = Native()) native->reportTTAdShow(adType, adPosType, adPos);
}

void BrasselSDKClientMobile::ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType,
                                               const std::string& adPos, const std::string& result)
{
    engine::LogInfo("Report TTAdShowEnd  " + adType + " " + adPosType + " " + adPos + " " + result);
    if (auto native = Native()) native->reportTTAdShowEnd(adType, adPosType, adPos, result);
}

void BrasselSDKClientMobile::ReportTTEvent(const std::string& eventName, const std::string& json)
{
    engine::LogInfo("Report TTEvent " + eventName + " " + json);
    if (auto native = Native()) native->reportTTEvent(eventName, json);
}

void BrasselSDKClientMobile::ShowRewardAd(const std::string& slot, BrasselAdCallback callback)
{
    engine::LogInfo("ShowRewardAd");
    // Capturing slot by reference is enough because ShowAdvert runs this function before it
    // returns and does not store it.
    ShowAdvert(std::move(callback), [&](engine::host::NativeUtils& native, int reqId) { native.showRewardAd(slot, reqId); });
}

void BrasselSDKClientMobile::ShowInterstitialFullAd(BrasselAdCallback callback)
{
    engine::LogInfo("ShowInterstitialFullAd");
    ShowAdvert(std::move(callback), [](engine::host::NativeUtils& native, int reqId) { native.showInterstitialFullAd(reqId); });
}

void BrasselSDKClientMobile::ShowAdvert(BrasselAdCallback callback, const Show& show)
{
    auto native = Native();
    // Without a host the callback runs right here with code 0, before the Show method returns, and
    // no table entry is made.
    if (!native) {
        if (callback) callback(0);
        return;
    }
    // The host answers with the code and a data text; the caller wants the code only.
    int reqId = NewCallback([callback = std::move(callback)](int code, const std::string&) {
        // An empty callback is allowed: the request still reaches the host and its answer is
        // dropped here.
        if (callback) callback(code);
    });
    // The entry must exist before the host is called, since the answer may come at once or on
    // another thread.
    show(*native, reqId);
}
