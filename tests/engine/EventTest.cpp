/*
 * Pins down how an event keeps and calls its handlers. Handlers run in the order they were added
 * and can be removed by the token Add returns or by an object and method pair. A raise works on
 * the handlers present when it began, so changes made by a handler show in the next raise. A
 * handler that throws, or whose component was destroyed, must not stop the raise.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"

namespace {

using Calls = std::vector<std::string>;

TEST(EventTest, HandlersRunInOrderAndRemoveThemselvesDuringARaise)
{
    engine::Event<int> ev;
    Calls calls;
    // Declared ahead of the handler, which captures it by reference: the token exists only once
    // Add has returned, but is read later, during the raise.
    engine::EventToken selfToken;
    ev.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    selfToken = ev.Add([&](int v) {
        calls.push_back("self" + std::to_string(v));
        ev.Remove(selfToken);
    });
    ev.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });

    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a1", "self1", "c1", "a2", "c2"}));
    EXPECT_EQ(ev.Count(), 2u);
    // The handler already removed itself in the first raise, so its token no longer matches
    // anything.
    EXPECT_FALSE(ev.Remove(selfToken));
}

TEST(EventTest, ChangesDuringARaiseCountFromTheNextRaise)
{
    engine::Event<> ev;
    Calls calls;
    engine::EventToken second;
    ev.Add([&] {
        calls.push_back("first");
        ev.Remove(second);                                // still called in this raise
        ev.Add([&] { calls.push_back("added"); });        // not called in this raise
    });
    second = ev.Add([&] { calls.push_back("second"); });
    ev.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    calls.clear();
    ev.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "added"}));  // the one added now waits for the next raise
}

struct Listener {
    void OnValue(int v) { got.push_back(v); }
    // Stores the negated value, so the list shows which of the two methods was called.
    void OnOther(int v) { got.push_back(-v); }
    std::vector<int> got;
};

TEST(EventTest, TheSameObjectAndMethodFormTheKey)
{
    engine::Event<int> ev;
    Listener a, b;
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&a, &Listener::OnOther);
    ev.Add(&b, &Listener::OnValue);
    EXPECT_TRUE(ev.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(ev.Remove(&a, &Listener::OnValue));
    ev.Invoke(5);
    EXPECT_EQ(a.got, (std::vector<int>{-5}));
    EXPECT_EQ(b.got, (std::vector<int>{5}));
    ev.RemoveAll(&a);
    ev.Invoke(6);
    EXPECT_EQ(a.got, (std::vector<int>{-5}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(EventTest, AThrowingHandlerIsLoggedAndTheNextRuns)
{
    engine::ScopedLogCapture log;
    engine::Event<> ev;
    int ran = 0;
    // Added first, so that the second handler runs only if the raise carries on past the
    // exception.
    ev.Add([] { throw std::runtime_error("handler broke"); });
    ev.Add([&] { ++ran; });
    ev.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("handler broke"));
    engine::Event<> empty;
    empty.Invoke();  // nothing to call
}

class Counter : public engine::Component {
public:
    void Hit() { ++hits; }
    int hits = 0;
};

TEST(EventTest, AHandlerOfADestroyedComponentIsSkipped)
{
    engine::TestDriver driver;
    auto* c = engine::GameObject::Create("C")->AddComponent<Counter>();
    engine::Event<> ev;
    ev.Add(c, &Counter::Hit);
    ev.Invoke();
    EXPECT_EQ(c->hits, 1);
    // The component is freed at once and c dangles from here on, so its hit count is not read
    // again.
    engine::DestroyImmediate(c->GetGameObject());
    ev.Invoke();  // would touch freed memory if it were not skipped
}

}  // namespace
