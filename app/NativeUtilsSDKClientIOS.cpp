/*
 * Passes a sign-in answer directly to the one static listener, on the calling thread; with no
 * listener set, only the log line remains.
 */
#include "app/NativeUtilsSDKClientIOS.h"

#include "engine/Log.h"

AuthRespDelegate NativeUtilsSDKClientIOS::listener;

void NativeUtilsSDKClientIOS::OnAuthResp(const std::string& code, int errCode)
{
    engine::LogInfo(std::string("-------> OnAuthResp: ") + (code.empty() ? "" : "<code withheld>") +
                    "errCode: " + std::to_string(errCode));
    if (listener) {
        listener(code, errCode);
    }
}
