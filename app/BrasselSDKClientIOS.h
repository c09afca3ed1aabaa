#pragma once

#include <memory>

#include "app/BrasselCallbackTable.h"
#include "app/IBrasselSDKClient.h"

// The publisher SDK on iOS, where this build has no host SDK: the operations only write
// the Android client's debug lines, and adverts count as watched at once.
class BrasselSDKClientIOS : public IBrasselSDKClient {
public:
    explicit BrasselSDKClientIOS(BrasselNativeCall nativeCall)
        : table(std::make_shared<BrasselCallbackTable>(std::move(nativeCall)))
    {
    }

    void VisitorLogin() override;
    void ReportLog(const std::string& eventName, const std::string& data) override;
    void ReportUserSet(const std::string& data) override;
    void ReportUserSetOnce(const std::string& data) override;
    void ReportUserAdd(const std::string& data) override;
    void ReportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos) override;
    void ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                           const std::string& result) override;
    void ReportTTEvent(const std::string& eventName, const std::string& json) override;
    void ShowRewardAd(const std::string& slot, BrasselAdCallback callback) override;
    void ShowInterstitialFullAd(BrasselAdCallback callback) override;
    void ShowReviewView() override {}

    int NewCallback(BrasselCallbackTable::Callback callback) { return table->NewCallback(std::move(callback)); }
    void CallBackFunc(int reqId, int code, const std::string& data) { table->CallBackFunc(reqId, code, data); }

private:
    std::shared_ptr<BrasselCallbackTable> table;
};
