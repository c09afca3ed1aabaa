/*
 * Opens, stacks and closes the game's screens by name. A push finds the registered screen, checks
 * the show data, instantiates the panel's template and runs the screen's open function, which
 * calls AfterCreate, the controller's OnShow and AfterShow in that order. Two records work
 * together: _PanelsDic finds a panel by name, while panelStack decides visibility and depth and
 * leaves out default panels and tutorial overlays. Opening a panel or removing a stacked one ends
 * in rebuildPanelStack, which hides what a full-scene panel covers. Templates have to be
 * registered, normally by Start, before a push can succeed.
 */
#include "ui/framework/GUIManager.h"

#include <algorithm>
#include <regex>

#include "app/AssetsManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/LoadingManager.h"
#include "app/UpdateManager.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIName.h"
#include "app/GameData.h"
#include "app/RootModel.h"
#include "cars/UIShopData.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UIGameTipsController.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UIMaskController.h"
#include "ui/screens/UIReconnectController.h"
#include "ui/screens/UITipsController.h"
#include "ui/screens/UIWaitController.h"

#include "net/NetworkException.h"

namespace {
constexpr const char* kPanelLabel = "PanelPrefab";
constexpr int kDiamondId = 10002;
}  // namespace

// The hooks on the game are filled only where they are still empty. The two installed flags
// remember which of them came from this manager, so that the destructor takes back no one else's.
GUIManager::GUIManager(GameApplication* game_, engine::RectTransform* container) : game(game_), panelContainer(container)
{
    if (game && !game->guiManager) {
        game->guiManager = this;
    }
    // Unlike the game's slot, this is taken unconditionally: the newest manager becomes the
    // current one and receives the tips.
    IGUIManager::SetCurrent(this);
    ClientTools::ShowTipsSink = [this](const std::string& key) { ShowTips(key, true); };
    if (game) {
        // Only an update manager that already exists is wired here; one created later needs its
        // own WireUpdateManager call.
        if (game->updateManager) {
            WireUpdateManager(*game->updateManager);
        }
        if (!game->startPanels) {
            game->startPanels = [this](bool& registered) { return Start(game->assetsManager.get(), &registered); };
        }
        if (!game->isPanelOpen) {
            installedIsPanelOpen_ = true;
            game->isPanelOpen = [this](const std::string& panelName) { return GetPanel(panelName) != nullptr; };
        }
        if (!game->pushPanel) {
            installedPushPanel_ = true;
            game->pushPanel = [this](const std::string& panelName) { PushPanel(panelName); };
        }
    }
}

GUIManager::~GUIManager()
{
    if (game && installedPushPanel_) {
        game->pushPanel = nullptr;
    }
    if (game && installedIsPanelOpen_) {
        game->isPanelOpen = nullptr;
    }
    if (game && game->guiManager == this) {
        game->guiManager = nullptr;
    }
    // A newer manager has replaced both the current pointer and the tips sink, so they are cleared
    // together and only while this one is still current.
    if (IGUIManager::Current() == this) {
        IGUIManager::SetCurrent(nullptr);
        ClientTools::ShowTipsSink = nullptr;
    }
}

// The whole key has to match: Assets/ResourcesDynamic/Panels/UIShop.prefab gives UIShop, while a
// prefab in a subfolder of Panels gives an empty string, because the name part admits no slash.
std::string GUIManager::PanelNameOfKey(const std::string& key)
{
    static const std::regex pattern(R"(^Assets/ResourcesDynamic/Panels/([^/]+)\.prefab$)");
    std::smatch m;
    return std::regex_match(key, m, pattern) ? m[1].str() : std::string();
}

void GUIManager::RegisterTemplate(const std::string& name, std::shared_ptr<engine::Template> t)
{
    if (!name.empty() && t) {
        // emplace keeps the template registered first; a second one under the same name is
        // dropped.
        panelTemplates.emplace(name, std::move(t));
    }
}

namespace {
std::map<std::string, GUIManager::Screen>& ScreenTable()
{
    // Built on first use, so screens can register during static initialisation whatever order the
    // source files are initialised in.
    static std::map<std::string, GUIManager::Screen> screens;
    return screens;
}
}  // namespace

void GUIManager::AddScreen(const std::string& panelName, Screen screen)
{
    auto& screens = ScreenTable();
    const auto it = screens.find(panelName);
    if (it == screens.end()) {
        screens.emplace(panelName, std::move(screen));
    } else if (it->second.controller != screen.controller) {
        engine::LogError(fmt::format("panel {} is registered as {}; {} is refused", panelName,
                                     it->second.controllerName, screen.controllerName));
    }
}

const GUIManager::Screen* GUIManager::FindScreen(const std::string& panelName)
{
    const auto& screens = ScreenTable();
    const auto it = screens.find(panelName);
    // The pointer stays valid while further screens are added, since a std::map does not move its
    // elements.
    return it == screens.end() ? nullptr : &it->second;
}

const std::map<std::string, GUIManager::Screen>& GUIManager::Screens() { return ScreenTable(); }

void GUIManager::LogWrongController(const std::string& panelName, const Screen& screen)
{
    engine::LogError(fmt::format("panel {} is opened as another controller than its screen {}", panelName,
                                 screen.controllerName));
}

// Both refusals come before CreatePanelObject, so a push with an unknown name or the wrong data
// neither creates an object nor closes the build menus.
IPanel* GUIManager::PushPanel(const std::string& panelName, ShowDataRef data, bool isdefault)
{
    const Screen* screen = FindScreen(panelName);
    if (!screen) {
        engine::LogError(fmt::format("panel {} has no registered screen", panelName));
        return nullptr;
    }
    // The open function casts the untyped pointer straight to the screen's ShowData, and this
    // comparison is what makes that cast valid. It wants the exact type, so a pointer typed as a
    // derived record is refused as well. Empty data skips the check.
    if (data.ptr && data.type != screen->showData) {
        engine::LogError(fmt::format("panel {} shows {}, not the show data it was given", panelName,
                                     screen->showDataName));
        return nullptr;
    }
    engine::GameObject* go = CreatePanelObject(panelName);
    if (!go) {
        return nullptr;
    }
    return screen->open(*this, panelName, *go, std::move(data.ptr), isdefault);
}

bool GUIManager::PushPanelOn(GameApplication* game, const std::string& panelName, ShowDataRef data)
{
    return game && game->guiManager && game->guiManager->PushPanel(panelName, std::move(data)) != nullptr;
}

// Without an assets manager the listing is skipped and the default panels are built from whatever
// RegisterTemplate was given before.
engine::Task GUIManager::Start(AssetsManager* assetsManager, bool* registered)
{
    if (assetsManager) {
        auto list = assetsManager->ListAssetsByLabel(kPanelLabel, engine::AssetKind::Template);
        co_await list;
        if (list.IsResolved()) {
            for (const auto& loc : list.Result()) {
                const std::string name = PanelNameOfKey(loc->primaryKey);
                if (!name.empty()) {
                    // A key that yields no loaded template is harmless here, as RegisterTemplate
                    // ignores a null one.
                    RegisterTemplate(name, assetsManager->GetLoadedAsset<engine::Template>(loc->primaryKey));
                }
            }
        } else {
            engine::LogError("panel templates could not be listed");
            // The flag is written only on failure, so the caller has to set it to true beforehand
            // to tell the outcomes apart.
            if (registered) {
                *registered = false;
            }
            co_return;
        }
    }
    LoadingManager::GetInstance().SendEvent(LoadingManager::UI_1, std::string("End"));
    // Has to follow the registration above, because the default panels are pushed like other
    // panels and need their templates.
    AddDefaultPanel();
}

engine::GameObject* GUIManager::CreatePanelObject(const std::string& panelName)
{
    // Looked up before anything is closed, so a panel without a template leaves the build menus as
    // they were.
    const auto it = panelTemplates.find(panelName);
    if (it == panelTemplates.end() || !it->second) {
        ClientTools::DebugLogWarning("Panel " + panelName + " not found.");
        return nullptr;
    }
    static const std::unordered_set<std::string> buildScreens = {"UIBuildDetail", "UIBuildInfo", "UIBuildLevelUp",
                                                                 "UIBuildList", "UIBuildRemove"};
    // Only the build screens may open over the build menus; opening anything else closes both
    // menus first.
    if (!buildScreens.count(panelName)) {
        ClosePanel(UIName::UIBuildMenu);
        ClosePanel(UIName::UIBuildMenuCreate);
    }
    if (panelName != UIName::UIReconnect) {
        TracePanelOpen(panelName);
    }
    engine::GameObject* go = nullptr;
    try {
        go = engine::Instantiate(*it->second, panelContainer ? panelContainer.Get() : nullptr);
    } catch (const std::exception& e) {
        engine::LogError(fmt::format("panel {} could not be created: {}", panelName, e.what()));
        return nullptr;
    }
    go->SetName("Panel<" + panelName + ">");
    return go;
}

void GUIManager::TracePanelOpen(const std::string& panelName)
{
    // The set of traced panels is filled on first need from the configured list, split at '&'.
    // While the config is absent the set stays empty, and the next opened panel tries again.
    if (needTGAUIDic.empty()) {
        const auto& config = ConstValueDataProvider::GetInstance().BaseConfig();
        if (config) {
            for (const auto& piece : ConfigDataTool::GetStringList(config->NeedTGAUIs, '&')) {
                needTGAUIDic.insert(piece);
            }
        }
    }
    if (game && needTGAUIDic.count(panelName)) {
        game->ReportTrace("PanelOpen", {{"panelName", panelName}});
    }
}

// Runs before the controller's OnShow, so code called from there already finds the panel through
// GetPanel and, if it is stacked, in panelStack.
void GUIManager::AfterCreate(const std::string& panelName, IPanel& panel, bool isdefault)
{
    if (panel.FullScene()) {
        // The new panel is not in the stack yet, so this loop hides only those opened before it.
        for (const auto& p : panelStack) {
            if (p && !StaysVisible(*p)) {
                p->gameObject()->SetActive(false);
            }
        }
    }
    _PanelsDic[panelName] = &panel;
    // The tutorial overlays sit above the panel stack, never in it: a full-scene screen opened
    // while a step shows (the park editor over the hub's step) leaves the step visible and
    // its button pressable.
    if (!isdefault && panelName != UIName::IUIGuide && panelName != UIName::UIGuide) {
        panelStack.emplace_back(&panel);
    }
}

// Runs after OnShow, so listeners of PanelOpen meet a panel that already has its data.
void GUIManager::AfterShow(const std::string& panelName, bool isdefault)
{
    rebuildPanelStack(isdefault);
    EventManager::GetInstance().SendEvent(IEventType::PanelOpen, panelName);
}

// The reconnect dialog is above every panel and must stay pressable whatever opens after
// it: a full-scene panel does not hide it (hiding it would also stop its reconnect).
bool GUIManager::StaysVisible(const IPanel& panel) { return panel.UIname() == UIName::UIReconnect; }

void GUIManager::rebuildPanelStack(bool isdefault)
{
    // Entries whose panel has been destroyed go first; the loops below dereference each entry
    // without a check.
    std::erase_if(panelStack, [](const engine::Ref<IPanel>& p) { return !p; });
    // Finds the topmost full-scene panel. In a stack of A, full-scene B and C, last becomes 1: A
    // is hidden, B and C are active. With no full-scene panel it stays -1 and nothing is hidden.
    int last = -1;
    for (int i = 0; i < static_cast<int>(panelStack.size()); ++i) {
        if (panelStack[i]->FullScene()) {
            last = i;
        }
    }
    for (int i = 0; i < static_cast<int>(panelStack.size()); ++i) {
        IPanel* p = panelStack[i].Get();
        engine::GameObject* go = p->gameObject();
        if (i < last && !StaysVisible(*p)) {
            go->SetActive(false);
        } else {
            const bool wasActive = go->ActiveSelf();
            go->SetActive(true);
            // A panel uncovered by a close is announced like a newly opened one, so PanelOpen can
            // arrive more than once for the same instance.
            if (!wasActive) {
                EventManager::GetInstance().SendEvent(IEventType::PanelOpen, p->UIname());
            }
        }
    }
    // Camera control follows the topmost full-scene panel and is dropped when that panel does not
    // ask for a camera. This overwrites what SetCameraControlPanel set earlier.
    cameraControlPanel_ = last >= 0 ? dynamic_cast<IPanelNeedCamera*>(panelStack[last].Get()) : nullptr;
    // A default panel does not join the stack, so opening one leaves the top panel, and the depths
    // derived from it, unchanged.
    if (!isdefault) {
        CheckDefaultDepth();
    }
}

void GUIManager::SetDepth(IPanel* panel, int index)
{
    panel->gameObject()->GetTransform()->SetSiblingIndex(index);
}

// Places the panels outside the stack relative to the top panel's sibling index s, read once at
// the start. With s at 4 and a mask wanted, the mask is set to 4, the top panel to 5, UITips to 7,
// UIGameTips to 8, a tutorial overlay to 8 and the reconnect dialog to 9. With an empty stack s is
// 0 and the three default panels are set to 0, 1 and 2.
void GUIManager::CheckDefaultDepth()
{
    IPanel* top = panelStack.empty() ? nullptr : panelStack.back().Get();
    const int s = top ? top->gameObject()->GetTransform()->GetSiblingIndex() : 0;
    for (const auto& [name, k] : _DefaultUINamePanels) {
        IPanel* panel = GetPanel(name);
        if (!panel) {
            continue;
        }
        if (!top) {
            SetDepth(panel, s + k);
            continue;
        }
        if (name == UIName::UIMask) {
            auto* mask = dynamic_cast<UIMaskController*>(panel);
            const MaskType kind = top->ShowMask();
            if (kind == MaskType::ShowMask || kind == MaskType::ShowMaskAndClick || kind == MaskType::ShowMask170) {
                SetDepth(panel, s);
                panel->gameObject()->SetActive(true);
                // Taking the place of the top panel can leave the mask over it, so the panel is
                // set one higher afterwards; the mask then lies directly beneath it.
                SetDepth(top, s + 1);
                if (mask) {
                    if (kind == MaskType::ShowMask) {
                        mask->SetClick(false, 230);
                    } else if (kind == MaskType::ShowMaskAndClick) {
                        mask->SetClick(true, 170);
                    } else {
                        mask->SetClick(false, 170);
                    }
                }
            } else {
                panel->gameObject()->SetActive(false);
            }
        } else {
            SetDepth(panel, s + k + 2);
        }
    }
    if (IPanel* guide = GetPanel(UIName::IUIGuide)) {
        SetDepth(guide, s + 4);
    }
    if (IPanel* guide = GetPanel(UIName::UIGuide)) {
        SetDepth(guide, s + 4);
    }
    // Handled last and with the largest offset, so the dialog ends up over the tutorial overlays
    // too.
    if (IPanel* reconnect = GetPanel(UIName::UIReconnect)) {
        SetDepth(reconnect, s + 5);
    }
}

// Creates the mask and both tip panels once and leaves them inactive. ShowTips and ShowGameTips
// look them up by name and activate them; a panel whose template is missing is skipped here.
void GUIManager::AddDefaultPanel()
{
    if (auto* mask = PushPanel<UIMaskController>(UIName::UIMask, nullptr, true)) {
        mask->GetGameObject()->SetActive(false);
    }
    if (auto* tips = PushPanel<UITipsController>(UIName::UITips, nullptr, true)) {
        tips->GetGameObject()->SetActive(false);
    }
    if (auto* gameTips = PushPanel<UIGameTipsController>(UIName::UIGameTips, nullptr, true)) {
        gameTips->GetGameObject()->SetActive(false);
    }
}

// Shared end of the closing methods. It does not touch _PanelsDic, so callers erase the name
// first; a close by name from within OnHide then finds nothing and cannot remove the panel twice.
void GUIManager::Remove(IPanel* panel)
{
    // Leaving the stack before OnHide means that code called from there no longer sees this panel
    // as the top one.
    std::erase_if(panelStack, [panel](const engine::Ref<IPanel>& p) { return !p || p.Get() == panel; });
    panel->OnHide();
    engine::GameObject* go = panel->gameObject();
    // The object goes at the end of the frame (a button of the panel may be mid-dispatch), so
    // it leaves the sibling order now.
    go->SetActive(false);
    go->GetTransform()->SetAsLastSibling();
    engine::Destroy(go);
    // Shows again what the closed panel covered and moves the mask to the new top panel.
    rebuildPanelStack(false);
}

void GUIManager::PopPanel()
{
    // Dropping destroyed entries first guarantees that back() is a live panel.
    std::erase_if(panelStack, [](const engine::Ref<IPanel>& p) { return !p; });
    if (panelStack.empty()) {
        return;
    }
    IPanel* top = panelStack.back().Get();
    _PanelsDic.erase(top->UIname());
    Remove(top);
}

// Closing a name that is not open does nothing, so callers such as CreatePanelObject need not ask
// first.
void GUIManager::ClosePanel(const std::string& uiname)
{
    const auto it = _PanelsDic.find(uiname);
    if (it == _PanelsDic.end()) {
        return;
    }
    // The pointer is taken before the erase, which invalidates the iterator. It is null when the
    // panel was destroyed elsewhere, and then only the stale entry goes.
    IPanel* panel = it->second.Get();
    _PanelsDic.erase(it);
    if (panel) {
        Remove(panel);
    }
}

void GUIManager::ClosePanel(IPanel* panel)
{
    if (!panel) {
        return;
    }
    const auto it = _PanelsDic.find(panel->UIname());
    if (it != _PanelsDic.end()) {
        _PanelsDic.erase(it);
    }
    Remove(panel);
}

// Pops down to the bottom panel, which stays open: from IUIMain, UIShop and UIConfirm only IUIMain
// remains. A reconnect dialog left at the bottom is closed as well. The default panels are not in
// the stack and survive.
void GUIManager::CloseAllPanel()
{
    std::erase_if(panelStack, [](const engine::Ref<IPanel>& p) { return !p; });
    while (panelStack.size() > 1) {
        PopPanel();
    }
    if (!panelStack.empty() && panelStack.back()->UIname() == UIName::UIReconnect) {
        engine::LogError("关闭 UIReconnect");
        PopPanel();
    }
    // The tutorial overlays are above the stack, so they go here (the older one was stacked
    // once and went with the pops).
    for (const char* overlay : {UIName::IUIGuide, UIName::UIGuide}) {
        const auto it = _PanelsDic.find(overlay);
        if (it == _PanelsDic.end()) {
            continue;
        }
        IPanel* guide = it->second.Get();
        _PanelsDic.erase(it);
        if (guide) {
            // The same teardown as in Remove, without the rebuild: an overlay outside the stack
            // has no influence on which panels are visible.
            guide->OnHide();
            guide->gameObject()->SetActive(false);
            engine::Destroy(guide->gameObject());
        }
    }
}

// Null means either that the name is not open or that its panel has been destroyed. A panel that
// is merely hidden is still found, so the game's isPanelOpen hook reports it as open.
IPanel* GUIManager::GetPanel(const std::string& uiname) const
{
    const auto it = _PanelsDic.find(uiname);
    return it == _PanelsDic.end() ? nullptr : it->second.Get();
}

// Compares addresses only, and null is never stacked; ShowWaiting can therefore pass an empty
// waitPanel.
bool GUIManager::IsStacked(const IPanel* panel) const
{
    return panel && std::any_of(panelStack.begin(), panelStack.end(),
                                [panel](const engine::Ref<IPanel>& p) { return p.Get() == panel; });
}

IPanel* GUIManager::TopPanel() const
{
    // Destroyed entries are stepped over rather than erased, since this method is const.
    for (auto it = panelStack.rbegin(); it != panelStack.rend(); ++it) {
        if (*it) {
            return it->Get();
        }
    }
    return nullptr;
}

void GUIManager::ShowTips(const std::string& str, bool IsNeedGet)
{
    const std::string text = IsNeedGet ? StringConfDataProvider::GetInstance().GetValue(str) : str;
    // The listener gets both the raw string and the displayed text, even when no toast panel
    // exists to show it.
    if (onTip) {
        onTip(str, text);
    }
    auto* tips = dynamic_cast<UITipsController*>(GetPanel(UIName::UITips));
    if (!tips) {
        return;
    }
    tips->GetGameObject()->SetActive(true);
    tips->ShowTips(text);
}

void GUIManager::ShowGameTips(std::shared_ptr<UIGameTipsData> data)
{
    auto* tips = dynamic_cast<UIGameTipsController*>(GetPanel(UIName::UIGameTips));
    if (!tips) {
        return;
    }
    tips->GetGameObject()->SetActive(true);
    tips->ShowTips(std::move(data));
}

void GUIManager::ClosedGameTips()
{
    if (IPanel* tips = GetPanel(UIName::UIGameTips)) {
        tips->gameObject()->SetActive(false);
    }
}

// Keeps one indicator for all pending promises. If A and B wait together, A opens it and B reuses
// it; when A settles B is still listed, and only B's end closes the panel. A promise that has
// already settled is ignored.
void GUIManager::ShowWaiting(const Orvan::IPromise& promise)
{
    if (!promise.IsValid() || !promise.IsPending()) {
        return;
    }
    // The indicator may have been closed by name meanwhile.
    if (!IsStacked(waitPanel.Get())) {
        waitPanel = PushPanel<UIWaitController>(UIName::UIWait);
    }
    // Listed before the handler is attached, so the handler finds the entry even if it runs at
    // once.
    waitingPromises.push_back(promise);
    // The handler must not keep the promise alive through itself.
    promise.Finally([this, key = promise.Hash()]() {
        std::erase_if(waitingPromises, [key](const Orvan::IPromise& p) { return p.Hash() == key; });
        if (waitingPromises.empty() && IsStacked(waitPanel.Get())) {
            ClosePanel(waitPanel.Get());
            waitPanel.Reset();
        }
    });
}

void GUIManager::CommonNetworkErrorHandler(std::exception_ptr ex)
{
    std::string text = "Network Error";
    if (ex) {
        // Rethrowing is the way to sort an exception_ptr by type. A null pointer or an unlisted
        // exception keeps the plain text set above.
        try {
            std::rethrow_exception(ex);
        } catch (const Orvan::NetworkException& e) {
            text = "Network Error: " + e.Message();
        } catch (const Orvan::NoTransportError&) {
            return;  // the transport gave up or there is none: the reconnect dialog speaks for it
        } catch (...) {
        }
    }
    ShowTips(text, true);
}

void GUIManager::ShowUIShop(int moneyId)
{
    auto data = std::make_shared<UIShopData>();
    // Only the diamond id opens the free shop: 10002 gives FreeShop, while 10001 and every other
    // id give GoldShop.
    data->type = moneyId == kDiamondId ? UIShopType::FreeShop : UIShopType::GoldShop;
    PushPanel(UIName::UIShop, data);
}

void GUIManager::PushConfirmPanel(const std::string& cont, std::function<void()> f, const std::string& confirm,
                                  const std::string& cancel, std::function<void()> cancelCallback, bool hideClose,
                                  bool isss)
{
    PushPanel<UIConfirmController>(UIName::UIConfirm,
                                   std::make_shared<UIConfirmData>(cont, std::move(f), confirm, cancel,
                                                                   std::move(cancelCallback), hideClose, isss));
}

// Rebuilds the screens after a reconnect. While the loading screen exists and the main menu does
// not, the loading flow is told to resume and nothing else happens. Otherwise the main menu is
// replaced by a fresh instance, and a player with the map guide is then led back to a stage or to
// the map.
void GUIManager::OnReconnect()
{
    // Without the loading screen its entry chain has ended by opening the main menu: a main
    // menu that is not open now was closed with the reconnect dialog beneath it, and is
    // opened again rather than left to a loading event nobody hears.
    if (!GetPanel(UIName::IUIMain) && UILoadingController::instance) {
        ClosePanel(UIName::UIRealName);
        LoadingManager::GetInstance().SendEvent(LoadingManager::Recontent);
        return;
    }
    ClosePanel(UIName::IUIMain);
    PushPanel(UIName::IUIMain);
    // Stays null when the game or its data is absent; the main menu alone is then the result. Past
    // the check below, game and gameData are known to exist and are used unchecked.
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player) {
        return;
    }
    const auto types = player->GetNewGuideFuncType();
    constexpr int32_t kMapGuide = 1;
    if (std::find(types.begin(), types.end(), kMapGuide) == types.end()) {
        return;
    }
    const auto* steps = GuideDataProvider::GetInstance().GetGuidesByFuncType(kMapGuide);
    if (!steps || steps->empty()) {
        return;
    }
    // The comparison is strict: with an end guide Id of 5, a completed map 4 leads back into the
    // stage, while 5 opens the map.
    if (player->MaxCompletedMapId < GuideDataProvider::GetInstance().GetEndGuideByFuncTyps(kMapGuide)->Id) {
        // Still inside the stage tutorial: straight back into its stage, loaded as a start
        // from the stage selection loads it.
        if (game->gameData->Root) {
            game->gameData->Root->OpenMapRace(MapDataProvider::GetInstance().GetDataById(player->CurCanPlayMapId()));
        }
    } else {
        PushPanel(UIName::IUIMap);
    }
}

void GUIManager::WireUpdateManager(UpdateManager& updateManager)
{
    // The request is taken by value so that its two callbacks can be moved on into the dialog's
    // data.
    updateManager.ShowConfirm = [this](UpdateConfirmRequest r) {
        PushConfirmPanel(r.cont, std::move(r.f), r.confirm, r.cancel, std::move(r.cancelCallback), r.hideClose, r.isss);
    };
    // Passing true makes ShowTips treat the text as a key and look it up in the string table.
    updateManager.ShowTips = [this](const std::string& text) { ShowTips(text, true); };
}
