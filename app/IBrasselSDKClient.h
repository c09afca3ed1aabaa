#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// A host-initiated call as the publisher bridge hands it on: method name and its data.
using BrasselNativeCall = std::function<void(const std::string& method, const nlohmann::json& data)>;
// An advert's answer: 0 when it was watched to the end.
using BrasselAdCallback = std::function<void(int code)>;

// The publisher SDK as one platform sees it. All arguments are strings; data and json
// arguments are JSON texts.
class IBrasselSDKClient {
public:
    virtual ~IBrasselSDKClient() = default;
    virtual void VisitorLogin() = 0;
    virtual void ReportLog(const std::string& eventName, const std::string& data) = 0;
    virtual void ReportUserSet(const std::string& data) = 0;
    virtual void ReportUserSetOnce(const std::string& data) = 0;
    virtual void ReportUserAdd(const std::string& data) = 0;
    virtual void ReportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos) = 0;
    virtual void ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                                   const std::string& result) = 0;
    virtual void ReportTTEvent(const std::string& eventName, const std::string& json) = 0;
    virtual void ShowRewardAd(const std::string& slot, BrasselAdCallback callback) = 0;
    virtual void ShowInterstitialFullAd(BrasselAdCallback callback) = 0;
    virtual void ShowReviewView() = 0;
};
