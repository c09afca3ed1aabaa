#pragma once

// The host application's own utilities: the distribution channel of the installed build,
// and sign-in with WeChat and Google for the account-binding screen. A static facade over
// the platform client of the configured variant (see HostBridgeVariant).
//
//     if (NativeUtilsSDK::Api::IsGlobal()) { ... }
//     NativeUtilsSDK::Api::GoogleAuth([](const std::string& code, int err) { /* main thread */ });
//
// Main thread only; a sign-in is answered on the main thread, through the root's queue.

#include <memory>
#include <string>

#include "app/INativeUtilsSDKClient.h"

namespace NativeUtilsSDK {

class Api {
public:
    // The cached channel; empty until first asked.
    static std::string Channel;

    static INativeUtilsSDKClient& getClient();
    // Asked once and kept; a host that answers "" makes it "unknown".
    static std::string GetChannel();
    static bool IsGlobal();
    static void WechatAuth(AuthRespDelegate callback);
    static void GoogleAuth(AuthRespDelegate callback);

    // Forgets the client and the channel, for tests and tools that start over.
    static void Reset();
};

}  // namespace NativeUtilsSDK
