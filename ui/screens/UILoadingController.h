#pragma once

#include <any>

#include "app/LoadingManager.h"

// The loading screen's state as start-up sees it: it counts the loading hub's "End"
// events (five are expected before the game goes on) and shows the download of a new
// version while the update check runs one.
class UILoadingController {
public:
    static UILoadingController* instance;

    UILoadingController();
    ~UILoadingController();
    UILoadingController(const UILoadingController&) = delete;
    UILoadingController& operator=(const UILoadingController&) = delete;

    bool downloadingApk = false;
    float downloadProgress = 0.0f;

    int EndCount() const { return endCount_; }
    bool AllLoaded() const { return endCount_ >= LoadingManager::Count; }
    // Times the agreement and real-name flow was asked for again after a reconnect.
    int RecontentCount() const { return recontentCount_; }

private:
    void OnLoading(int kind, const std::any& payload);

    LoadingManager::Token token_;
    int endCount_ = 0;
    int recontentCount_ = 0;
};
