#pragma once

#include "app/INativeUtilsSDKClient.h"

// The host's utilities on the desktop: the channel "Debug", and sign-ins that fail at
// once with -100.
class NativeUtilsSDKClientDebug : public INativeUtilsSDKClient {
public:
    std::string GetChannel() override { return "Debug"; }
    void WechatAuth(AuthRespDelegate callback) override;
    void GoogleAuth(AuthRespDelegate callback) override;
};
