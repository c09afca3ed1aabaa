#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace carspot_test {

// A throw-away content folder: files written into it, removed with it.
class TempContent {
public:
    const std::filesystem::path& Root() const { return root_.path(); }

    void Write(const std::string& relative, const std::string& content) const
    {
        const auto path = root_.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

private:
    TempFolder root_{"carspot-content"};
};

}  // namespace carspot_test
