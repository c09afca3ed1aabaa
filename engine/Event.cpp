/*
 * Hands out increasing ids from 1, leaving 0 for the empty token.
 */
#include "engine/Event.h"

namespace engine::detail {

std::uint64_t NextEventTokenId()
{
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace engine::detail
