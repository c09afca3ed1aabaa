// Every byte example of the protocol, encoded from a filled message and decoded back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hex.h"
#include "ProtocolValues.h"
#include "data/entities/GDAward.h"
#include "data/entities/GDEditorMapItem.h"
#include "data/entities/GDVecter3.h"
#include "net/OrvanCodecUtils.h"
#include "net/messages/NotifyBadge.h"
#include "net/messages/NotifyFinishTask.h"
#include "net/messages/ReportChallengeMove.h"
#include "net/messages/ReportTraceLog.h"
#include "net/messages/ReportTraceUserSet.h"
#include "net/messages/ReqAtlasBuy.h"
#include "net/messages/ReqBeginChallenge.h"
#include "net/messages/ReqBindAccount.h"
#include "net/messages/ReqBuildBuilding.h"
#include "net/messages/ReqBuyRandomCar.h"
#include "net/messages/ReqEndChallenge.h"
#include "net/messages/ReqEndRaceAtlas.h"
#include "net/messages/ReqGMAddMoney.h"
#include "net/messages/ReqGetAchievementAward.h"
#include "net/messages/ReqGetTaskAward.h"
#include "net/messages/ReqLoadEditorMap.h"
#include "net/messages/ReqLogin.h"
#include "net/messages/ReqMarkMapValidated.h"
#include "net/messages/ReqNextRound.h"
#include "net/messages/ReqParking.h"
#include "net/messages/ReqPassRegion.h"
#include "net/messages/ReqPlatformLogin.h"
#include "net/messages/ReqRemoveEditorMap.h"
#include "net/messages/ReqRerollChallengeAward.h"
#include "net/messages/ReqSaveEditorMapItems.h"
#include "net/messages/ReqSaveParkingMap.h"
#include "net/messages/ReqSearchChallengeTarget.h"
#include "net/messages/ReqSellCar.h"
#include "net/messages/ReqShopBuy.h"
#include "net/messages/ReqStartRace.h"
#include "net/messages/ReqStopWatchChallenge.h"
#include "net/messages/ReqUpdateClientSave.h"
#include "net/messages/ReqUpgradeBuilding.h"
#include "net/messages/ReqUpgradeCar.h"
#include "net/messages/ReqUpgradeCarShop.h"
#include "net/messages/RespAtlasBuyTrial.h"
#include "net/messages/RespAtlasRecoverAP.h"
#include "net/messages/RespAtlasSelectCar.h"
#include "net/messages/RespBindAccount.h"
#include "net/messages/RespCrash.h"
#include "net/messages/RespCreateNewMap.h"
#include "net/messages/RespEndChallenge.h"
#include "net/messages/RespGetMapHint.h"
#include "net/messages/RespLoadEditorMap.h"
#include "net/messages/RespNextRound.h"
#include "net/messages/RespParking.h"
#include "net/messages/RespPassRegion.h"
#include "net/messages/RespRemoveEditorMap.h"
#include "net/messages/RespRerollChallengeAward.h"
#include "net/messages/RespSaveEditorMapItems.h"
#include "net/messages/RespSaveEditorMapName.h"
#include "net/messages/RespStartRace.h"
#include "net/messages/NotifyCarSold.h"
#include "net/messages/ReqEndRaceAtlas.h"

namespace {

using Bytes = std::vector<uint8_t>;

// T is spelled out at each call, so nothing is left to deduce and a generic lambda converts to the
// std::function parameter. Fields the lambda leaves alone are encoded with T's defaults.
template <typename T>
std::unique_ptr<Orvan::IMessage> With(std::function<void(T&)> fill)
{
    auto m = std::make_unique<T>();
    fill(*m);
    return m;
}

struct EncodeCase {
    const char* what;
    // A factory, because a braced vector copies its elements out of an initializer list and a
    // unique_ptr member would make the row uncopyable.
    std::function<std::unique_ptr<Orvan::IMessage>()> build;
    Bytes expected;
};

// Encodes in both ways and demands one result: Size() equals the length Marshal() gave, and
// MarshalTo() into a buffer of exactly that length returns 0 and writes the same bytes. The checks
// are EXPECT because ASSERT can't be used in a function that returns a value.
Bytes Encode(const Orvan::IMessage& message)
{
    Bytes bytes = message.Marshal();
    EXPECT_EQ(message.Size(), static_cast<int32_t>(bytes.size())) << message.TypeName();
    // The 0xEE filler exposes a byte that MarshalTo leaves unwritten; a zeroed buffer would hide
    // it wherever the right byte is 00.
    Bytes again(bytes.size(), 0xEE);
    EXPECT_EQ(message.MarshalTo(again.data(), static_cast<int32_t>(again.size())), 0) << message.TypeName();
    EXPECT_EQ(again, bytes) << message.TypeName();
    return bytes;
}

// Thirty-two characters, hence the length byte 20 in the device login row. That body is 8 + 35 + 3
// + 8 = 54 bytes, the 3 being the unset third field.
const std::string device = "0123456789abcdef0123456789abcdef";

// How to read the rows: a field opens with a byte of field number * 8 + width code, then a 00
// byte. Codes 0 to 3 mean a value of 1, 2, 4 or 8 bytes, low byte first; codes 4 and 5 mean text
// or a block after a length of one or two bytes. So 0C is field 1 with code 4, and 25 is field 4
// with code 5. Integers take the narrowest signed width: 200 exceeds 127 and becomes C8 00 under
// tag 09.
std::vector<EncodeCase> EncodeCases()
{
    // Unset values differ by kind. Integers, enums and bools are written as 0, text and missing
    // records as length 0, while a null map leaves no bytes. A map block starts with a field-0 tag
    // and the entry count, three bytes in all; key and value follow, both tagged as field 1, so
    // {5: 1} takes 3 + 3 + 3 = 9 bytes. No map here has more than one entry, so entry order plays
    // no part in these bytes.
    return {
        {"int32 1 then enum 0", [] { return With<ReqAtlasBuy>([](auto& m) { m.CarShopId = 1; m.BonusType = EMAdBonusType::None; }); },
         Hex("08 00 01 10 00 00")},
        {"car shop 200 needs two value bytes", [] { return With<ReqAtlasBuy>([](auto& m) { m.CarShopId = 200; }); },
         Hex("09 00 C8 00 10 00 00")},
        {"string ab", [] { return With<ReqLoadEditorMap>([](auto& m) { m.Code = "ab"; }); }, Hex("0C 00 02 61 62")},
        {"stage code 123456", [] { return With<ReqLoadEditorMap>([](auto& m) { m.Code = "123456"; }); },
         Hex("0C 00 06 31 32 33 34 35 36")},
        {"empty stage code", [] { return With<ReqLoadEditorMap>([](auto&) {}); }, Hex("0C 00 00")},
        {"map {5: 1}", [] { return With<NotifyBadge>([](auto& m) { m.Badges = MapOf<int32_t, int32_t>({{5, 1}}); }); },
         Hex("0C 00 09 00 00 01 08 00 05 08 00 01")},
        {"empty map is a block with count 0", [] { return With<NotifyBadge>([](auto& m) { m.Badges = MapOf<int32_t, int32_t>({}); }); },
         Hex("0C 00 03 00 00 00")},
        {"null map is left out", [] { return With<NotifyBadge>([](auto&) {}); }, Hex("")},
        {"login t c 1.0", [] { return With<ReqLogin>([](auto& m) { m.Token = "t"; m.Channel = "c"; m.Version = "1.0"; }); },
         Hex("0C 00 01 74 14 00 01 63 1C 00 03 31 2E 30")},
        {"device login is 54 bytes",
         [] { return With<ReqPlatformLogin>([](auto& m) { m.Platform = "LOCAL"; m.PlatformToken = device; m.Version = "1.0.0"; }); },
         Cat({Hex("0C 00 05"), Text("LOCAL"), Hex("14 00 20"), Text(device), Hex("1C 00 00 24 00 05"), Text("1.0.0")})},
        {"client save guide = 1|2",
         [] { return With<ReqUpdateClientSave>([](auto& m) { m.Items = MapOf<std::string, std::string>({{"guide", "1|2"}}); }); },
         Hex("0C 00 11 00 00 01 0C 00 05 67 75 69 64 65 0C 00 03 31 7C 32")},
        {"client save block of 128 bytes takes a two-byte length",
         [] { return With<ReqUpdateClientSave>([](auto& m) { m.Items = MapOf<std::string, std::string>({{"guide", std::string(114, '1')}}); }); },
         Cat({Hex("0D 00 80 00 00 00 01 0C 00 05"), Text("guide"), Hex("0C 00 72"), Text(std::string(114, '1'))})},
        {"client save block of 127 bytes keeps one",
         [] { return With<ReqUpdateClientSave>([](auto& m) { m.Items = MapOf<std::string, std::string>({{"guide", std::string(113, '1')}}); }); },
         Cat({Hex("0C 00 7F 00 00 01 0C 00 05"), Text("guide"), Hex("0C 00 71"), Text(std::string(113, '1'))})},
        {"GM 500 gold", [] { return With<ReqGMAddMoney>([](auto& m) { m.MoneyId = 10001; m.Count = 500; }); },
         Hex("09 00 11 27 11 00 F4 01")},
        {"GM count 2^31 takes eight bytes", [] { return With<ReqGMAddMoney>([](auto& m) { m.MoneyId = 10001; m.Count = 2147483648LL; }); },
         Hex("09 00 11 27 13 00 00 00 00 80 00 00 00 00")},
        {"trace GameLaunchBegin with version",
         [] {
             // The StringProps block is 15 hex, 21 bytes: 3 for the count, 3 + 7 for the key and 3
             // + 5 for the value.
             return With<ReportTraceLog>([](auto& m) {
                 m.EventName = "GameLaunchBegin";
                 // Empty and not null, so this map and the next each write six bytes; a null map
                 // would vanish from the body.
                 m.IntProps = MapOf<std::string, int32_t>({});
                 m.FloatProps = MapOf<std::string, float>({});
                 m.StringProps = MapOf<std::string, std::string>({{"version", "1.0.0"}});
             });
         },
         Cat({Hex("0C 00 0F"), Text("GameLaunchBegin"), Hex("14 00 03 00 00 00 1C 00 03 00 00 00 24 00 15 00 00 01 0C 00 07"),
              Text("version"), Hex("0C 00 05 31 2E 30 2E 30")})},
        {"trace Shift with mapId 3",
         [] {
             return With<ReportTraceLog>([](auto& m) {
                 m.EventName = "Shift";
                 // FloatProps and StringProps stay null, so the body ends after this block of 3 +
                 // (3 + 5) + 3 = 14 bytes, 0E hex.
                 m.IntProps = MapOf<std::string, int32_t>({{"mapId", 3}});
             });
         },
         Cat({Hex("0C 00 05"), Text("Shift"), Hex("14 00 0E 00 00 01 0C 00 05 6D 61 70 49 64 08 00 03")})},
        // The byte list of this example is right: 32 bytes, not 50.
        {"user set Channel",
         [] {
             // This class numbers its maps from field 1, so IntProps has tag 0C where
             // ReportTraceLog gives it 14. The total is 6 + 6 + 20 = 32 bytes.
             return With<ReportTraceUserSet>([](auto& m) {
                 m.IntProps = MapOf<std::string, int32_t>({});
                 m.FloatProps = MapOf<std::string, float>({});
                 m.StringProps = MapOf<std::string, std::string>({{"Channel", "x"}});
             });
         },
         Cat({Hex("0C 00 03 00 00 00 14 00 03 00 00 00 1C 00 11 00 00 01 0C 00 07"), Text("Channel"), Hex("0C 00 01 78")})},
        {"string props of 125 entry bytes",
         [] {
             // The length covers the count as well: 3 + (3 + 1) + (3 + 118) = 128, one more than a
             // single length byte carries, so the tag turns from 24 to 25 and the length is 80 00.
             // The empty EventName still leads as 0C 00 00.
             return With<ReportTraceLog>([](auto& m) { m.StringProps = MapOf<std::string, std::string>({{"k", std::string(118, 'v')}}); });
         },
         Cat({Hex("0C 00 00 25 00 80 00 00 00 01 0C 00 01 6B 0C 00 76"), Text(std::string(118, 'v'))})},
        {"string props of 124 entry bytes",
         [] {
             // One character less makes 127 bytes, 7F, the longest block that keeps a one-byte
             // length.
             return With<ReportTraceLog>([](auto& m) { m.StringProps = MapOf<std::string, std::string>({{"k", std::string(117, 'v')}}); });
         },
         Cat({Hex("0C 00 00 24 00 7F 00 00 01 0C 00 01 6B 0C 00 75"), Text(std::string(117, 'v'))})},
        {"start race 1 with car 1001", [] { return With<ReqStartRace>([](auto& m) { m.MapId = 1; m.CarId = 1001; }); },
         Hex("08 00 01 11 00 E9 03")},
        {"perfect stop", [] { return With<ReqParking>([](auto& m) { m.Ratio = 1.0f; }); }, Hex("0A 00 00 00 80 3F")},
        {"ordinary stop", [] { return With<ReqParking>([](auto& m) { m.Ratio = 0.8f; }); }, Hex("0A 00 CD CC 4C 3F")},
        // The byte list of this example is right: 28 bytes, not 29.
        {"end race on stage 3",
         [] {
             return With<ReqEndRaceAtlas>([](auto& m) {
                 m.MapId = 3;
                 m.Distance = 12.5f;
                 m.Result = EMRaceResult::Collided;
                 m.CarId = 1001;
                 // Floats aren't narrowed as integers are: 0 still takes four value bytes.
                 m.Speed = 0.0f;
                 // 65000 is above 32767, the signed two-byte limit, so it takes four bytes; E8 FD
                 // alone would be -536 as a signed number.
                 m.Time = 65000;
             });
         },
         Hex("08 00 03 12 00 00 00 48 41 18 00 01 21 00 E9 03 2A 00 00 00 00 00 32 00 E8 FD 00 00")},
        {"enter region R1 of stage 5",
         [] { return With<ReqPassRegion>([](auto& m) { m.Action = EMRegionAction::Enter; m.MapTemplateId = 5; m.RegionName = "R1"; }); },
         Hex("08 00 01 10 00 05 1C 00 02 52 31")},
        {"unset region action is 0", [] { return With<ReqPassRegion>([](auto&) {}); }, Hex("08 00 00 10 00 00 1C 00 00")},
        {"bind Google with empty code", [] { return With<ReqBindAccount>([](auto& m) { m.Platform = EMPlatform::Google; }); },
         Hex("08 00 03 14 00 00")},
        {"random car with both poses",
         [] {
             // Each pose is a block of 12 hex, 18 bytes: three floats of 6 bytes. Numbering
             // restarts inside the record, so 0A, 12 and 1A are X, Y and Z.
             return With<ReqBuyRandomCar>([](auto& m) {
                 m.Position = Vec(1, 0, 2.5f);
                 m.Rotation = Vec(0, 90, 0);
             });
         },
         Hex("0C 00 12 0A 00 00 00 80 3F 12 00 00 00 00 00 1A 00 00 00 20 40 "
             "14 00 12 0A 00 00 00 00 00 12 00 00 00 B4 42 1A 00 00 00 00 00")},
        {"random car without poses", [] { return With<ReqBuyRandomCar>([](auto&) {}); }, Hex("0C 00 00 14 00 00")},
        {"achievement 5 after an advert",
         [] { return With<ReqGetAchievementAward>([](auto& m) { m.AchievementId = 5; m.BonusType = EMAdBonusType::AdVideo; }); },
         Hex("08 00 05 10 00 01")},
        {"shop item 1001", [] { return With<ReqShopBuy>([](auto& m) { m.ItemId = 1001; }); }, Hex("09 00 E9 03")},
        {"task award with empty id", [] { return With<ReqGetTaskAward>([](auto&) {}); }, Hex("0C 00 00 10 00 00")},
        {"null editor items are left out", [] { return With<ReqSaveEditorMapItems>([](auto&) {}); }, Hex("")},
        {"empty editor items",
         [] { return With<ReqSaveEditorMapItems>([](auto& m) { m.Items = MapOf<std::string, std::shared_ptr<GDEditorMapItem>>({}); }); },
         Hex("0C 00 03 00 00 00")},
        {"build building 1 in slot 2", [] { return With<ReqBuildBuilding>([](auto& m) { m.TemplateId = 1; m.Slot = 2; }); },
         Hex("08 00 01 10 00 02")},
        {"upgrade building b7", [] { return With<ReqUpgradeBuilding>([](auto& m) { m.BuildingId = "b7"; }); }, Hex("0C 00 02 62 37")},
        {"upgrade building without id", [] { return With<ReqUpgradeBuilding>([](auto&) {}); }, Hex("0C 00 00")},
        {"empty pose map in field 1",
         [] {
             // CarRotations stays null, so the body goes from field 1 straight to field 3, where
             // the unset SyncBuyCar is still written as 0.
             return With<ReqSaveParkingMap>([](auto& m) { m.CarPositions = MapOf<std::string, std::shared_ptr<GDVecter3>>({}); });
         },
         Hex("0C 00 03 00 00 00 18 00 00")},
        {"save parking map c1 is 67 bytes",
         [] {
             // Each map block holds 3 + (3 + 2) + (3 + 18) = 29 bytes, 1D hex. With tag and length
             // that is 32 per map, and the bool adds 3, giving 67.
             return With<ReqSaveParkingMap>([](auto& m) {
                 m.CarPositions = MapOf<std::string, std::shared_ptr<GDVecter3>>({{"c1", Vec(1, 0, 2.5f)}});
                 m.CarRotations = MapOf<std::string, std::shared_ptr<GDVecter3>>({{"c1", Vec(0, 90, 0)}});
                 m.SyncBuyCar = true;
             });
         },
         Hex("0C 00 1D 00 00 01 0C 00 02 63 31 0C 00 12 0A 00 00 00 80 3F 12 00 00 00 00 00 1A 00 00 00 20 40 "
             "14 00 1D 00 00 01 0C 00 02 63 31 0C 00 12 0A 00 00 00 00 00 12 00 00 00 B4 42 1A 00 00 00 00 00 "
             "18 00 01")},
        {"end challenge Win", [] { return With<ReqEndChallenge>([](auto& m) { m.Result = EMChallengeResult::Win; }); }, Hex("08 00 01")},
        {"end challenge Cancel", [] { return With<ReqEndChallenge>([](auto& m) { m.Result = EMChallengeResult::Cancel; }); },
         Hex("08 00 02")},
        {"reroll after an advert",
         [] { return With<ReqRerollChallengeAward>([](auto& m) { m.BonusType = EMAdBonusType::AdVideo; }); }, Hex("08 00 01")},
        {"begin challenge with c1", [] { return With<ReqBeginChallenge>([](auto& m) { m.CarId = "c1"; }); }, Hex("0C 00 02 63 31")},
        {"challenge move without poses",
         [] {
             // The fields left alone still appear, 2 and 3 with length 0 and 4 as a zero integer,
             // so the body is five fields of three bytes.
             return With<ReportChallengeMove>([](auto& m) {
                 m.Time = 100;
                 m.EventType = EMChallengeEventType::Park;
             });
         },
         Hex("08 00 64 14 00 00 1C 00 00 20 00 00 28 00 01")},
        {"next round", [] { return With<ReqNextRound>([](auto&) {}); }, Hex("")},
        {"upgrade car shop", [] { return With<ReqUpgradeCarShop>([](auto&) {}); }, Hex("")},
        {"upgrade car", [] { return With<ReqUpgradeCar>([](auto&) {}); }, Hex("")},
        {"sell car", [] { return With<ReqSellCar>([](auto&) {}); }, Hex("")},
        {"remove editor map", [] { return With<ReqRemoveEditorMap>([](auto&) {}); }, Hex("")},
        {"mark map validated", [] { return With<ReqMarkMapValidated>([](auto&) {}); }, Hex("")},
        {"search challenge target", [] { return With<ReqSearchChallengeTarget>([](auto&) {}); }, Hex("")},
        {"stop watching", [] { return With<ReqStopWatchChallenge>([](auto&) {}); }, Hex("")},
    };
}

TEST(MessageBytes, EncodesEveryExample)
{
    for (const auto& c : EncodeCases()) {
        const auto message = c.build();
        // Comparing hex text makes a failure print both byte lists in the table's own form, and
        // EXPECT lets the remaining rows run.
        EXPECT_EQ(ToHex(Encode(*message)), ToHex(c.expected)) << c.what;
    }
}

// Unmarshals the whole body into a default T, so a field the body lacks shows its default. The
// returned pointer lives until the end of the full expression, which lets a test read a member
// straight off the call.
template <typename T>
std::shared_ptr<T> Decode(const Bytes& body)
{
    auto message = std::make_shared<T>();
    message->Unmarshal(body, 0, static_cast<int32_t>(body.size()));
    return message;
}

TEST(MessageBytes, DecodesTheExamples)
{
    EXPECT_TRUE(Decode<RespBindAccount>(Hex("08 00 01"))->NeedVerify);
    EXPECT_FALSE(Decode<RespBindAccount>(Hex(""))->NeedVerify);
    EXPECT_EQ(Decode<RespGetMapHint>(Hex("0C 00 00"))->Data, "");
    EXPECT_EQ(Decode<RespCreateNewMap>(Hex("14 00 00"))->MapAddress, "");

    // One entry, key 0 and value 65 hex = 101. The ASSERT lines guard the dereferences: after a
    // failed EXPECT the test would go on and read through a null pointer.
    const auto tasks = Decode<NotifyFinishTask>(Hex("0C 00 09 00 00 01 08 00 00 08 00 65"));
    ASSERT_TRUE(tasks->TemplateIDs);
    ASSERT_EQ(tasks->TemplateIDs->size(), 1u);
    EXPECT_EQ(*tasks->TemplateIDs->Find(0), 101);
    // A block with count 0 gives a map that exists and is empty, while a body without the field
    // leaves the pointer null, as the RespLoadEditorMap checks below show. Code that reads a map
    // has to allow for both.
    const auto none = Decode<NotifyFinishTask>(Hex("0C 00 03 00 00 00"));
    ASSERT_TRUE(none->TemplateIDs);
    EXPECT_TRUE(none->TemplateIDs->empty());

    const auto emptyItems = Decode<RespLoadEditorMap>(Hex("0C 00 01 61 24 00 03 00 00 00"));
    ASSERT_TRUE(emptyItems->Items);
    EXPECT_TRUE(emptyItems->Items->empty());
    EXPECT_FALSE(Decode<RespLoadEditorMap>(Hex("0C 00 01 61"))->Items);

    // Any int32 stays in an enumeration field, member or not, in any integer width.
    EXPECT_EQ(static_cast<int32_t>(Decode<ReqEndRaceAtlas>(Hex("18 00 07"))->Result), 7);
    // Tag 19 is the same field 3 with code 1: the reader takes the width from the tag, though a
    // writer would pick one byte for 7.
    EXPECT_EQ(static_cast<int32_t>(Decode<ReqEndRaceAtlas>(Hex("19 00 07 00"))->Result), 7);

    // Records differ from maps: a block of length 0 decodes to a null pointer, so a null pose
    // survives encoding and decoding.
    const auto random = Decode<ReqBuyRandomCar>(Hex("0C 00 00 14 00 00"));
    EXPECT_FALSE(random->Position);
    EXPECT_FALSE(random->Rotation);
}

TEST(MessageBytes, ChallengeEndAndRerollNumberTheirFieldsApart)
{
    // Tags 10, 18 and 20 are fields 2, 3 and 4, with 64 hex = 100 and 32 hex = 50.
    const auto end = Decode<RespEndChallenge>(Hex("10 00 01 18 00 64 20 00 32"));
    EXPECT_EQ(end->Index, 1);
    EXPECT_EQ(end->MaxAwardGold, 100);
    EXPECT_EQ(end->BaseAward, 50);
    EXPECT_FALSE(end->Award);
    EXPECT_FALSE(end->BuffAwards);
    // Index 1 counts as a win; the loop below shows that 0, 2 and a missing index don't.
    EXPECT_TRUE(end->clientIsWin());
    for (const char* body : {"10 00 00", "10 00 02", ""}) {
        EXPECT_FALSE(Decode<RespEndChallenge>(Hex(body))->clientIsWin()) << body;
    }

    EXPECT_EQ(Decode<RespRerollChallengeAward>(Hex("18 00 32"))->BaseAward, 50);
    // Field 3 is BaseAward in the reroll answer but MaxAwardGold here, so the same bytes land in
    // another member without an error. The body carries field numbers and no type name, so the
    // caller must pick the right class.
    const auto asEnd = Decode<RespEndChallenge>(Hex("18 00 32"));
    EXPECT_EQ(asEnd->MaxAwardGold, 50);
    EXPECT_EQ(asEnd->BaseAward, 0);
}

TEST(MessageBytes, MessagesWithoutFieldsSkipWhateverTheyMeet)
{
    // Four fields: a one-byte value, two bytes of text, an eight-byte value and, as field 13 (6C),
    // a block of three bytes. The width code and length byte are enough to step over each.
    const Bytes body = Hex("08 00 01 0C 00 02 61 62 13 00 01 02 03 04 05 06 07 08 6C 00 03 00 00 00");
    const std::vector<std::function<std::unique_ptr<Orvan::IMessage>()>> empties = {
        [] { return std::make_unique<RespStartRace>(); },       [] { return std::make_unique<RespParking>(); },
        [] { return std::make_unique<RespPassRegion>(); },      [] { return std::make_unique<RespCrash>(); },
        [] { return std::make_unique<RespAtlasBuyTrial>(); },   [] { return std::make_unique<RespNextRound>(); },
        [] { return std::make_unique<RespAtlasSelectCar>(); },  [] { return std::make_unique<RespAtlasRecoverAP>(); },
        [] { return std::make_unique<NotifyCarSold>(); },       [] { return std::make_unique<RespSaveEditorMapItems>(); },
        [] { return std::make_unique<RespSaveEditorMapName>(); }, [] { return std::make_unique<RespRemoveEditorMap>(); },
    };
    for (const auto& make : empties) {
        auto message = make();
        EXPECT_NO_THROW(message->Unmarshal(body, 0, static_cast<int32_t>(body.size()))) << message->TypeName();
        // Skipped fields are dropped, not kept for a later encode.
        EXPECT_EQ(message->Size(), 0) << message->TypeName();
    }
}

TEST(MessageBytes, UnknownFieldsBetweenKnownOnesAreSkipped)
{
    // Field 3 comes twice, as text and as an integer, before field 2. A skip of too few or too
    // many bytes would misread CarId, and the order shows that field numbers needn't rise.
    const auto race = Decode<ReqStartRace>(Hex("08 00 01 1C 00 02 61 62 18 00 09 10 00 02"));
    EXPECT_EQ(race->MapId, 1);
    EXPECT_EQ(race->CarId, 2);
}

TEST(MessageBytes, ZeroByteBodyLeavesDefaults)
{
    const auto build = Decode<RespLoadEditorMap>(Hex(""));
    EXPECT_EQ(build->Name, "");
    EXPECT_EQ(build->BaseId, 0);
    EXPECT_FALSE(build->Items);
    EXPECT_EQ(build->CreatedAt, 0);
}

}  // namespace
