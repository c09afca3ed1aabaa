// The events of generated classes, the entity factory and server-event dispatch.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hex.h"
#include "data/entities/EntityFactory.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDGlobal.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDUserInfo.h"
#include "data/entities/OperationTable.h"
#include "net/OrvanCodecUtils.h"
#include "net/ChangeEvent.h"

namespace {

TEST(Events, HandlersRunInOrderOverASnapshot)
{
    Orvan::ChangeEvent<int> event;
    std::vector<std::string> log;
    // Declared ahead of the first handler, which captures it by reference. The token is filled in
    // below, before the first raise.
    Orvan::EventToken second = 0;
    const auto first = event.Add([&](int v) {
        log.push_back("first " + std::to_string(v));
        event.Remove(second);  // takes effect from the next raise
    });
    second = event.Add([&](int v) { log.push_back("second " + std::to_string(v)); });
    event.Add([&](int v) { log.push_back("third " + std::to_string(v)); });
    // The first handler unsubscribes the second during this raise, yet the second still runs
    // because the list was fixed when the raise began. In the next raise it is gone, and removing
    // its token again does no harm.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "third 1", "first 2", "third 2"}));
    // A token works once: the first removal reports true, a repeat false. The third handler is
    // still subscribed, so the event has handlers left.
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    EXPECT_TRUE(event.HasHandlers());
}

TEST(Events, TheSameHandlerTwiceIsTwoSubscriptions)
{
    Orvan::ChangeEvent<> event;
    int calls = 0;
    const auto handler = [&] { ++calls; };
    event.Add(handler);
    // Each Add gives its own token, and removal goes by token rather than by comparing handlers.
    // Dropping the later one leaves the earlier, so one raise makes one call.
    const auto latest = event.Add(handler);
    event.Remove(latest);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Events, ACopyStartsWithoutListeners)
{
    GDUserInfo info;
    int calls = 0;
    info.OnNameChanged.Add([&](GDUserInfo&, const std::string&) { ++calls; });
    GDUserInfo copy = info;
    EXPECT_FALSE(copy.OnNameChanged.HasHandlers());
    // Field 1 with a one-byte length: 0C 00 is the header, 01 the length and 61 the letter a,
    // which decodes into Name.
    const auto body = Hex("0C 00 01 61");
    // Decoding into the copy must not reach the listener on the original, so the counter stays at
    // 0 until the original itself is decoded.
    copy.Unmarshal(body, 0, 4);
    EXPECT_EQ(calls, 0);
    info.Unmarshal(body, 0, 4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(info.Name, "a");
}

TEST(Events, AssigningAFieldRaisesNothing)
{
    GDCar car;
    int calls = 0;
    car.OnLevelChanged.Add([&](GDCar&, int32_t) { ++calls; });
    // Fields are plain members, so an assignment has no hook to raise an event from. The change
    // events are raised while decoding.
    car.Level = 3;
    EXPECT_EQ(calls, 0);
}

TEST(EntityFactory, MakesTheSeventeenEntitiesByExactName)
{
    const EntityFactory factory;
    const char* names[] = {"GDAchievement", "GDStageRank", "GDDynamicConfig", "GDGlobalRank", "GDChallengeRecord",
                           "GDPlayerKicker", "GDPlayerWatcher", "GDEditorMapList", "GDPlayer", "GDRank", "GDEditorMap",
                           "GDAdControl", "GDCar", "GDMapEditorUser", "GDChallenge", "GDUserInfo", "GDGlobal"};
    for (const char* name : names) {
        const auto entity = factory.Create(name);
        ASSERT_TRUE(entity) << name;
        // The cast is to a reference, so an entity that is no IMessage throws std::bad_cast here
        // instead of giving a null pointer to call through.
        EXPECT_STREQ(dynamic_cast<Orvan::IMessage&>(*entity).TypeName(), name);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<GDPlayer>(factory.Create("GDPlayer")));
    // The IGlobalEntity interface tells the two kinds apart at run time: GDGlobal has it and
    // GDPlayer does not.
    EXPECT_TRUE(std::dynamic_pointer_cast<Orvan::IGlobalEntity>(factory.Create("GDGlobal")));
    EXPECT_FALSE(std::dynamic_pointer_cast<Orvan::IGlobalEntity>(factory.Create("GDPlayer")));
    // Lookup neither trims nor ignores case, and a type name outside the list above gives a null
    // pointer rather than an exception.
    for (const char* name : {"", "gdplayer", "GDPlayer ", "GDAward", "GDVecter3", "ReqLogin"}) {
        EXPECT_FALSE(factory.Create(name)) << name;
    }
}

TEST(DispatchNotify, DecodesOnlyWhenSomeoneListens)
{
    GDPlayer player;
    // The length byte FD is -3 as a signed byte, so decoding this body throws. A call that does
    // not throw therefore shows that the payload was never decoded.
    const auto malformed = Hex("0C 00 FD");
    EXPECT_NO_THROW(player.DispatchNotify("FinishTask", malformed));  // nobody listens: not decoded
    EXPECT_NO_THROW(player.DispatchNotify("RefreshMap", malformed));

    std::vector<int32_t> tasks;
    player.OnFinishTaskNotify.Add([&](const std::shared_ptr<NotifyFinishTask>& message) {
        for (const auto& [key, id] : *message->TemplateIDs) tasks.push_back(id);
    });
    // Field 1 holds a map block of 9 bytes: 00 00 01 is the count of one entry, 08 00 00 the key 0
    // and 08 00 65 the value 101.
    player.DispatchNotify("FinishTask", Hex("0C 00 09 00 00 01 08 00 00 08 00 65"));
    EXPECT_EQ(tasks, std::vector<int32_t>{101});
    EXPECT_THROW(player.DispatchNotify("FinishTask", malformed), Orvan::CodecException);
    // Names match exactly; other events, and "$update$", are not server events here.
    EXPECT_NO_THROW(player.DispatchNotify("finishTask", malformed));
    // FinishTask has a listener by now, so these calls stay quiet because the names do not match,
    // not for want of a subscriber.
    EXPECT_NO_THROW(player.DispatchNotify("$update$", malformed));
    EXPECT_NO_THROW(player.DispatchNotify("", malformed));

    GDChallenge challenge;
    int timeouts = 0;
    challenge.OnTimeoutNotify.Add([&](const std::shared_ptr<NotifyChallangeTimeout>&) { ++timeouts; });
    challenge.DispatchNotify("Timeout", {});  // an empty payload is decoded too
    EXPECT_EQ(timeouts, 1);

    GDGlobal global;
    EXPECT_NO_THROW(global.DispatchNotify("Timeout", malformed));
}

TEST(OperationTable, RoutesFollowTheStubNames)
{
    int requests = 0;
    int reports = 0;
    for (const auto& op : OperationTable::All()) {
        const std::string prefix = op.IsReport ? "Report" : "Request";
        // The stub name is the route without its leading dot, behind a prefix for the kind:
        // .StartRace gives RequestStartRace or ReportStartRace.
        EXPECT_EQ(op.Stub, prefix + std::string(op.Route.substr(1))) << op.Stub;
        EXPECT_EQ(op.Route[0], '.');
        EXPECT_EQ(op.NewRequest()->TypeName(), op.RequestType);
        if (op.IsReport) {
            ++reports;
            // A report has no response to build, so code that uses the table must check IsReport,
            // or this pointer, before calling it.
            EXPECT_EQ(op.NewResponse, nullptr);
        } else {
            ++requests;
            EXPECT_EQ(op.NewResponse()->TypeName(), op.ResponseType);
        }
        // Comparing addresses shows that entity, route and kind together pick one entry. With a
        // duplicate in the table, one of the two would fail here.
        EXPECT_EQ(OperationTable::Find(op.Entity, op.Route, op.IsReport), &op);
    }
    // These totals pin the table's size, so adding or dropping an operation means changing them
    // too.
    EXPECT_EQ(requests, 53);
    EXPECT_EQ(reports, 6);

    // Message types cannot be worked out from the route: .StartWatchChallenge uses
    // ReqWatchChallenge and .StartChallenge uses ReqBeginChallenge, so they must be read from the
    // entry.
    const auto* watch = OperationTable::Find("GDPlayer", ".StartWatchChallenge", false);
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->RequestType, "ReqWatchChallenge");
    EXPECT_EQ(watch->ResponseType, "RespWatchChallenge");
    const auto* start = OperationTable::Find("GDChallenge", ".StartChallenge", false);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->RequestType, "ReqBeginChallenge");
    // One route serves a request and a report of the same entity.
    EXPECT_EQ(OperationTable::Find("GDPlayer", ".StartRace", true)->RequestType, "ReportStartRace");
    EXPECT_EQ(OperationTable::Find("GDPlayer", ".StartRace", false)->RequestType, "ReqStartRace");
    EXPECT_EQ(OperationTable::Find("GDPlayer", ".Nothing", false), nullptr);
}

}  // namespace
