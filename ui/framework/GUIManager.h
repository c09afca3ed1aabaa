#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/entities/IGUIManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "net/Promise.h"
#include "ui/framework/IPanel.h"

class AssetsManager;
class UpdateManager;
class GameApplication;
class UIWaitController;
struct UIGameTipsData;
namespace engine {
class RectTransform;
class Template;
}

// Opens and closes every screen by name, keeps the panel stack, decides what is visible,
// keeps the backdrop, toasts and info bubble above the top panel, and offers the common
// notices screens call.
class GUIManager : public IGUIManager {
public:
    GUIManager(GameApplication* game, engine::RectTransform* panelContainer);
    ~GUIManager() override;
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    GameApplication* game;
    engine::Ref<engine::RectTransform> panelContainer;
    std::vector<engine::Ref<IPanel>> panelStack;
    std::map<std::string, std::shared_ptr<engine::Template>> panelTemplates;
    std::map<std::string, engine::Ref<IPanel>> _PanelsDic;
    const std::vector<std::pair<std::string, int>> _DefaultUINamePanels = {
        {"UIMask", 0}, {"UITips", 1}, {"UIGameTips", 2}};
    std::unordered_set<std::string> needTGAUIDic;
    engine::Ref<UIWaitController> waitPanel;
    std::vector<Orvan::IPromise> waitingPromises;

    // Registers the panel templates the asset cache holds, reports loading stage 1 and
    // creates the default panels. When the templates cannot be listed it sets *registered
    // false and stops.
    engine::Task Start(AssetsManager* assetsManager, bool* registered = nullptr);
    // Registers one template under a panel name (Start does this for the content pack).
    void RegisterTemplate(const std::string& name, std::shared_ptr<engine::Template> t);
    // The panel name of a template asset key, or empty when the key is no panel template.
    static std::string PanelNameOfKey(const std::string& key);

    // Opens a panel; none when no template is registered under the name.
    template <typename C>
    C* PushPanel(const std::string& panelName, std::shared_ptr<typename C::ShowData> data = nullptr,
                 bool isdefault = false)
    {
        engine::GameObject* go = CreatePanelObject(panelName);
        if (!go) {
            return nullptr;
        }
        C* controller = go->GetComponent<C>();
        if (!controller) {
            controller = go->AddComponent<C>();
        }
        AfterCreate(panelName, *controller, isdefault);
        if (!data) {
            data = std::make_shared<typename C::ShowData>();
        }
        controller->OnShow(game, std::move(data));
        AfterShow(panelName, isdefault);
        return controller;
    }

    void PopPanel();
    void ClosePanel(const std::string& uiname);
    void ClosePanel(IPanel* panel);
    void CloseAllPanel();
    IPanel* GetPanel(const std::string& uiname) const;
    template <typename T>
    std::vector<T*> GetAllPanel() const
    {
        std::vector<T*> out;
        for (const auto& p : panelStack) {
            if (auto* t = dynamic_cast<T*>(p.Get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    IPanel* TopPanel() const;
    IPanelNeedCamera* CameraControlPanel() const { return cameraControlPanel_.Get(); }
    void SetCameraControlPanel(IPanelNeedCamera* p) { cameraControlPanel_ = p; }

    void rebuildPanelStack(bool isdefault = false);
    void AddDefaultPanel();
    void CheckDefaultDepth();

    void ShowTips(const std::string& str, bool IsNeedGet = true) override;
    // Hears every tip ShowTips is given: what it was given and the text it shows (tools that
    // watch the game, such as an input script's tip command).
    std::function<void(const std::string& given, const std::string& shown)> onTip;
    void ShowGameTips(std::shared_ptr<UIGameTipsData> data);
    void ClosedGameTips();
    void ShowWaiting(const Orvan::IPromise& promise);
    void CommonNetworkErrorHandler(std::exception_ptr ex) override;
    void ShowUIShop(int moneyId) override;
    void PushConfirmPanel(const std::string& cont, std::function<void()> f, const std::string& confirm,
                          const std::string& cancel, std::function<void()> cancelCallback, bool hideClose,
                          bool isss) override;
    void OnReconnect();
    // Gives the update check its confirm dialog and tips.
    void WireUpdateManager(UpdateManager& updateManager);

    // Opens the screens this layer does not build; later screens fill it in (shop, main menu,
    // stage selection, race screen and the reconnect re-entry's steps).
    struct Openers {
        std::function<void(int shopType)> openShop;
        std::function<void()> openMainMenu;
        std::function<void()> openStageSelection;
        std::function<void()> enterTutorialStage;
        // The player's next tutorial types hold the stage tutorial.
        std::function<bool()> mapGuideAhead;
        // The highest completed stage is below the last stage-tutorial step.
        std::function<bool()> beforeMapGuideEnd;
        // The car screens the main menu opens: the collection, the car shop, the power
        // refill (whose watched advert runs the opener's continuation) and the ranking.
        std::function<void()> openCarAtlas;
        std::function<void(bool isShowGuide)> openCarShop;
        std::function<void(int carId, std::function<void()> watched, const std::string& placement)> openCarBuyPower;
        std::function<void()> openRank;
        // The custom stage list, its unlock dialog (with what runs once it is unlocked) and
        // the code search.
        std::function<void()> openCustomMap;
        std::function<void(std::function<void()>)> openCustomMapConfirm;
        std::function<void()> openEditStageSearch;
        // The challenge log, the top bar's log tab.
        std::function<void()> openLog;
    } openers;

private:
    static bool StaysVisible(const IPanel& panel);
    engine::GameObject* CreatePanelObject(const std::string& panelName);
    void AfterCreate(const std::string& panelName, IPanel& panel, bool isdefault);
    void AfterShow(const std::string& panelName, bool isdefault);
    void TracePanelOpen(const std::string& panelName);
    void Remove(IPanel* panel);
    bool IsStacked(const IPanel* panel) const;
    static void SetDepth(IPanel* panel, int index);

    engine::Ref<IPanelNeedCamera> cameraControlPanel_;
    bool installedPushPanel_ = false;
    bool installedIsPanelOpen_ = false;
};
