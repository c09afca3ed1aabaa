#pragma once

#include "app/BrasselSDKClientMobile.h"

// The publisher SDK in the Android host: every operation is a call on the host class
// NativeUtils, looked up at each call, so a missing class fails that call.
class BrasselSDKClientAndroid : public BrasselSDKClientMobile {
public:
    // Hands the host a callback proxy; throws when the host class is missing.
    explicit BrasselSDKClientAndroid(BrasselNativeCall nativeCall);

protected:
    std::shared_ptr<engine::host::NativeUtils> Native() override;
};
