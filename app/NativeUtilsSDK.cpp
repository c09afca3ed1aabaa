/*
 * Creates the platform client on first use, chosen by the configured variant, and hands sign-ins
 * on to it until Reset drops it. The channel is cached apart from the client, so Reset clears
 * both; otherwise a new client would still report the old channel.
 */
#include "app/NativeUtilsSDK.h"

#include "app/HostBridgeVariant.h"
#include "app/NativeUtilsSDKClientAndroid.h"
#include "app/NativeUtilsSDKClientDebug.h"
#include "app/NativeUtilsSDKClientIOS.h"

namespace NativeUtilsSDK {

std::string Api::Channel;

namespace {

std::unique_ptr<INativeUtilsSDKClient>& Client()
{
    static std::unique_ptr<INativeUtilsSDKClient> client;
    return client;
}

}  // namespace

INativeUtilsSDKClient& Api::getClient()
{
    auto& client = Client();
    if (!client) {
        switch (CurrentHostBridgeVariant()) {
        case HostBridgeVariant::Android: client = std::make_unique<NativeUtilsSDKClientAndroid>(); break;
        case HostBridgeVariant::IOS: client = std::make_unique<NativeUtilsSDKClientIOS>(); break;
        case HostBridgeVariant::Debug: client = std::make_unique<NativeUtilsSDKClientDebug>(); break;
        }
    }
    return *client;
}

std::string Api::GetChannel()
{
    if (Channel.empty()) {
        Channel = getClient().GetChannel();
        // An empty text also means "not asked yet", so an empty answer left in place would send
        // every later call back to the client.
        if (Channel.empty()) {
            Channel = "unknown";
        }
    }
    return Channel;
}

bool Api::IsGlobal()
{
    std::string channel = GetChannel();
    // The match is exact and case-sensitive, so "unknown" and "Debug" both count as not global.
    return channel == "google" || channel == "appstoreGlobal";
}

void Api::WechatAuth(AuthRespDelegate callback)
{
    try {
        getClient().WechatAuth(std::move(callback));
    } catch (...) {
    }
}

void Api::GoogleAuth(AuthRespDelegate callback)
{
    try {
        getClient().GoogleAuth(std::move(callback));
    } catch (...) {
    }
}

void Api::Reset()
{
    Client().reset();
    Channel.clear();
}

}  // namespace NativeUtilsSDK
