#pragma once

#include <cstdlib>
#include <filesystem>

// The source tree the test was built from (CARSPOT_SOURCE_DIR when set), so a test finds
// the content pack wherever it is started.
inline std::filesystem::path SourceTree()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src && *src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_TEST_SOURCE_DIR);
}

// The content pack of the source tree.
inline std::filesystem::path ContentPack() { return SourceTree() / "assets"; }
