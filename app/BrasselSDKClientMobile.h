#pragma once

#include <functional>
#include <memory>

#include "app/BrasselCallbackTable.h"
#include "app/IBrasselSDKClient.h"
#include "engine/host/HostApplication.h"

// What the Android and iOS clients of the publisher SDK share: each operation writes its
// debug line, then goes to the host's NativeUtils when the platform has one. Without a host
// (iOS) an advert counts as watched at once; with one it is answered through the request
// table, matched by request id.
class BrasselSDKClientMobile : public IBrasselSDKClient {
public:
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

protected:
    explicit BrasselSDKClientMobile(BrasselNativeCall nativeCall)
        : table(std::make_shared<BrasselCallbackTable>(std::move(nativeCall)))
    {
    }
    // The host class, or null on a platform without one; may throw when it is missing.
    virtual std::shared_ptr<engine::host::NativeUtils> Native() = 0;

    // Shared with the proxy the host keeps, which may outlive the client.
    std::shared_ptr<BrasselCallbackTable> table;

private:
    using Show = std::function<void(engine::host::NativeUtils& native, int reqId)>;
    void ShowAdvert(BrasselAdCallback callback, const Show& show);
};
