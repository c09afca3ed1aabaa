#pragma once

#include <memory>

#include "app/BrasselCallbackTable.h"
#include "app/IBrasselSDKClient.h"

// The publisher SDK in the Android host: every operation is a call on the host class
// NativeUtils (looked up at each call, so a missing class fails that call); adverts are
// answered through the callback proxy, matched by request id.
class BrasselSDKClientAndroid : public IBrasselSDKClient {
public:
    // Hands the host a callback proxy; throws when the host class is missing.
    explicit BrasselSDKClientAndroid(BrasselNativeCall nativeCall);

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
    size_t PendingCount() const { return table->PendingCount(); }

private:
    // Shared with the proxy the host keeps, which may outlive this client.
    std::shared_ptr<BrasselCallbackTable> table;
};
