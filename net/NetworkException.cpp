/*
 * Keeps the text twice: what() reads the base's copy, Message() the member.
 */
#include "net/NetworkException.h"

namespace Orvan {

NetworkException::NetworkException(int32_t code, const std::string& message)
    : std::runtime_error(message), Code(code), message_(message)
{
}

}  // namespace Orvan
