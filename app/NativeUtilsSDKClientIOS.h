#pragma once

#include "app/INativeUtilsSDKClient.h"

// The host's utilities on iOS, where this build has none: no channel, and sign-ins are
// never answered. OnAuthResp is where an iOS host would answer.
class NativeUtilsSDKClientIOS : public INativeUtilsSDKClient {
public:
    std::string GetChannel() override { return ""; }
    void WechatAuth(AuthRespDelegate) override {}
    void GoogleAuth(AuthRespDelegate) override {}

    static AuthRespDelegate listener;
    // The authorisation code is a credential: the log line says only whether one came.
    static void OnAuthResp(const std::string& code, int errCode);
};
