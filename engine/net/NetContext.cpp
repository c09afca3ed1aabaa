#include "engine/net/NetContext.h"

#include <boost/asio/io_context.hpp>

namespace engine {

namespace {
std::string& ExtraCaFileSetting()
{
    static std::string path;
    return path;
}
}  // namespace

boost::asio::io_context& NetContext::IoContext()
{
    static boost::asio::io_context context{1};
    return context;
}

size_t NetContext::Poll()
{
    auto& context = IoContext();
    // A completion often starts the next step of its operation (a read finds a whole frame
    // and asks for the next one, a write's end releases the next message), and that step may
    // be ready at once: poll again until nothing more is ready, so what has already arrived
    // is handed over in this frame. Bounded, so a peer that never stops sending cannot hold
    // the frame.
    size_t ran = 0;
    for (int round = 0; round < MaxPollRounds; ++round) {
        const size_t now = context.poll();
        // poll() stops the context when it runs out of work; the next round and the next
        // frame must still run the handlers of operations started later.
        context.restart();
        ran += now;
        if (now == 0) {
            break;
        }
    }
    return ran;
}

void NetContext::SetExtraCaFile(std::string path) { ExtraCaFileSetting() = std::move(path); }

const std::string& NetContext::ExtraCaFile() { return ExtraCaFileSetting(); }

}  // namespace engine
