#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace carspot_test {

// A throw-away content folder: files written into it, removed with it.
class TempContent {
public:
    TempContent()
    {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("carspot-content-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    ~TempContent()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    void Write(const std::string& relative, const std::string& content) const
    {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

private:
    std::filesystem::path root_;
};

}  // namespace carspot_test
