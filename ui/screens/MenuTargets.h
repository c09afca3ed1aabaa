#pragma once

#include <functional>
#include <string>

class GUIManager;
class PlaceholderPanel;

// The screens the main menu and the top bar open, in one place: each opener pushes the
// screen with the data its opener gives. Screens that are not built yet open as a
// PlaceholderPanel; a screen's own work replaces its line here with its controller, or,
// for a later folder's screen, installs its opener in GUIManager::openers.
class MenuTargets {
public:
    static void OpenStageSelection(GUIManager& gui);                                    // "IUIMap"
    static void OpenCarBuyPower(GUIManager& gui, int carId, std::function<void()> watched,
                                const std::string& placement);                           // "IUICarBuyPower"
    static void OpenCarAtlas(GUIManager& gui);                                           // "IUICarAtlas"
    static void OpenCarShop(GUIManager& gui, bool isShowGuide);                          // "IUICarShop"
    static void OpenCustomMap(GUIManager& gui);                                          // "IUICustomMap"
    static void OpenCustomMapConfirm(GUIManager& gui, std::function<void()> confirmed);  // "IUICustomMapConfirm"
    static void OpenEditStageSearch(GUIManager& gui);                                    // "IUIEditStageSearch"
    static void OpenRank(GUIManager& gui);                                               // "IUIRank"
    static void OpenLogin(GUIManager& gui);                                              // "UILogin"
    static void OpenShop(GUIManager& gui, int type);                                     // "UIShop"
    // One of the top bar's tab screens: "UIAchievement", "UITask" (daily), "UISeting", "UILog".
    static void OpenTab(GUIManager& gui, const std::string& screen);
    // "IUIGuide" with the first step of a tutorial function type.
    static void OpenGuide(GUIManager& gui, int funcType);

    // Opens a placeholder; full-scene screens hide the ones below, as their own will.
    static PlaceholderPanel* OpenPlaceholder(GUIManager& gui, const std::string& name, bool fullScene,
                                             int carId = 0, std::function<void()> func = nullptr,
                                             const std::string& placement = "", int type = 0);
};
