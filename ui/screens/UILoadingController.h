#pragma once

#include <any>
#include <array>
#include <memory>
#include <string_view>

#include "app/LoadingManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GUIManager;
namespace engine {
class Sprite;
}

// The loading screen of the start scene: a simulated bar that waits for the five "End"
// events of start-up, then the entry chain (the agreement until accepted once, the
// real-name check until passed once, then the main menu). The update check writes the
// download state of a new version through `instance`.
class UILoadingController : public engine::Component {
public:
    static UILoadingController* instance;

    // The children the screen binds, relative to its object.
    static constexpr auto Paths = std::to_array<std::string_view>(
        {"Anchor/bg", "Anchor/icon", "Anchor/slider/desc", "Anchor/slider/icon", "Anchor/btnClosed", "Anchor/btnAge"});
    static constexpr int BarWidth = 1497;
    static constexpr const char* EnterText = "点击进入游戏";

    UILoadingController();
    ~UILoadingController() override;
    UILoadingController(const UILoadingController&) = delete;
    UILoadingController& operator=(const UILoadingController&) = delete;

    bool downloadingApk = false;
    float downloadProgress = 0.0f;
    int mLoadedNum = 0;
    int mAllNum = LoadingManager::Count;
    float progress = 0.0f;
    // The main camera, whose follower holds the application root (set in the scene).
    engine::Ref<engine::GameObject> Camera;
    std::shared_ptr<engine::Sprite> spriteLogIcon, spriteLogIconEnglish, spriteBg, spriteBgEnglish;

    int EndCount() const { return endCount_; }
    bool AllLoaded() const { return endCount_ >= LoadingManager::Count; }
    // Times the entry chain was asked for again after a reconnect.
    int RecontentCount() const { return recontentCount_; }
    bool EnterShown() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The agreement, the real-name check or the main menu, whichever this device needs.
    void RunEntryChain();
    void ShowValue(float v);

private:
    void OnLoading(int kind, const std::any& payload);
    GameApplication* Game() const;
    // Destroys the loading screen, if any, and opens the main menu.
    static void OpenMainMenu(GameApplication* game);

    LoadingManager::Token token_;
    int endCount_ = 0;
    int recontentCount_ = 0;
};
