#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"

// A fresh data folder for one test, removed afterwards; the process-wide settings store
// is pointed at it.
class TempDataFolder {
public:
    TempDataFolder()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("carspot-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        engine::Application::SetDataFolder(path_);
        engine::StoredSettings::ResetDefault();
    }
    ~TempDataFolder()
    {
        engine::StoredSettings::ResetDefault();
        engine::Application::SetDataFolder(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
