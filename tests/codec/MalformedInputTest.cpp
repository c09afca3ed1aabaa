// Bodies a broken or hostile server could send: each is refused with the decode error,
// never read past its range and never looped on.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hex.h"
#include "data/entities/GDPlayer.h"
#include "net/OrvanCodecUtils.h"
#include "net/messages/ReqParking.h"
#include "net/messages/RespLoadEditorMap.h"

namespace {

struct Malformed {
    const char* what;
    const char* body;
};

// Bodies for a GDPlayer: 0 Id string, 2 Gold int64, 5 Cars map<string, string>,
// 9 Achievements map<int32, GDAchievement>, 12 ParkingMap record, 18 Authorized bool.
const Malformed playerBodies[] = {
    {"negative string length", "04 00 FD"},
    {"negative length of an unknown field", "0C 00 FD"},
    {"negative two-byte length of an unknown field", "0D 00 FD FF"},
    {"negative four-byte length of an unknown field", "0E 00 FD FF FF FF"},
    {"negative record length", "64 00 FF"},
    {"header cut in half", "13"},
    {"int64 cut short", "13 00 01 02 03"},
    {"string longer than the body", "04 00 05 61 62"},
    {"unknown field longer than the body", "0D 00 FF 7F 00"},
    {"record longer than the body", "64 00 0A 08 00"},
    {"map key tag 3", "2C 00 07 00 00 01 1C 00 01 61"},
    {"map key tag 0", "2C 00 07 00 00 01 04 00 01 61"},
    {"int64 field with a length wire type", "14 00 00"},
    {"bool with wire type 1", "91 00 01 00"},
    {"string with wire type 2", "02 00 00 00 00 00"},
    {"record with a fixed-width wire type", "60 00 00"},
    {"map with a fixed-width wire type", "28 00 00"},
    {"wire type 7", "0F 00"},
    {"length with wire type 7", "07 00 00"},
    {"huge map count", "2C 00 06 02 00 FF FF FF 7F"},
    {"negative map count", "2C 00 03 00 00 FF"},
    {"map count above its entries", "2C 00 0E 00 00 02 0C 00 01 61 0C 00 01 62 0C 00 01"},
    {"map entries outside their block", "2C 00 03 00 00 01 0C 00 01 61 0C 00 01 62"},
    {"map count field missing", "2C 00 00"},
    {"map key of the wrong type", "2C 00 07 00 00 01 08 00 01 0C 00 00"},
    {"record map value with a fixed-width wire type", "4C 00 09 00 00 01 08 00 03 08 00 00"},
    {"record map value with a negative length", "4C 00 09 00 00 01 08 00 03 0C 00 FF"},
    {"nested record holding a truncated field", "64 00 03 08 00 00 64 00 02 09 00"},
};

TEST(MalformedInput, EveryBadBodyThrowsTheDecodeError)
{
    for (const auto& c : playerBodies) {
        GDPlayer player;
        const auto body = Hex(c.body);
        EXPECT_THROW(player.Unmarshal(body, 0, static_cast<int32_t>(body.size())), Orvan::CodecException) << c.what;
    }
}

TEST(MalformedInput, ARangeOutsideTheBufferIsRefused)
{
    const auto body = Hex("13 00 01 02 03 04 05 06 07 08");
    GDPlayer player;
    EXPECT_THROW(player.Unmarshal(body, -1, 2), Orvan::CodecException);
    EXPECT_THROW(player.Unmarshal(body, 0, 11), Orvan::CodecException);
    EXPECT_THROW(player.Unmarshal(body, 8, 4), Orvan::CodecException);
    EXPECT_THROW(player.Unmarshal(body, 2, -1), Orvan::CodecException);
    // A field that runs past the given length is cut there, even though the buffer goes on.
    EXPECT_THROW(player.Unmarshal(body, 0, 5), Orvan::CodecException);
    EXPECT_NO_THROW(player.Unmarshal(body, 0, 10));
    EXPECT_EQ(player.Gold, 0x0807060504030201LL);
}

TEST(MalformedInput, WrongWireTypesInMessages)
{
    ReqParking parking;
    const auto asByte = Hex("08 00 01");
    EXPECT_THROW(parking.Unmarshal(asByte, 0, 3), Orvan::CodecException);

    RespLoadEditorMap map;
    const auto badItem = Hex("24 00 0A 00 00 01 0C 00 01 61 0C 00 00 FF");
    EXPECT_NO_THROW(map.Unmarshal(badItem, 0, 13));  // an item of length 0 is null, and allowed
    EXPECT_THROW(map.Unmarshal(badItem, 0, static_cast<int32_t>(badItem.size())), Orvan::CodecException);
}

}  // namespace
