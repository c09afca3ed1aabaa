/*
 * Sends each operation to BrasselSDKLog in place of a host and answers advert requests itself. No
 * request id is taken from the callback table, because the answer is given within the call.
 */
#include "app/BrasselSDKClientIOS.h"

#include "app/BrasselSDKLog.h"

void BrasselSDKClientIOS::VisitorLogin() { BrasselSDKLog::VisitorLogin(); }
void BrasselSDKClientIOS::ReportLog(const std::string& eventName, const std::string& data) { BrasselSDKLog::ReportLog(eventName, data); }
void BrasselSDKClientIOS::ReportUserSet(const std::string& data) { BrasselSDKLog::ReportUserSet(data); }
void BrasselSDKClientIOS::ReportUserSetOnce(const std::string& data) { BrasselSDKLog::ReportUserSetOnce(data); }
void BrasselSDKClientIOS::ReportUserAdd(const std::string& data) { BrasselSDKLog::ReportUserAdd(data); }

void BrasselSDKClientIOS::ReportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos)
{
    BrasselSDKLog::ReportTTAdShow(adType, adPosType, adPos);
}

void BrasselSDKClientIOS::ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType,
                                            const std::string& adPos, const std::string& result)
{
    BrasselSDKLog::ReportTTAdShowEnd(adType, adPosType, adPos, result);
}

void BrasselSDKClientIOS::ReportTTEvent(const std::string& eventName, const std::string& json)
{
    BrasselSDKLog::ReportTTEvent(eventName, json);
}

// The slot name is ignored, so every placement gets the same answer.
void BrasselSDKClientIOS::ShowRewardAd(const std::string&, BrasselAdCallback callback)
{
    BrasselSDKLog::ShowRewardAd();
    // An empty callback is allowed and skipped; calling it would throw.
    if (callback) {
        callback(0);
    }
}

void BrasselSDKClientIOS::ShowInterstitialFullAd(BrasselAdCallback callback)
{
    BrasselSDKLog::ShowInterstitialFullAd();
    if (callback) {
        // Runs on the calling thread before the method returns, so a caller must have its own
        // state ready before it asks for the advert.
        callback(0);
    }
}
