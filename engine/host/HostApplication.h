#pragma once

// The host application the game runs inside on a phone. On Android the game reaches it
// through the host's classes NativeUtils (the publisher's SDK, the channel, WeChat sign-in),
// WXSDK (Google sign-in) and MainActivity (installing a downloaded update), and the host answers through the proxies the
// game hands it. Headless there is no host: a test or a tool installs one (ScriptedHost),
// and while none is installed every look-up of a host class fails the way a missing Java
// class does, with HostClassMissing.
//
//     auto host = std::make_shared<engine::host::ScriptedHost>();
//     engine::host::HostApplication::Install(host, host, host);
//     engine::host::HostApplication::GetNativeUtils()->visitorLogin();
//
// The host may call the proxies on any of its own threads.

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::host {

// The publisher SDK's answer interface: advert results by request id, and calls that the
// host starts itself with the request id -1.
class CPAndroidCallback {
public:
    virtual ~CPAndroidCallback() = default;
    virtual void callback(int reqId, int code, const std::string& data) = 0;
};

// The sign-in answer interface: the provider's authorisation code and 0 on success.
class INativeUtilsListener {
public:
    virtual ~INativeUtilsListener() = default;
    virtual void onAuthResp(const std::string& code, int result) = 0;
};

// The host class NativeUtils. Its static calls and its instance (the object in its static
// field `instance`, also returned by GetInstance) are one object here.
class NativeUtils {
public:
    virtual ~NativeUtils() = default;

    // The distribution channel of the installed build (the static field Channel).
    virtual std::string Channel() = 0;

    virtual void setupCallback(std::shared_ptr<CPAndroidCallback> proxy) = 0;
    virtual void visitorLogin() = 0;
    virtual void reportLog(const std::string& eventName, const std::string& data) = 0;
    virtual void reportUserSet(const std::string& data) = 0;
    virtual void reportUserSetOnce(const std::string& data) = 0;
    virtual void reportUserAdd(const std::string& data) = 0;
    virtual void reportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos) = 0;
    virtual void reportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                                   const std::string& result) = 0;
    virtual void reportTTEvent(const std::string& eventName, const std::string& json) = 0;

    // Instance calls. Each advert is answered once through the callback proxy with reqId.
    virtual void showRewardAd(const std::string& slot, int reqId) = 0;
    virtual void showInterstitialFullAd(int reqId) = 0;
    virtual void wechatAuth(std::shared_ptr<INativeUtilsListener> listener) = 0;
};

// The host class WXSDK (its GetInstance object).
class WXSDK {
public:
    virtual ~WXSDK() = default;
    virtual void googleAuth(std::shared_ptr<INativeUtilsListener> listener) = 0;
};

// The host class MainActivity.
class MainActivity {
public:
    virtual ~MainActivity() = default;
    // Installs the package at path (a static call).
    virtual void installApk(const std::string& path) = 0;
};

// A host class that the running process does not have.
class HostClassMissing : public std::runtime_error {
public:
    explicit HostClassMissing(const std::string& className)
        : std::runtime_error("host class " + className + " not found")
    {
    }
};

// Where the game finds the host's classes. Installed and read on the main thread.
class HostApplication {
public:
    static void Install(std::shared_ptr<NativeUtils> nativeUtils, std::shared_ptr<WXSDK> wxsdk,
                        std::shared_ptr<MainActivity> mainActivity = nullptr);
    static void Uninstall();

    // The installed class; throws HostClassMissing when there is none.
    static std::shared_ptr<NativeUtils> GetNativeUtils();
    static std::shared_ptr<WXSDK> GetWXSDK();
    static std::shared_ptr<MainActivity> GetMainActivity();
};

}  // namespace engine::host
