#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace carspot_test {

// A fresh, uniquely named folder under the system's temporary folder, removed with
// everything in it when the test is done with it.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix)
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace carspot_test
