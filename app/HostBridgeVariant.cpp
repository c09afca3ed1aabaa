/*
 * Decides which client variant applies: a choice made through SetHostBridgeVariant wins, then the
 * environment setting, then Debug.
 */
#include "app/HostBridgeVariant.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

std::optional<HostBridgeVariant>& Chosen()
{
    static std::optional<HostBridgeVariant> chosen;
    return chosen;
}

}  // namespace

HostBridgeVariant HostBridgeVariantFromName(std::string_view name)
{
    std::string lower;
    for (char c : name) {
        // tolower is undefined for negative values other than EOF, hence the cast through unsigned
        // char.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "android") {
        return HostBridgeVariant::Android;
    }
    if (lower == "ios") {
        return HostBridgeVariant::IOS;
    }
    return HostBridgeVariant::Debug;
}

HostBridgeVariant CurrentHostBridgeVariant()
{
    // Nothing is cached, so clearing the choice brings the setting back at the next call.
    if (Chosen()) {
        return *Chosen();
    }
    const char* setting = std::getenv("CARSPOT_HOST_BRIDGE");
    return setting ? HostBridgeVariantFromName(setting) : HostBridgeVariant::Debug;
}

void SetHostBridgeVariant(std::optional<HostBridgeVariant> variant) { Chosen() = variant; }
