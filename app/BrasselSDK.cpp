/*
 * Forwards the game's calls to one platform client, which is created on first use and held with
 * the unsent reports in a single state object. Event reports collect as text until doReport opens
 * the gate and sends them; later ones go straight to the client. Calls in the other direction
 * arrive at HandleNativeCall, which looks up a handler by method name in a separately locked
 * table.
 */
#include "app/BrasselSDK.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/BrasselSDKClientAndroid.h"
#include "app/BrasselSDKClientDebug.h"
#include "app/BrasselSDKClientIOS.h"
#include "app/HostBridgeVariant.h"
#include "app/NativeUtilsSDK.h"
#include "engine/Log.h"

namespace BrasselSDK {
namespace {

struct State {
    std::unique_ptr<IBrasselSDKClient> client;
    std::vector<std::pair<std::string, std::string>> pendingLog;
    // Nothing in the game fills these; doReport still sends them.
    std::vector<std::string> pendingUserSet;
    std::vector<std::string> pendingUserSetOnce;
    std::vector<std::string> pendingUserAdd;
    bool cacheLog = true;
};

State& S()
{
    // Built on the first call, so the state is ready however early another static object asks for
    // it.
    static State state;
    return state;
}

// The handlers are read on the host's thread while the main thread may register one.
// A handler also runs under this lock, so one being removed is never still running.
struct Handlers {
    std::mutex mutex;
    std::map<std::string, Api::NativeCallHandler> byMethod;
};

Handlers& H()
{
    static Handlers handlers;
    return handlers;
}

std::string JsonText(const nlohmann::json& data) { return data.is_null() ? "{}" : data.dump(); }

// False when the call was lost.
template <typename F>
bool Discarding(F&& call)
{
    // The try also covers getClient, so a client that cannot be created counts as a lost call too.
    try {
        call(Api::getClient());
        return true;
    } catch (...) {
        // A missing host class or a host exception: the call is simply lost.
        return false;
    }
}

}  // namespace

IBrasselSDKClient& Api::getClient()
{
    // A reference to the stored pointer, so the assignments below fill the state. If a constructor
    // throws, the pointer stays null and the next call tries again.
    auto& client = S().client;
    if (!client) {
        switch (CurrentHostBridgeVariant()) {
        case HostBridgeVariant::Android: client = std::make_unique<BrasselSDKClientAndroid>(&Api::HandleNativeCall); break;
        case HostBridgeVariant::IOS: client = std::make_unique<BrasselSDKClientIOS>(&Api::HandleNativeCall); break;
        case HostBridgeVariant::Debug: client = std::make_unique<BrasselSDKClientDebug>(); break;
        }
    }
    return *client;
}

void Api::VisitorLogin()
{
    if (NativeUtilsSDK::Api::IsGlobal()) {
        return;
    }
    Discarding([](IBrasselSDKClient& c) { c.VisitorLogin(); });
}

void Api::ReportLog(const std::string& eventName, const nlohmann::json& data)
{
    // Returning before the queueing keeps events of the global channels out of pendingLog, so a
    // later doReport has none of them to send.
    if (NativeUtilsSDK::Api::IsGlobal()) {
        return;
    }
    // Turned into text now, so a held-back report keeps the values of the moment it was made.
    std::string text = JsonText(data);
    if (S().cacheLog) {
        S().pendingLog.emplace_back(eventName, std::move(text));
        return;
    }
    Discarding([&](IBrasselSDKClient& c) { c.ReportLog(eventName, text); });
}

void Api::doReport()
{
    auto& s = S();
    s.cacheLog = false;
    auto& client = getClient();
    auto sendAll = [](auto& pending, auto send) {
        // The list is emptied before anything is sent, so a second doReport does not send the same
        // entries again.
        auto entries = std::exchange(pending, {});
        for (auto& entry : entries) {
            send(entry);
        }
    };
    sendAll(s.pendingLog, [&](const auto& e) { client.ReportLog(e.first, e.second); });
    sendAll(s.pendingUserSet, [&](const auto& e) { client.ReportUserSet(e); });
    sendAll(s.pendingUserSetOnce, [&](const auto& e) { client.ReportUserSetOnce(e); });
    sendAll(s.pendingUserAdd, [&](const auto& e) { client.ReportUserAdd(e); });
}

void Api::ReportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos)
{
    if (NativeUtilsSDK::Api::IsGlobal()) {
        return;
    }
    Discarding([&](IBrasselSDKClient& c) { c.ReportTTAdShow(adType, adPosType, adPos); });
}

void Api::ReportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                            const std::string& result)
{
    if (NativeUtilsSDK::Api::IsGlobal()) {
        return;
    }
    Discarding([&](IBrasselSDKClient& c) { c.ReportTTAdShowEnd(adType, adPosType, adPos, result); });
}

void Api::ReportTTEvent(const std::string& eventName, const nlohmann::json& data)
{
    if (NativeUtilsSDK::Api::IsGlobal()) {
        return;
    }
    Discarding([&](IBrasselSDKClient& c) { c.ReportTTEvent(eventName, JsonText(data)); });
}

bool Api::ShowRewardAd(const std::string& slot, BrasselAdCallback callback)
{
    // AdManager relies on the false result: it then queues Failed itself, since the callback will
    // not settle the promise.
    return Discarding([&](IBrasselSDKClient& c) { c.ShowRewardAd(slot, std::move(callback)); });
}

bool Api::ShowInterstitialFullAd(BrasselAdCallback callback)
{
    return Discarding([&](IBrasselSDKClient& c) { c.ShowInterstitialFullAd(std::move(callback)); });
}

void Api::ShowReviewView()
{
    Discarding([](IBrasselSDKClient& c) { c.ShowReviewView(); });
}

void Api::RegisterNativeCallHandler(const std::string& method, NativeCallHandler handler)
{
    std::lock_guard lock(H().mutex);
    // emplace leaves an existing entry alone and reports false, so the first handler stays in
    // place when a second one is refused.
    if (!H().byMethod.emplace(method, std::move(handler)).second) {
        throw std::logic_error("a handler for the native call " + method + " is already registered");
    }
}

void Api::UnregisterNativeCallHandler(const std::string& method)
{
    std::lock_guard lock(H().mutex);
    H().byMethod.erase(method);
}

void Api::HandleNativeCall(const std::string& method, const nlohmann::json& data)
{
    // Held while the handler runs, and the mutex is not recursive: a handler must not register or
    // unregister handlers on its own thread.
    std::lock_guard lock(H().mutex);
    auto it = H().byMethod.find(method);
    bool found = it != H().byMethod.end();
    engine::LogInfo("HandleNativeCall " + method + " $" + (found ? "True" : "False"));
    // A method registered with an empty handler is logged as "True" but runs nothing.
    if (found && it->second) {
        it->second(data);
    }
}

bool Api::IsCachingLog() { return S().cacheLog; }

void Api::Reset()
{
    // The fresh State destroys the client, drops reports not yet sent and turns holding back on
    // again.
    S() = State{};
    std::lock_guard lock(H().mutex);
    H().byMethod.clear();
}

}  // namespace BrasselSDK
