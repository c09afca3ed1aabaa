/*
 * Stands in for a host by doing nothing for reports and answering adverts immediately, so code
 * waiting for an advert can go on without one.
 */
#pragma once

#include "app/IBrasselSDKClient.h"

// The publisher SDK on the desktop: nothing to report to, and adverts count as watched
// within the call.
class BrasselSDKClientDebug : public IBrasselSDKClient {
public:
    void VisitorLogin() override {}
    void ReportLog(const std::string&, const std::string&) override {}
    void ReportUserSet(const std::string&) override {}
    void ReportUserSetOnce(const std::string&) override {}
    void ReportUserAdd(const std::string&) override {}
    void ReportTTAdShow(const std::string&, const std::string&, const std::string&) override {}
    void ReportTTAdShowEnd(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void ReportTTEvent(const std::string&, const std::string&) override {}
    void ShowRewardAd(const std::string&, BrasselAdCallback callback) override
    {
        if (callback) {
            // Code 0 is what AdManager turns into Finished. The callback runs before this method
            // returns, yet AdManager's promise still settles in a later queue drain, because its
            // callback only queues the result.
            callback(0);
        }
    }
    void ShowInterstitialFullAd(BrasselAdCallback callback) override
    {
        if (callback) {
            callback(0);
        }
    }
    void ShowReviewView() override {}
};
