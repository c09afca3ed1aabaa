#include "engine/host/HostApplication.h"

#include <utility>

namespace engine::host {
namespace {

struct Installed {
    std::shared_ptr<NativeUtils> nativeUtils;
    std::shared_ptr<WXSDK> wxsdk;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

}  // namespace

void HostApplication::Install(std::shared_ptr<NativeUtils> nativeUtils, std::shared_ptr<WXSDK> wxsdk)
{
    Current() = Installed{std::move(nativeUtils), std::move(wxsdk)};
}

void HostApplication::Uninstall() { Current() = Installed{}; }

std::shared_ptr<NativeUtils> HostApplication::GetNativeUtils()
{
    if (!Current().nativeUtils) {
        throw HostClassMissing("NativeUtils");
    }
    return Current().nativeUtils;
}

std::shared_ptr<WXSDK> HostApplication::GetWXSDK()
{
    if (!Current().wxsdk) {
        throw HostClassMissing("WXSDK");
    }
    return Current().wxsdk;
}

}  // namespace engine::host
