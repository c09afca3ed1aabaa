#pragma once

#include <cstddef>
#include <string>

namespace boost::asio {
class io_context;
}

namespace engine {

// The one network context of the game. Its handlers run only inside Poll(), which the
// frame loop calls on the main thread, so network completions never touch game state
// from another thread.
class NetContext {
public:
    static boost::asio::io_context& IoContext();
    // Runs every handler that is ready, without blocking, and again for what those made
    // ready, up to MaxPollRounds rounds; returns how many ran.
    static size_t Poll();
    static constexpr int MaxPollRounds = 8;

    // A PEM file of extra certificate authorities trusted for wss, besides the system's
    // (a test CA, or a private deployment's). Empty: the system's store alone.
    static void SetExtraCaFile(std::string path);
    static const std::string& ExtraCaFile();
};

}  // namespace engine
