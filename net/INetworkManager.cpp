/*
 * Construction sets one file-local pointer, destruction clears it, and both accessors read it.
 */
#include "net/INetworkManager.h"

#include <stdexcept>

namespace Orvan {

namespace {
INetworkManager* current = nullptr;
}

INetworkManager::INetworkManager()
{
    current = this;
}

INetworkManager::~INetworkManager()
{
    // With A built before B, destroying A keeps B current; destroying B leaves null, never A.
    if (current == this) {
        current = nullptr;
    }
}

INetworkManager& INetworkManager::Current()
{
    if (current == nullptr) {
        throw std::logic_error("no network manager to send through");
    }
    return *current;
}

INetworkManager* INetworkManager::CurrentOrNull()
{
    return current;
}

}  // namespace Orvan
