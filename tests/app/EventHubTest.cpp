/*
 * Pins down how a change hub delivers events: listeners run synchronously in the order they were
 * added, and changes to the list made during a delivery count from the next event. Listeners are
 * removed by token or by owner and method. Local hubs serve the ordering tests, while the last two
 * tests use the process-wide event and loading hubs and so must take their handlers off again.
 * Numeric values of the event, guide and loading kinds are fixed here too.
 */
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "app/GuideManager.h"
#include "app/LoadingManager.h"

namespace {

using Hub = ChangeHub<IEventType>;

TEST(EventHub, SendWithoutListenersDoesNothing)
{
    Hub hub;
    EXPECT_NO_THROW(hub.SendEvent(IEventType::PanelOpen, std::string("UIMain")));
    EXPECT_FALSE(hub.HasListeners());
}

TEST(EventHub, ListenersRunInOrderAndATwiceAddedOneRunsTwice)
{
    Hub hub;
    std::vector<std::string> calls;
    // The payload must hold exactly a std::string, since any_cast throws std::bad_any_cast for
    // another type; senders therefore wrap their literals.
    auto a = [&](IEventType kind, const std::any& payload) {
        calls.push_back("a" + std::to_string(static_cast<int>(kind)) + std::any_cast<std::string>(payload));
    };
    hub.AddChangeFunc(a);
    hub.AddChangeFunc([&](IEventType, const std::any&) { calls.push_back("b"); });
    hub.AddChangeFunc(a);
    hub.SendEvent(IEventType::CarDelSucc, std::string("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a6x", "b", "a6x"}));
}

TEST(EventHub, RemovalDuringDeliveryTakesEffectFromTheNextEvent)
{
    Hub hub;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and so sees the token
    // assigned further down.
    Hub::Token second{};
    hub.AddChangeFunc([&](IEventType, const std::any&) {
        calls.push_back("first");
        // Runs again on the second event, when the token is already gone; removing it twice has to
        // be harmless.
        hub.RemoveChangeFunc(second);
        hub.AddChangeFunc([&](IEventType, const std::any&) { calls.push_back("late"); });
    });
    second = hub.AddChangeFunc([&](IEventType, const std::any&) { calls.push_back("second"); });
    hub.AddChangeFunc([&](IEventType, const std::any&) { calls.push_back("third"); });
    hub.SendEvent(IEventType::MoneyChanged);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    calls.clear();
    hub.SendEvent(IEventType::MoneyChanged);
    // The first listener adds another "late" during this event as well, but only the one added
    // during the previous event is heard.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

struct Screen {
    std::vector<int> got;
    void OnEvent(IEventType kind, const std::any&) { got.push_back(static_cast<int>(kind)); }
    void Other(IEventType, const std::any&) { got.push_back(-1); }
};

TEST(EventHub, RemovalByOwnerAndMethodTakesTheLastAddedOccurrence)
{
    Hub hub;
    Screen s1, s2;
    std::vector<std::string> order;
    hub.AddChangeFunc(&s1, &Screen::OnEvent);
    hub.AddChangeFunc(&s2, &Screen::OnEvent);
    hub.AddChangeFunc(&s1, &Screen::Other);
    hub.AddChangeFunc(&s1, &Screen::OnEvent);
    hub.RemoveChangeFunc(&s1, &Screen::OnEvent);  // the fourth
    hub.RemoveChangeFunc(&s2, &Screen::Other);    // never added: nothing
    EXPECT_EQ(hub.ListenerCount(), 3u);
    hub.SendEvent(IEventType::GuideEnd);
    // The order shows which entry went: had the first OnEvent been removed instead of the last, s1
    // would hold -1 before 27.
    EXPECT_EQ(s1.got, (std::vector<int>{27, -1}));
    EXPECT_EQ(s2.got, (std::vector<int>{27}));
    hub.RemoveChangeFunc(&s1, &Screen::OnEvent);
    hub.RemoveChangeFunc(&s1, &Screen::Other);
    hub.RemoveChangeFunc(&s2, &Screen::OnEvent);
    EXPECT_FALSE(hub.HasListeners());
}

TEST(EventHub, AThrowingListenerStopsTheDeliveryAndReachesTheSender)
{
    Hub hub;
    int after = 0;
    hub.AddChangeFunc([](IEventType, const std::any&) { throw std::runtime_error("boom"); });
    hub.AddChangeFunc([&](IEventType, const std::any&) { ++after; });
    EXPECT_THROW(hub.SendEvent(IEventType::Brake), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(EventHub, KindTables)
{
    EXPECT_EQ(static_cast<int>(IEventType::New_ChangCarPower), 40);
    EXPECT_EQ(static_cast<int>(IEventType::EditCarPackingState), 24);
    EXPECT_EQ(static_cast<int>(GuideType::ClosedUIGuide), 7);
    EXPECT_EQ(static_cast<int>(GuideType::EndGuide), 6);
    EXPECT_EQ(static_cast<int>(GuideManager::GuideType::Dang), 103);
    // The number in a loading kind's name is not its value: Atlas_4 is 3 and GetGameDat_6 is 5.
    EXPECT_EQ(LoadingManager::Atlas_4, 3);
    EXPECT_EQ(LoadingManager::GetGameDat_6, 5);
    EXPECT_EQ(LoadingManager::Count, 5);
    EXPECT_EQ(LoadingManager::Recontent, 6);
    EXPECT_FALSE(GuideManager::GetInstance().IsGuidIng);
    // One global hub: what is sent through one look-up reaches a handler added through another.
    int heard = 0;
    auto token = EventManager::GetInstance().AddChangeFunc([&](IEventType kind, const std::any&) {
        heard += kind == IEventType::New_ChangCarPower;
    });
    EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::string());
    // The handler refers to a local variable and the hub outlives this test, so leaving it
    // registered would let later events write to a dead object.
    EventManager::GetInstance().RemoveChangeFunc(token);
    EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::string());
    EXPECT_EQ(heard, 1);
}

TEST(EventHub, LoadingHubCarriesIntegerKinds)
{
    auto& hub = LoadingManager::GetInstance();
    std::vector<int> ends;
    auto token = hub.AddChangeFunc([&](int kind, const std::any& payload) {
        // Recontent is sent without a payload, and any_cast on an empty any would throw through
        // SendEvent into the test, so presence is checked first.
        if (payload.has_value() && std::any_cast<std::string>(payload) == "End") {
            ends.push_back(kind);
        }
    });
    hub.SendEvent(LoadingManager::UI_1, std::string("End"));
    hub.SendEvent(LoadingManager::Recontent);
    hub.RemoveChangeFunc(token);
    hub.SendEvent(LoadingManager::Json_5, std::string("End"));
    EXPECT_EQ(ends, (std::vector<int>{1}));
}

}  // namespace
