/*
 * Checks how Orvan's promises settle, chain and run their handlers, mostly by firing each outcome
 * by hand. Many tests keep a promise's resolve and reject in a Deferred, attach handlers while it
 * is pending and then call one of the two; the handlers run inside that call, so the expectations
 * can follow on the next line. Tests that start from a settled promise cover the other path, where
 * Then runs the handler itself. The later tests build on both: adoption of an inner promise, a
 * serial queue, and a coroutine, which needs frames to be stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/Time.h"
#include "net/Promise.h"

namespace {

using Orvan::IPromise;
using Orvan::Promise;
using Orvan::PromiseRejector;
using Orvan::PromiseResolver;
using Orvan::Unit;

std::string Message(std::exception_ptr ex) { return engine::ExceptionMessage(ex); }

// A pending promise with its resolve and reject kept for later.
template <typename T>
struct Deferred {
    // Both optionals must stay declared above promise. Members are initialised in declaration
    // order, and the executor fills these two while promise is being constructed; declared below
    // it, they would be written before their own lifetime began.
    std::optional<PromiseResolver<T>> resolve;
    std::optional<PromiseRejector> reject;
    Promise<T> promise{[this](PromiseResolver<T> r, PromiseRejector j) {
        resolve.emplace(r);
        reject.emplace(j);
    }};
};

TEST(PromiseTest, SettlesOnceAndIgnoresLaterOutcomes)
{
    Deferred<int> d;
    std::vector<std::string> calls;
    d.promise.Then([&](const int& v) { calls.push_back("resolved " + std::to_string(v)); },
                   [&](std::exception_ptr) { calls.push_back("rejected"); });
    // Attaching handlers does not settle anything; the three calls that follow compete, and the
    // first one wins.
    EXPECT_TRUE(d.promise.IsPending());
    (*d.resolve)(1);
    (*d.resolve)(2);
    (*d.reject)(std::runtime_error("late"));
    EXPECT_TRUE(d.promise.IsResolved());
    EXPECT_FALSE(d.promise.IsRejected());
    EXPECT_EQ(d.promise.Result(), 1);
    EXPECT_EQ(d.promise.Exception(), nullptr);
    // The second resolve and the late reject are dropped without running a handler, so one entry
    // is left, carrying the value 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"resolved 1"}));

    // An exception leaving the executor normally rejects the promise. Here 7 has already settled
    // it, so the throw is swallowed: it neither changes the outcome nor escapes the constructor.
    Promise<int> resolvedThenThrows([](auto resolve, auto) {
        resolve(7);
        throw std::runtime_error("after resolve");
    });
    EXPECT_TRUE(resolvedThenThrows.IsResolved());
    EXPECT_EQ(resolvedThenThrows.Result(), 7);

    Promise<int> throws([](auto, auto) { throw std::runtime_error("executor failed"); });
    EXPECT_TRUE(throws.IsRejected());
    EXPECT_EQ(Message(throws.Exception()), "executor failed");
    EXPECT_EQ(throws.Result(), 0);  // default until resolved
}

TEST(PromiseTest, FactoriesAndConversionFromAValue)
{
    // The explicit return type is needed: the two branches return a string and a promise, which a
    // lambda could not deduce to one type, and it is what makes the string convert.
    auto make = [](bool ok) -> Promise<std::string> {
        if (ok) {
            return std::string("value");  // converts to a resolved promise
        }
        return Promise<std::string>::Reject(std::runtime_error("no"));
    };
    EXPECT_EQ(make(true).Result(), "value");
    EXPECT_EQ(Message(make(false).Exception()), "no");
    EXPECT_TRUE(Promise<>::Resolve().IsResolved());
    Promise<int> five = 5;
    EXPECT_EQ(five.Result(), 5);
}

TEST(PromiseTest, HandlersOnASettledPromiseRunBeforeThenReturns)
{
    Promise<int> p = 3;
    bool ran = false;
    Promise<int> doubled = p.Then([&](const int& v) {
        ran = true;
        return v * 2;
    });
    // Nothing is put off to a later tick, unlike with JavaScript promises. Code after Then on a
    // settled promise must expect the handler's side effects to have happened already.
    EXPECT_TRUE(ran);
    ASSERT_TRUE(doubled.IsResolved());
    EXPECT_EQ(doubled.Result(), 6);
    // The source never changes.
    EXPECT_EQ(p.Result(), 3);

    // A handler may leave out the value; the derived promise then takes its type from what the
    // handler returns.
    Promise<std::string> fromNothing = p.Then([] { return std::string("no argument"); });
    EXPECT_EQ(fromNothing.Result(), "no argument");
}

TEST(PromiseTest, CatchAndTheTwoFormsOfThenOnEachOutcome)
{
    Promise<int> ok = 1;
    Promise<int> bad = Promise<int>::Reject(std::runtime_error("bad"));

    // Catch settles only on a rejection, with the handler's value.
    EXPECT_TRUE(ok.Catch([](std::exception_ptr) { return 9; }).IsPending());
    // The result is the length of the message, so 3 shows that the handler received the exception
    // "bad".
    Promise<int> caught = bad.Catch([](std::exception_ptr ex) { return static_cast<int>(Message(ex).size()); });
    EXPECT_EQ(caught.Result(), 3);

    // The function form without a rejection handler never settles on a rejection...
    EXPECT_TRUE(bad.Then([](const int& v) { return v; }).IsPending());
    // ...the action form resolves with Unit, swallowing it.
    Promise<Unit> action = bad.Then([](const int&) {});
    EXPECT_TRUE(action.IsResolved());
    // A null first handler leaves the resolved case without code of its own, yet the derived
    // promise still resolves on either outcome, as the check on ok shows.
    Promise<Unit> rejectOnly = bad.Then(nullptr, [](std::exception_ptr) {});
    EXPECT_TRUE(rejectOnly.IsResolved());
    EXPECT_TRUE(ok.Then(nullptr, [](std::exception_ptr) {}).IsResolved());

    // A handled rejection resolves the derived promise; it is never passed on as one.
    Promise<int> handled = bad.Then([](const int& v) { return v; }, [](std::exception_ptr) { return -1; });
    EXPECT_TRUE(handled.IsResolved());
    EXPECT_EQ(handled.Result(), -1);
}

TEST(PromiseTest, AThrowingHandlerRejectsWhenAttachedLateAndIsLoggedWhenAttachedEarly)
{
    Promise<int> settled = 1;
    // The lambda only throws, so without "-> int" it would be deduced as void and pick the action
    // form, which gives a Promise<Unit>.
    Promise<int> late = settled.Then([](const int&) -> int { throw std::runtime_error("late handler"); });
    EXPECT_TRUE(late.IsRejected());
    EXPECT_EQ(Message(late.Exception()), "late handler");

    // Starts after the settled case, so the line counts below cover the handlers attached while
    // pending.
    engine::ScopedLogCapture log;
    Deferred<int> d;
    std::vector<int> order;
    // This handler runs inside the resolve call. Its exception is caught there and logged, so it
    // reaches neither the caller of resolve nor the handler attached after it, which still records
    // 2.
    Promise<int> early = d.promise.Then([&](const int&) -> int {
        order.push_back(1);
        throw std::runtime_error("early handler");
    });
    d.promise.Then([&](const int&) { order.push_back(2); });
    (*d.resolve)(5);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Unlike late above, early gets no outcome at all: whatever waits on it is not told of the
    // failure, and the log is the one trace of it.
    EXPECT_TRUE(early.IsPending());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "early handler");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);

    // A rejection handler that throws logs two lines: which handler, then the exception.
    log.Clear();
    Deferred<int> r;
    Promise<int> derived = r.promise.Catch([](std::exception_ptr) -> int { throw std::logic_error("in catch"); });
    bool after = false;
    r.promise.Catch([&](std::exception_ptr) { after = true; });
    (*r.reject)(std::runtime_error("source"));
    EXPECT_TRUE(after);
    EXPECT_TRUE(derived.IsPending());
    ASSERT_EQ(log.Lines().size(), 2u);
    // With position 0, rfind can match only at the start, so this is a prefix test that leaves the
    // handler's description open.
    EXPECT_EQ(log.Lines()[0].text.rfind("Error in the handler ", 0), 0u) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(": in catch"), std::string::npos);
    EXPECT_EQ(log.Lines()[1].text, "in catch");
}

TEST(PromiseTest, ResolvingWithAPendingPromiseAdoptsIt)
{
    Deferred<int> inner;
    // The resolver takes a promise as well as a plain value. Given a pending one, outer stays
    // pending and later copies its outcome, a rejection included.
    Promise<int> outer([&](auto resolve, auto) { resolve(inner.promise); });
    EXPECT_TRUE(outer.IsPending());
    (*inner.reject)(std::runtime_error("inner rejected"));
    ASSERT_TRUE(outer.IsRejected());
    // Equal exception pointers refer to the same exception object, so the rejection is handed on
    // and not wrapped in a new one.
    EXPECT_EQ(outer.Exception(), inner.promise.Exception());

    Deferred<int> inner2;
    Promise<int> adopted = Promise<int>::Resolve(inner2.promise);
    (*inner2.resolve)(42);
    EXPECT_EQ(adopted.Result(), 42);

    // A handler that returns a promise: the derived promise settles when that one does.
    Deferred<std::string> next;
    Promise<int> start = 1;
    // The handler's promise is unwrapped: the result is a Promise<std::string>, not a promise of a
    // promise.
    Promise<std::string> chained = start.Then([&](const int&) { return next.promise; });
    EXPECT_TRUE(chained.IsPending());
    (*next.resolve)("done");
    EXPECT_EQ(chained.Result(), "done");
}

TEST(PromiseTest, FinallyFormsRunOnBothOutcomes)
{
    Promise<int> ok = 4;
    Promise<int> bad = Promise<int>::Reject(std::runtime_error("x"));

    // The exception pointer tells the outcomes apart, being null on success. The value cannot do
    // that, since the reference is bound to something on a rejection too.
    auto both = [](const int& v, std::exception_ptr ex) { return ex ? -1 : v; };
    EXPECT_EQ(ok.Finally(both).Result(), 4);
    EXPECT_EQ(bad.Finally(both).Result(), -1);

    auto ofException = [](std::exception_ptr ex) { return ex ? std::string("failed") : std::string("fine"); };
    EXPECT_EQ(ok.Finally(ofException).Result(), "fine");
    EXPECT_EQ(bad.Finally(ofException).Result(), "failed");

    int calls = 0;
    EXPECT_TRUE(ok.Finally([&] { ++calls; }).IsResolved());
    EXPECT_TRUE(bad.Finally([&] { ++calls; }).IsResolved());
    EXPECT_TRUE(bad.Finally([&](std::exception_ptr ex) { calls += ex ? 10 : 0; }).IsResolved());
    // The two handlers without arguments add 1 each and the one given a real exception adds 10: 1
    // + 1 + 10 = 12.
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(bad.Finally([] { return 8; }).Result(), 8);
}

TEST(PromiseTest, HandlersRunInOrderAndAreReleasedOnceSettled)
{
    Deferred<int> d;
    std::vector<int> order;
    // Each handler that captures the token holds one reference, so use_count shows whether the
    // promise still keeps its handlers.
    auto token = std::make_shared<int>(0);
    for (int i = 0; i < 4; ++i) {
        d.promise.Then([&order, i, token](const int&) { order.push_back(i); },
                       [token](std::exception_ptr) {});
    }
    // The local reference plus one per round already makes five. Only a lower bound is checked,
    // because the count depends on how the promise stores its handlers.
    EXPECT_GT(token.use_count(), 4);
    (*d.resolve)(0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    // The rejection handlers never ran but must be dropped too, or what they capture would live as
    // long as the promise.
    EXPECT_EQ(token.use_count(), 1);  // both lists were emptied
}

TEST(PromiseTest, TheUntypedInterfaceHoldsAPromiseOfAnyType)
{
    Deferred<std::string> d;
    IPromise any = d.promise;
    // Hash and equality follow the underlying promise: the lookup below converts d.promise into a
    // new IPromise and still finds the entry.
    std::unordered_set<IPromise> waiting{any};
    EXPECT_TRUE(waiting.count(d.promise));
    EXPECT_TRUE(any.IsPending());
    bool finished = false;
    // The handler erases its own promise from the set while that promise is settling, which is how
    // a list of outstanding work can keep itself up to date.
    any.Finally([&] {
        waiting.erase(any);
        finished = true;
    });
    Promise<int> mapped = any.Then([] { return 1; });
    (*d.resolve)("x");
    EXPECT_TRUE(finished);
    EXPECT_TRUE(waiting.empty());
    EXPECT_TRUE(any.IsResolved());
    EXPECT_EQ(mapped.Result(), 1);
    EXPECT_TRUE(IPromise(Promise<int>::Reject(std::runtime_error("r"))).Catch([](std::exception_ptr) {}).IsResolved());
    // A default-constructed IPromise holds no promise, so asking for its state throws instead of
    // answering "pending".
    EXPECT_THROW(IPromise().IsPending(), std::logic_error);
}

TEST(PromiseTest, TheSerialChainSwallowsAFailedStep)
{
    Promise<> chain = Promise<>::Resolve();
    std::vector<std::string> ran;
    auto enqueue = [&](std::function<Promise<>()> executor) {
        // The outer Finally starts the step once the previous one has settled, whichever way. The
        // inner one turns a rejected step into a resolved link, so one failure does not stop the
        // queue. The executor is captured by value because the parameter is gone when a delayed
        // step finally runs.
        chain = chain.Finally([executor] { return executor().Finally([] { return Promise<>::Resolve(); }); });
    };
    Deferred<Unit> first;
    enqueue([&] {
        ran.push_back("first");
        return first.promise;
    });
    enqueue([&] {
        ran.push_back("second");
        return Promise<>::Resolve();
    });
    // The chain began resolved, so the first step ran inside enqueue; the second waits for first
    // to settle.
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(chain.IsPending());
    (*first.reject)(std::runtime_error("step failed"));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(chain.IsResolved());
}

class Waiter : public engine::Component {};

TEST(PromiseTest, ATaskResumesOnTheFrameAfterThePromiseSettles)
{
    engine::TestDriver driver;
    auto* w = engine::GameObject::Create("W")->AddComponent<Waiter>();
    for (bool reject : {false, true}) {
        Deferred<int> d;
        int resumedAt = -1;
        int seen = 0;
        // The coroutine gets its data as parameters, not captures: the lambda is a temporary that
        // dies with this statement, while parameters live in the coroutine's frame. The two
        // references stay valid because the task ends within the same loop pass.
        w->StartCoroutine([](Promise<int> p, int& at, int& value) -> engine::Task {
            co_await p;
            at = static_cast<int>(engine::Time::FrameCount());
            // A rejection does not make co_await throw, so the task has to ask the promise which
            // outcome it got.
            value = p.IsResolved() ? p.Result() : -1;
        }(d.promise, resumedAt, seen));
        driver.StepFrames(3);
        EXPECT_EQ(resumedAt, -1);
        const int settledAfter = static_cast<int>(engine::Time::FrameCount());
        if (reject) {
            (*d.reject)(std::runtime_error("no"));
        } else {
            (*d.resolve)(11);
        }
        // Settling does not resume the task on the spot, as it would run a handler; the next frame
        // does. Settled at frame count N, the task notes N + 1.
        EXPECT_EQ(resumedAt, -1);
        driver.Step();
        EXPECT_EQ(resumedAt, settledAfter + 1);
        EXPECT_EQ(seen, reject ? -1 : 11);
    }
}

}  // namespace
