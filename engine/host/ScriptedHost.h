#pragma once

// A host application for tests and tools: it records every call the game makes and
// answers adverts, sign-ins and its own calls on a thread of its own, as a phone's host
// does. Nothing here sleeps: WaitIdle blocks until the host thread has run everything
// posted so far, which is what a test waits for.
//
//     auto host = std::make_shared<ScriptedHost>();
//     host->SetChannel("google");
//     host->SetAdvertAnswer(std::nullopt);        // hold adverts until answered
//     HostApplication::Install(host, host, host);
//     ...                                          // the game asks for an advert
//     host->AnswerAdvert(host->HeldAdverts().at(0), 0);
//     host->WaitIdle();
//
// Every member may be called from any thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host/HostApplication.h"

namespace engine::host {

class ScriptedHost : public NativeUtils, public WXSDK, public MainActivity {
public:
    // The sign-in code of the fixed test account the host plays with (ForPlay).
    static constexpr const char* TestAccountCode = "carspot-test-account";

    // A host for playing the game headless: channel "scripted", every advert watched to the
    // end and every sign-in (WeChat or Google) answered at once with the test account.
    static std::shared_ptr<ScriptedHost> ForPlay();

    ScriptedHost();
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // What the host reports as its channel.
    void SetChannel(std::string channel);
    // The code each advert is answered with at once, on the host thread; none holds the
    // adverts until AnswerAdvert or AnswerHeldAdverts.
    void SetAdvertAnswer(std::optional<int> code);
    // The sign-in reply given at once, on the host thread; none holds the listener until
    // AnswerAuth.
    void SetAuthAnswer(std::optional<std::pair<std::string, int>> reply);
    // Makes the named host call throw, as a host exception would.
    void FailCall(std::string method);

    // Answers through the callback proxy from the host thread.
    void Callback(int reqId, int code, std::string data);
    void AnswerAdvert(int reqId, int code);
    // Answers every held advert in one pass of the host thread, in request order.
    void AnswerHeldAdverts(int code);
    // A call from the host into the game: {"method": method, "data": data}.
    void HostCall(const std::string& method, const std::string& dataJson);
    // Answers the sign-in waiting longest.
    void AnswerAuth(std::string code, int result);

    // Blocks until the host thread has run everything posted before.
    void WaitIdle();
    std::thread::id HostThreadId() const { return worker_.get_id(); }

    // Every call the game made, as "name(arg, arg)", in order.
    std::vector<std::string> Calls() const;
    std::vector<int> HeldAdverts() const;
    size_t HeldAuthCount() const;
    bool HasCallbackProxy() const;

    // NativeUtils
    std::string Channel() override;
    void setupCallback(std::shared_ptr<CPAndroidCallback> proxy) override;
    void visitorLogin() override;
    void reportLog(const std::string& eventName, const std::string& data) override;
    void reportUserSet(const std::string& data) override;
    void reportUserSetOnce(const std::string& data) override;
    void reportUserAdd(const std::string& data) override;
    void reportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos) override;
    void reportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                           const std::string& result) override;
    void reportTTEvent(const std::string& eventName, const std::string& json) override;
    void showRewardAd(const std::string& slot, int reqId) override;
    void showInterstitialFullAd(int reqId) override;
    void wechatAuth(std::shared_ptr<INativeUtilsListener> listener) override;
    // WXSDK
    void googleAuth(std::shared_ptr<INativeUtilsListener> listener) override;
    // MainActivity
    void installApk(const std::string& path) override;

private:
    void Record(const std::string& method, const std::vector<std::string>& args);
    void Post(std::function<void()> work);
    void Advert(int reqId);
    void Auth(std::shared_ptr<INativeUtilsListener> listener);
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;

    std::string channel_;
    std::optional<int> advertAnswer_ = 0;
    std::optional<std::pair<std::string, int>> authAnswer_;
    std::set<std::string> failing_;
    std::vector<std::string> calls_;
    std::shared_ptr<CPAndroidCallback> proxy_;
    std::vector<int> heldAdverts_;
    std::deque<std::shared_ptr<INativeUtilsListener>> heldAuth_;

    std::thread worker_;  // last: starts once every member above exists
};

}  // namespace engine::host
