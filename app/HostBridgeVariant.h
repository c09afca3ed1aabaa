#pragma once

// Which platform client the host bridges (BrasselSDK, NativeUtilsSDK) create. A phone
// build talks to its host; the headless game has none and uses the debug client unless
// the setting CARSPOT_HOST_BRIDGE (an environment variable: "android", "ios" or "debug")
// picks another. Read when a bridge creates its client, on the main thread.

#include <optional>
#include <string_view>

enum class HostBridgeVariant { Debug, Android, IOS };

HostBridgeVariant CurrentHostBridgeVariant();
// Tests and tools choose without the environment; none returns to the setting.
void SetHostBridgeVariant(std::optional<HostBridgeVariant> variant);
// "android", "ios" or anything else (debug); case-insensitive.
HostBridgeVariant HostBridgeVariantFromName(std::string_view name);
