#pragma once

#include "app/BrasselSDKClientMobile.h"

// The publisher SDK on iOS, where this build has no host SDK: the operations only write
// the Android client's debug lines, and adverts count as watched at once.
class BrasselSDKClientIOS : public BrasselSDKClientMobile {
public:
    explicit BrasselSDKClientIOS(BrasselNativeCall nativeCall) : BrasselSDKClientMobile(std::move(nativeCall)) {}

protected:
    std::shared_ptr<engine::host::NativeUtils> Native() override { return nullptr; }
};
