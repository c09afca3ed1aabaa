#include "ui/screens/MenuTargets.h"

#include "data/config/NewGuideDataProvider.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/PlaceholderPanel.h"

PlaceholderPanel* MenuTargets::OpenPlaceholder(GUIManager& gui, const std::string& name, bool fullScene, int carId,
                                               std::function<void()> func, const std::string& placement, int type)
{
    auto data = std::make_shared<PlaceholderData>();
    data->carId = carId;
    data->func = std::move(func);
    data->placement = placement;
    // The value is static and stays set after the push, so it has to be written on every call;
    // otherwise a small dialog would inherit true from the full-scene panel opened before it.
    data->type = type;
    // The panel manager reads FullScene right after creating the controller, before OnShow.
    PlaceholderPanel::nextFullScene = fullScene;
    return gui.PushPanel<PlaceholderPanel>(name, data);
}

void MenuTargets::OpenStageSelection(GUIManager& gui)
{
    // The race layer gives the panel manager the stage selection once it is built in.
    if (gui.openers.openStageSelection) {
        gui.openers.openStageSelection();
        return;
    }
    OpenPlaceholder(gui, "IUIMap", true);
}

void MenuTargets::OpenCarBuyPower(GUIManager& gui, int carId, std::function<void()> watched, const std::string& placement)
{
    if (gui.openers.openCarBuyPower) {
        // The callback is moved only inside this branch, which returns, so the fallback below
        // still receives it intact.
        gui.openers.openCarBuyPower(carId, std::move(watched), placement);
        return;
    }
    OpenPlaceholder(gui, "IUICarBuyPower", false, carId, std::move(watched), placement);
}

void MenuTargets::OpenCarAtlas(GUIManager& gui)
{
    if (gui.openers.openCarAtlas) {
        gui.openers.openCarAtlas();
        return;
    }
    OpenPlaceholder(gui, "IUICarAtlas", true, 0, nullptr, "", -1);
}

void MenuTargets::OpenCarShop(GUIManager& gui, bool isShowGuide)
{
    if (gui.openers.openCarShop) {
        gui.openers.openCarShop(isShowGuide);
        return;
    }
    // OpenPlaceholder has no parameter for this flag, so it is written into the panel's data after
    // the push. Code that runs during the push, such as OnShow, still sees false.
    if (auto* p = OpenPlaceholder(gui, "IUICarShop", true)) {
        p->data->isShowGuide = isShowGuide;
    }
}

void MenuTargets::OpenCustomMap(GUIManager& gui)
{
    if (gui.openers.openCustomMap) {
        gui.openers.openCustomMap();
        return;
    }
    OpenPlaceholder(gui, "IUICustomMap", true);
}

void MenuTargets::OpenCustomMapConfirm(GUIManager& gui, std::function<void()> confirmed)
{
    if (gui.openers.openCustomMapConfirm) {
        gui.openers.openCustomMapConfirm(std::move(confirmed));
        return;
    }
    OpenPlaceholder(gui, "IUICustomMapConfirm", false, 0, std::move(confirmed));
}

void MenuTargets::OpenEditStageSearch(GUIManager& gui)
{
    if (gui.openers.openEditStageSearch) {
        gui.openers.openEditStageSearch();
        return;
    }
    OpenPlaceholder(gui, "IUIEditStageSearch", false);
}
void MenuTargets::OpenRank(GUIManager& gui)
{
    if (gui.openers.openRank) {
        gui.openers.openRank();
        return;
    }
    OpenPlaceholder(gui, "IUIRank", true);
}
void MenuTargets::OpenLogin(GUIManager& gui) { OpenPlaceholder(gui, "UILogin", false); }
void MenuTargets::OpenShop(GUIManager& gui, int type) { OpenPlaceholder(gui, "UIShop", true, 0, nullptr, "", type); }

void MenuTargets::OpenTab(GUIManager& gui, const std::string& screen)
{
    // Only the log tab has an opener; without one it falls through to the placeholder like the
    // other tabs.
    if (screen == "UILog" && gui.openers.openLog) {
        gui.openers.openLog();
        return;
    }
    // The task tab gets type 1 and each other tab type 0.
    OpenPlaceholder(gui, screen, true, 0, nullptr, "", screen == "UITask" ? 1 : 0);
}

void MenuTargets::OpenGuide(GUIManager& gui, int funcType)
{
    // A function type without steps has nothing to explain.
    if (auto first = NewGuideDataProvider::GetInstance().GetFristGuideByFuncTyps(funcType)) {
        gui.PushPanel<IUIGuideController>("IUIGuide", first);
    }
}
