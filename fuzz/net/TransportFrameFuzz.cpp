// Random bytes as a server frame: every reader either gives a view inside the input or
// throws TransportFormatError; none reads outside it.
#include <cstddef>
#include <cstdint>

#include "net/TransportPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Orvan::ByteView input(data, size);
    try {
        // A refused frame goes to the outer catch, and none of the payload readers run.
        const auto frame = Orvan::TransportPackage::Parse(input);
        const auto payload = frame.Payload;
        // Gives each reader its own catch, so one refusing the payload does not keep the others
        // from seeing it. All of them get the same payload, whatever action the frame names.
        const auto tryParse = [&](auto parse) {
            try {
                parse(payload);
            } catch (const Orvan::TransportFormatError&) {
            }
        };
        tryParse([](Orvan::ByteView p) { Orvan::HandshakePackage::Parse(p); });
        tryParse([](Orvan::ByteView p) { Orvan::HeartbeatPackage::Parse(p); });
        tryParse([](Orvan::ByteView p) {
            const auto r = Orvan::ResponsePackage::Parse(p);
            // The volatile store keeps the size reads from being optimised away; the payload's
            // bytes themselves are not read here.
            volatile size_t n = r.payload.size();
            (void)n;
        });
        tryParse([](Orvan::ByteView p) {
            const auto n = Orvan::NotifyPackage::Parse(p);
            volatile size_t s = n.route.size() + n.payload.size();
            (void)s;
        });
        tryParse([](Orvan::ByteView p) { Orvan::RequestPackage::Parse(p); });
        tryParse([](Orvan::ByteView p) { Orvan::ReportPackage::Parse(p); });
    } catch (const Orvan::TransportFormatError&) {
    }
    return 0;
}
