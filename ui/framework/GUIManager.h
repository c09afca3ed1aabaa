#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/core/demangle.hpp>

#include "data/entities/IGUIManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "net/Promise.h"
#include "ui/framework/IPanel.h"
#include "ui/framework/UIName.h"

class AssetsManager;
class UpdateManager;
class GameApplication;
class UIWaitController;
struct UIGameTipsData;
namespace engine {
class RectTransform;
class Template;
}

// The show data handed to a push by name: any record, kept with its type so the screen
// registered under the name can check it is its own. Empty: the screen's default data.
struct PanelShowData {
    PanelShowData() = default;
    PanelShowData(std::nullptr_t) {}
    template <typename D>
    PanelShowData(std::shared_ptr<D> d) : type(typeid(D)), ptr(std::move(d))
    {
    }
    std::type_index type = typeid(void);
    std::shared_ptr<void> ptr;
};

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

    using ShowDataRef = PanelShowData;

    // One screen as its folder registers it at start-up: the controller type, its show-data
    // type, and how to open it on an instance of its template.
    struct Screen {
        std::type_index controller = typeid(void);
        std::type_index showData = typeid(void);
        std::string controllerName;
        std::string showDataName;
        IPanel* (*open)(GUIManager& gui, const std::string& name, engine::GameObject& go, std::shared_ptr<void> data,
                        bool isdefault) = nullptr;
        // The object's controller, added when it has none (nothing shown, nothing registered).
        IPanel* (*attach)(engine::GameObject& go) = nullptr;
    };

    // Registers the screen of a panel name (the folders do this at start-up, beside their
    // component types). Registering the same controller again changes nothing; another
    // controller under a registered name is refused with a logged error.
    template <typename C>
    static void RegisterScreen(const std::string& panelName)
    {
        using D = typename C::ShowData;
        Screen screen;
        screen.controller = typeid(C);
        screen.showData = typeid(D);
        screen.controllerName = boost::core::demangle(typeid(C).name());
        screen.showDataName = boost::core::demangle(typeid(D).name());
        screen.open = [](GUIManager& gui, const std::string& name, engine::GameObject& go, std::shared_ptr<void> erased,
                         bool isdefault) -> IPanel* {
            C* controller = go.GetComponent<C>();
            if (!controller) {
                controller = go.AddComponent<C>();
            }
            gui.AfterCreate(name, *controller, isdefault);
            std::shared_ptr<D> data = std::static_pointer_cast<D>(std::move(erased));
            if (!data) {
                if constexpr (std::is_default_constructible_v<D>) {
                    data = std::make_shared<D>();
                }
            }
            controller->OnShow(gui.game, std::move(data));
            gui.AfterShow(name, isdefault);
            return controller;
        };
        screen.attach = [](engine::GameObject& go) -> IPanel* {
            C* controller = go.GetComponent<C>();
            return controller ? controller : go.AddComponent<C>();
        };
        AddScreen(panelName, std::move(screen));
    }
    // The registered screen of a panel name, or none.
    static const Screen* FindScreen(const std::string& panelName);
    // Every registered screen by panel name.
    static const std::map<std::string, Screen>& Screens();

    // Opens the screen registered under the name with that show data (empty: its default
    // data). A name with no screen, or show data of another type, is a logged error naming
    // the panel and opens nothing; so is a name without a template.
    IPanel* PushPanel(const std::string& panelName, ShowDataRef data = {}, bool isdefault = false);

    // PushPanel on the game's panel manager; false when the game has none or nothing opened.
    static bool PushPanelOn(GameApplication* game, const std::string& panelName, ShowDataRef data = {});

    // The same, typed by the controller the caller expects: none when the name's screen is
    // another controller.
    template <typename C>
    C* PushPanel(const std::string& panelName, std::shared_ptr<typename C::ShowData> data = nullptr,
                 bool isdefault = false)
    {
        const Screen* screen = FindScreen(panelName);
        if (screen && screen->controller != std::type_index(typeid(C))) {
            LogWrongController(panelName, *screen);
            return nullptr;
        }
        return dynamic_cast<C*>(PushPanel(panelName, ShowDataRef(std::move(data)), isdefault));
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


private:
    static void AddScreen(const std::string& panelName, Screen screen);
    static void LogWrongController(const std::string& panelName, const Screen& screen);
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
