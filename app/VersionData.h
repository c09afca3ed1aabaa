#pragma once

#include <string>
#include <string_view>
#include <vector>

// The version manifest of a distribution channel, read by field name; fields the
// manifest leaves out keep their defaults.
struct VersionData {
    std::string curVer;
    std::string downloadUrl;
    std::vector<std::string> must;  // read and not used
    std::vector<std::string> ask;   // version ranges offered the update

    // Throws std::runtime_error naming the fault for text that is not such a record.
    static VersionData FromJson(std::string_view text);
};
