#pragma once

#include "app/INativeUtilsSDKClient.h"

// The host's utilities on Android: the channel from NativeUtils, WeChat sign-in through
// NativeUtils and Google sign-in through WXSDK, each answered through a listener proxy.
// A failure is logged; the sign-in is then never answered.
class NativeUtilsSDKClientAndroid : public INativeUtilsSDKClient {
public:
    std::string GetChannel() override;
    void WechatAuth(AuthRespDelegate callback) override;
    void GoogleAuth(AuthRespDelegate callback) override;
};
