#pragma once

#include <functional>
#include <string>

// A sign-in's answer: the provider's authorisation code and 0 for success.
using AuthRespDelegate = std::function<void(const std::string& code, int errCode)>;

// The host application's own utilities as one platform sees them.
class INativeUtilsSDKClient {
public:
    virtual ~INativeUtilsSDKClient() = default;
    virtual std::string GetChannel() = 0;
    virtual void WechatAuth(AuthRespDelegate callback) = 0;
    virtual void GoogleAuth(AuthRespDelegate callback) = 0;
};
