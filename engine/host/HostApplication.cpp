/*
 * Keeps the host objects the game calls in one process-wide slot: Install fills it, Uninstall
 * empties it, and each getter hands out a shared pointer or throws HostClassMissing when its own
 * object is null.
 */
#include "engine/host/HostApplication.h"

#include <utility>

namespace engine::host {
namespace {

struct Installed {
    std::shared_ptr<NativeUtils> nativeUtils;
    std::shared_ptr<WXSDK> wxsdk;
    std::shared_ptr<MainActivity> mainActivity;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

}  // namespace

void HostApplication::Install(std::shared_ptr<NativeUtils> nativeUtils, std::shared_ptr<WXSDK> wxsdk,
                              std::shared_ptr<MainActivity> mainActivity)
{
    // Replaces all three together, so a null argument makes its getter throw even if an earlier
    // Install had set that object.
    Current() = Installed{std::move(nativeUtils), std::move(wxsdk), std::move(mainActivity)};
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

std::shared_ptr<MainActivity> HostApplication::GetMainActivity()
{
    if (!Current().mainActivity) {
        throw HostClassMissing("MainActivity");
    }
    return Current().mainActivity;
}

}  // namespace engine::host
