// The catalog reader either accepts a catalog or throws AssetError; nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/AssetCatalog.h"

// Looks up every location by its own key and by each label with its kind, so that the lookups run
// on whatever keys the parser let through. An exception other than AssetError escapes and ends the
// run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto catalog = engine::AssetCatalog::Parse(text);
        for (const auto& loc : catalog.Locations()) {
            (void)catalog.Locate(loc->primaryKey);
            for (const auto& label : loc->labels) {
                (void)catalog.Locate(label, loc->kind);
            }
        }
    } catch (const engine::AssetError&) {
    }
    return 0;
}
