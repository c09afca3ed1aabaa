// Walks every generated class: filled instances encode to exactly Size() bytes and
// decode back to the same content.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/entities/ClassRegistry.h"
#include "tests/codec/CodecSamples.h"

namespace {

std::vector<uint8_t> EncodeExactly(const Orvan::IMessage& message)
{
    const auto bytes = message.Marshal();
    EXPECT_EQ(message.Size(), static_cast<int32_t>(bytes.size())) << message.TypeName();
    std::vector<uint8_t> again(bytes.size());
    EXPECT_EQ(message.MarshalTo(again.data(), static_cast<int32_t>(again.size())), 0) << message.TypeName();
    return bytes;
}

std::unique_ptr<Orvan::IMessage> DecodeInto(const ProtocolClassInfo& info, const std::vector<uint8_t>& bytes)
{
    auto message = info.Create();
    message->Unmarshal(bytes, 0, static_cast<int32_t>(bytes.size()));
    return message;
}

// Each seed gives one filled instance per class, and a mismatch after the last pass reports both.
// A failed ASSERT ends the whole walk, while a failed EXPECT lets it go on.
TEST(RoundTrip, EveryClassRoundTripsWithAnExactSize)
{
    for (const auto& info : ClassRegistry::All()) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            auto original = info.Create();
            ASSERT_STREQ(original->TypeName(), std::string(info.Name).c_str());
            SampleSource source(seed);
            ASSERT_TRUE(FillSample(*original, source)) << info.Name;
            const auto first = EncodeExactly(*original);
            // Decoding reverses the order of map entries (they are written back to front),
            // so two round trips give the first bytes again.
            const auto once = DecodeInto(info, first);
            const auto second = EncodeExactly(*once);
            // Only the length can be compared at this point: map entries a, b come back as b, a,
            // and the next pass restores a, b.
            EXPECT_EQ(second.size(), first.size()) << info.Name;
            const auto twice = DecodeInto(info, second);
            EXPECT_EQ(EncodeExactly(*twice), first) << info.Name << " seed " << seed;
        }
    }
}

TEST(RoundTrip, TheRegistryHoldsTheWholeProtocol)
{
    std::map<ProtocolClassKind, int> kinds;
    for (const auto& info : ClassRegistry::All()) {
        ++kinds[info.Kind];
        // Compares addresses, so Find must return the very entry that All() lists. Two entries
        // sharing a name would fail, since one lookup can't return both.
        EXPECT_EQ(ClassRegistry::Find(info.Name), &info);
    }
    // The counts add up to 157, and a class added to or removed from the registry needs its number
    // changed here. For a kind without entries, operator[] yields 0, so the check fails instead of
    // passing it over.
    EXPECT_EQ(kinds[ProtocolClassKind::Request], 53);
    EXPECT_EQ(kinds[ProtocolClassKind::Response], 53);
    EXPECT_EQ(kinds[ProtocolClassKind::Report], 6);
    EXPECT_EQ(kinds[ProtocolClassKind::Notify], 9);
    EXPECT_EQ(kinds[ProtocolClassKind::Entity], 17);
    EXPECT_EQ(kinds[ProtocolClassKind::Record], 19);
    EXPECT_EQ(ClassRegistry::Find("GDNothing"), nullptr);
}

}  // namespace
