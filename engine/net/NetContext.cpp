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
    const size_t ran = context.poll();
    // poll() stops the context when it runs out of work; the next frame must still run
    // the handlers of operations started later.
    context.restart();
    return ran;
}

void NetContext::SetExtraCaFile(std::string path) { ExtraCaFileSetting() = std::move(path); }

const std::string& NetContext::ExtraCaFile() { return ExtraCaFileSetting(); }

}  // namespace engine
