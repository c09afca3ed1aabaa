#pragma once

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "tests/support/TempFolder.h"

// A fresh data folder for one test, removed afterwards; the process-wide settings store
// is pointed at it.
class TempDataFolder {
public:
    TempDataFolder()
    {
        engine::Application::SetDataFolder(folder_.path());
        engine::StoredSettings::ResetDefault();
    }
    ~TempDataFolder()
    {
        engine::StoredSettings::ResetDefault();
        engine::Application::SetDataFolder(std::nullopt);
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    carspot_test::TempFolder folder_{"carspot-test"};
};
