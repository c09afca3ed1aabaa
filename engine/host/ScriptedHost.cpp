/*
 * Plays the host with one worker thread that runs queued closures in order. A game call first goes
 * through Record, which logs it or throws; adverts and sign-ins then either queue their preset
 * answer or are held until someone answers them. Answers go through Post, so proxies and listeners
 * run on the worker thread, outside the lock. mutex_ guards the queue, the settings and the held
 * requests; it is not recursive, so Post, Record and Callback must be called without holding it.
 */
#include "engine/host/ScriptedHost.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::host {

std::shared_ptr<ScriptedHost> ScriptedHost::ForPlay()
{
    auto host = std::make_shared<ScriptedHost>();
    host->SetChannel("scripted");
    host->SetAdvertAnswer(0);
    host->SetAuthAnswer(std::pair<std::string, int>(TestAccountCode, 0));
    return host;
}

ScriptedHost::ScriptedHost() : worker_([this] { Run(); }) {}

ScriptedHost::~ScriptedHost()
{
    {
        // The flag is set under the lock so the worker cannot miss it between testing its
        // condition and going to sleep; join then waits until the queue is drained.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void ScriptedHost::SetChannel(std::string channel)
{
    std::lock_guard lock(mutex_);
    channel_ = std::move(channel);
}

void ScriptedHost::SetAdvertAnswer(std::optional<int> code)
{
    std::lock_guard lock(mutex_);
    // Applies to later adverts only; those already held stay held.
    advertAnswer_ = code;
}

void ScriptedHost::SetAuthAnswer(std::optional<std::pair<std::string, int>> reply)
{
    std::lock_guard lock(mutex_);
    authAnswer_ = std::move(reply);
}

void ScriptedHost::FailCall(std::string method)
{
    std::lock_guard lock(mutex_);
    failing_.insert(std::move(method));
}

void ScriptedHost::Post(std::function<void()> work)
{
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    // The worker and WaitIdle sleep on the same condition variable, so waking just one could wake
    // the wrong one.
    changed_.notify_all();
}

void ScriptedHost::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (work_.empty()) {
            return;  // stopping, and everything posted has run
        }
        auto next = std::move(work_.front());
        work_.pop_front();
        // Covers the time when an item has left the queue but has not finished; without it
        // WaitIdle would return too early.
        busy_ = true;
        // The item runs unlocked because it may lock mutex_ itself, as the closure in Callback
        // does.
        lock.unlock();
        next();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void ScriptedHost::WaitIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return work_.empty() && !busy_; });
}

void ScriptedHost::Callback(int reqId, int code, std::string data)
{
    Post([this, reqId, code, data = std::move(data)] {
        std::shared_ptr<CPAndroidCallback> proxy;
        {
            std::lock_guard lock(mutex_);
            // Read when the closure runs, not when it is posted, so a proxy registered in between
            // gets the answer; with none, the answer is dropped. The copy keeps the proxy alive
            // through the call.
            proxy = proxy_;
        }
        if (proxy) {
            proxy->callback(reqId, code, data);
        }
    });
}

void ScriptedHost::AnswerAdvert(int reqId, int code)
{
    {
        std::lock_guard lock(mutex_);
        // An id that is not held is answered all the same; erasing a held one keeps
        // AnswerHeldAdverts from answering it again.
        std::erase(heldAdverts_, reqId);
    }
    Callback(reqId, code, "");
}

void ScriptedHost::AnswerHeldAdverts(int code)
{
    std::vector<int> held;
    {
        std::lock_guard lock(mutex_);
        // Takes the list and leaves it empty in one step, so adverts held after this wait for the
        // next answer.
        held.swap(heldAdverts_);
    }
    Post([this, held = std::move(held), code] {
        std::shared_ptr<CPAndroidCallback> proxy;
        {
            std::lock_guard lock(mutex_);
            proxy = proxy_;
        }
        for (int reqId : held) {
            if (proxy) {
                proxy->callback(reqId, code, "");
            }
        }
    });
}

void ScriptedHost::HostCall(const std::string& method, const std::string& dataJson)
{
    // Method "pay" with data {"id":1} is sent as {"data":{"id":1},"method":"pay"}. Text that is
    // not JSON throws here, in the caller, before anything is queued.
    nlohmann::json call = {{"method", method}, {"data", nlohmann::json::parse(dataJson)}};
    Callback(-1, 0, call.dump());
}

void ScriptedHost::AnswerAuth(std::string code, int result)
{
    std::shared_ptr<INativeUtilsListener> listener;
    {
        std::lock_guard lock(mutex_);
        if (heldAuth_.empty()) {
            throw std::logic_error("no sign-in is waiting for an answer");
        }
        listener = std::move(heldAuth_.front());
        heldAuth_.pop_front();
    }
    Post([listener, code = std::move(code), result] { listener->onAuthResp(code, result); });
}

std::vector<std::string> ScriptedHost::Calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<int> ScriptedHost::HeldAdverts() const
{
    std::lock_guard lock(mutex_);
    return heldAdverts_;
}

size_t ScriptedHost::HeldAuthCount() const
{
    std::lock_guard lock(mutex_);
    return heldAuth_.size();
}

bool ScriptedHost::HasCallbackProxy() const
{
    std::lock_guard lock(mutex_);
    return proxy_ != nullptr;
}

void ScriptedHost::Record(const std::string& method, const std::vector<std::string>& args)
{
    std::string line = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        line += (i ? ", " : "") + args[i];
    }
    line += ")";
    std::lock_guard lock(mutex_);
    // A failing method throws before it is logged, so Calls() lacks it and its advert or sign-in
    // is neither answered nor held. Otherwise reportLog with a and b is logged as "reportLog(a,
    // b)".
    if (failing_.contains(method)) {
        throw std::runtime_error("host exception in " + method);
    }
    calls_.push_back(std::move(line));
}

std::string ScriptedHost::Channel()
{
    Record("Channel", {});
    std::lock_guard lock(mutex_);
    return channel_;
}

void ScriptedHost::setupCallback(std::shared_ptr<CPAndroidCallback> proxy)
{
    Record("setupCallback", {});
    std::lock_guard lock(mutex_);
    proxy_ = std::move(proxy);
}

void ScriptedHost::visitorLogin() { Record("visitorLogin", {}); }
void ScriptedHost::reportLog(const std::string& eventName, const std::string& data) { Record("reportLog", {eventName, data}); }
void ScriptedHost::reportUserSet(const std::string& data) { Record("reportUserSet", {data}); }
void ScriptedHost::reportUserSetOnce(const std::string& data) { Record("reportUserSetOnce", {data}); }
void ScriptedHost::reportUserAdd(const std::string& data) { Record("reportUserAdd", {data}); }

void ScriptedHost::reportTTAdShow(const std::string& adType, const std::string& adPosType, const std::string& adPos)
{
    Record("reportTTAdShow", {adType, adPosType, adPos});
}

void ScriptedHost::reportTTAdShowEnd(const std::string& adType, const std::string& adPosType, const std::string& adPos,
                                     const std::string& result)
{
    Record("reportTTAdShowEnd", {adType, adPosType, adPos, result});
}

void ScriptedHost::reportTTEvent(const std::string& eventName, const std::string& json)
{
    Record("reportTTEvent", {eventName, json});
}

void ScriptedHost::installApk(const std::string& path) { Record("installApk", {path}); }

void ScriptedHost::Advert(int reqId)
{
    std::optional<int> answer;
    {
        std::lock_guard lock(mutex_);
        // Choosing and holding happen under one lock, so a change of the setting cannot fall
        // between them; the answer is sent after unlocking.
        answer = advertAnswer_;
        if (!answer) {
            heldAdverts_.push_back(reqId);
        }
    }
    if (answer) {
        Callback(reqId, *answer, "");
    }
}

void ScriptedHost::showRewardAd(const std::string& slot, int reqId)
{
    Record("showRewardAd", {slot, std::to_string(reqId)});
    Advert(reqId);
}

void ScriptedHost::showInterstitialFullAd(int reqId)
{
    Record("showInterstitialFullAd", {std::to_string(reqId)});
    Advert(reqId);
}

void ScriptedHost::Auth(std::shared_ptr<INativeUtilsListener> listener)
{
    std::optional<std::pair<std::string, int>> answer;
    {
        std::lock_guard lock(mutex_);
        answer = authAnswer_;
        if (!answer) {
            heldAuth_.push_back(listener);
        }
    }
    if (answer) {
        // The closure captures the listener, so each sign-in is answered on its own listener,
        // unlike adverts, which share the proxy.
        Post([listener, answer] { listener->onAuthResp(answer->first, answer->second); });
    }
}

void ScriptedHost::wechatAuth(std::shared_ptr<INativeUtilsListener> listener)
{
    Record("wechatAuth", {});
    Auth(std::move(listener));
}

void ScriptedHost::googleAuth(std::shared_ptr<INativeUtilsListener> listener)
{
    Record("googleAuth", {});
    Auth(std::move(listener));
}

}  // namespace engine::host
