#pragma once

#include <cstddef>

#include "net/WebSocketClient.h"

namespace Orvan {

// The longest hint replay (the replay JSON of a map-hint answer) either side handles. The
// server stores and serves none longer, and the client reads none longer; it stays well
// below the longest message the client takes, so a replay the server may serve always
// arrives within one message, frame and field headers included.
inline constexpr std::size_t MaxHintReplayBytes = 3u << 20;
static_assert(MaxHintReplayBytes + 64 * 1024 < WebSocketClient::MaxMessageSize,
              "a hint replay at its bound must fit one message with room for its headers");

}  // namespace Orvan
