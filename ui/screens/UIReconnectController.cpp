#include "ui/screens/UIReconnectController.h"

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/UILoadReconnectionController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

void UIReconnectController::Awake()
{
    UITools::onAddClick(UITools::GetButton(GetGameObject(), Paths[0]), [this] { OnReconnect(); });
}

void UIReconnectController::OnShow(GameApplication* g, std::shared_ptr<UIReconnectData>)
{
    game = g;
    isCanClick = true;
    if (!subscribed_) {
        subscribed_ = true;
        events_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any&) {
            if (kind == IEventType::New_ConnectFail) {
                isCanClick = true;
            }
        });
    }
}

void UIReconnectController::OnHide()
{
    if (subscribed_) {
        subscribed_ = false;
        EventManager::GetInstance().RemoveChangeFunc(events_);
    }
}

void UIReconnectController::OnDestroy() { OnHide(); }

void UIReconnectController::OnReconnect()
{
    if (!isCanClick || !game) {
        return;
    }
    isCanClick = false;
    // The button works again only once the last attempt has failed (New_ConnectFail, or
    // the attempt's own end): that attempt is over, and a new one replaces it.
    attempt_.Stop();
    attempt_ = StartCoroutine(Reconnecting());
}

engine::Task UIReconnectController::Reconnecting()
{
    GameApplication* g = game;
    bool loggedIn = false;
    co_await g->Reconnect(&loggedIn);
    if (!loggedIn) {
        // The attempt said why it failed; the dialog stays open for another press, and
        // nothing it would rebuild is touched.
        engine::LogWarning("reconnect dialog: not reconnected; the button can be pressed again");
        isCanClick = true;
        co_return;
    }
    ClientTools::DebugLog("wait connect over");
    GUIManager* gui = g->guiManager;
    if (!gui) {
        co_return;
    }
    gui->CloseAllPanel();
    auto data = std::make_shared<UILoadReconnectionControllerData>();
    data->func = [gui] { gui->OnReconnect(); };
    gui->PushPanel<UILoadReconnectionController>("UILoadReconnection", data);
    g->ReportTrace("Reconnect", {{"version", engine::Application::Version()}});
}
