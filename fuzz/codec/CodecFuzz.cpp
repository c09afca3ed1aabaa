// Feeds arbitrary bytes to the decoder of every generated class. The first byte picks
// the class; the rest is the body. A body either decodes or throws the decode error;
// whatever decoded must encode to exactly Size() bytes that decode again. The second
// byte, when present, also sends the body as a server event to a listening entity.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "data/entities/ClassRegistry.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDPlayer.h"
#include "net/OrvanCodecUtils.h"

namespace {

void CheckReencodes(const ProtocolClassInfo& info, const Orvan::IMessage& decoded)
{
    const auto bytes = decoded.Marshal();
    if (static_cast<int32_t>(bytes.size()) != decoded.Size()) std::abort();
    auto again = info.Create();
    again->Unmarshal(bytes, 0, static_cast<int32_t>(bytes.size()));  // must not throw
    if (again->Size() != decoded.Size()) std::abort();
}

void DispatchToListeners(uint8_t which, std::span<const uint8_t> payload)
{
    static const char* const playerEvents[] = {"AddCar", "DelCar", "FinishTask", "ReachAchievement", "Badge",
                                                "ReceiveNewMail", "RefreshMap"};
    GDPlayer player;
    player.OnAddCarNotify.Add([](const auto&) {});
    player.OnDelCarNotify.Add([](const auto&) {});
    player.OnFinishTaskNotify.Add([](const auto& m) { if (m->TemplateIDs) for (const auto& e : *m->TemplateIDs) (void)e; });
    player.OnReachAchievementNotify.Add([](const auto&) {});
    player.OnBadgeNotify.Add([](const auto&) {});
    player.OnReceiveNewMailNotify.Add([](const auto&) {});
    player.OnRefreshMapNotify.Add([](const auto&) {});
    GDCar car;
    car.OnSoldNotify.Add([](const auto&) {});
    GDChallenge challenge;
    challenge.OnTimeoutNotify.Add([](const auto&) {});
    try {
        player.DispatchNotify(playerEvents[which % 7], payload);
        car.DispatchNotify("Sold", payload);
        challenge.DispatchNotify("Timeout", payload);
    } catch (const Orvan::CodecException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const auto classes = ClassRegistry::All();
    const auto& info = classes[data[0] % classes.size()];
    const std::span<const uint8_t> body(data + 1, size - 1);
    auto message = info.Create();
    try {
        message->Unmarshal(body, 0, static_cast<int32_t>(body.size()));
    } catch (const Orvan::CodecException&) {
        return 0;
    }
    CheckReencodes(info, *message);
    if (body.size() > 0) DispatchToListeners(body[0], body.subspan(1));
    return 0;
}
