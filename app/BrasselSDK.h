#pragma once

// The publisher's SDK, reached through one static facade and a platform client behind
// IBrasselSDKClient (Android host, iOS stand-in, desktop debug; see HostBridgeVariant).
//
//     BrasselSDK::Api::ShowRewardAd("revive", [](int code) { /* host thread */ });
//     BrasselSDK::Api::RegisterNativeCallHandler("TraceLog", [](const nlohmann::json& d) { ... });
//
// On the global channels no reports and no visitor login leave the game; adverts always
// do. Event reports are held back until the first doReport, then sent in order. Every
// operation but the handler table and doReport swallows a failing client call.
//
// Main thread only, except HandleNativeCall, which the client calls on the host's thread.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/IBrasselSDKClient.h"

namespace BrasselSDK {

class Api {
public:
    using NativeCallHandler = std::function<void(const nlohmann::json& data)>;

    // The client, created on first use for the configured variant.
    static IBrasselSDKClient& getClient();

    static void VisitorLogin();
    // data is the event's property object; null sends "{}".
    static void ReportLog(const std::string& eventName, const nlohmann::json& data);
    static void doReport();
    static void ReportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos);
    static void ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                                  const std::string& result);
    static void ReportTTEvent(const std::string& eventName, const nlohmann::json& data);
    // The callback runs once with the host's code, on the host's thread (at once with the
    // iOS and debug clients); never when the show call failed.
    // False when the show call failed in the host (no answer will come).
    static bool ShowRewardAd(const std::string& slot, BrasselAdCallback callback);
    static bool ShowInterstitialFullAd(BrasselAdCallback callback);
    static void ShowReviewView();

    // Throws std::logic_error when the method already has a handler.
    static void RegisterNativeCallHandler(const std::string& method, NativeCallHandler handler);
    // Removes the handler, so an owner that goes away leaves no handler behind.
    static void UnregisterNativeCallHandler(const std::string& method);
    // A call from the host: logged, then the handler runs (on the calling thread).
    static void HandleNativeCall(const std::string& method, const nlohmann::json& data);

    static bool IsCachingLog();
    // Back to the state of a fresh start (no client, no handlers, reports held back), for
    // tests and tools that run the game more than once in a process.
    static void Reset();
};

}  // namespace BrasselSDK
