// The update check's inputs: the manifest record and the version ranges in it. Each
// is read or refused with an exception; a range that reads can be matched.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/VersionData.h"
#include "engine/semver/SemVerRange.h"
#include "engine/semver/SemVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto manifest = VersionData::FromJson(text);
        engine::SemVersion v;
        (void)engine::SemVersion::TryParse(manifest.curVer, v);
        for (const auto& range : manifest.ask) {
            try {
                (void)engine::SemVerRange::Parse(range).IsSatisfied(v);
            } catch (const engine::SemVerError&) {
            }
        }
    } catch (const std::runtime_error&) {
    }
    // The raw text as a range and as a version, too.
    try {
        const auto range = engine::SemVerRange::Parse(text);
        (void)range.IsSatisfied(engine::SemVersion(1, 2, 3, {"beta"}));
        (void)range.ToString();
    } catch (const engine::SemVerError&) {
    }
    engine::SemVersion v;
    if (engine::SemVersion::TryParse(text, v)) {
        (void)v.ToString();
    }
    return 0;
}
