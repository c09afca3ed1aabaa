#pragma once

#include <string>

#include "app/INativeUtilsSDKClient.h"
#include "engine/host/HostApplication.h"

// The listener one sign-in hands the host; only one of the two callbacks is set. The host
// answers on its own thread; the answer is passed to the callback on the main thread,
// through the application root's main-thread queue.
class NativeUtilsSDKListener : public engine::host::INativeUtilsListener {
public:
    NativeUtilsSDKListener(AuthRespDelegate respCallback, AuthRespDelegate googleAuthRespCallback)
        : respCallback(std::move(respCallback)), googleAuthRespCallback(std::move(googleAuthRespCallback))
    {
    }

    void onAuthResp(const std::string& code, int result) override;

    AuthRespDelegate respCallback;
    AuthRespDelegate googleAuthRespCallback;
};
