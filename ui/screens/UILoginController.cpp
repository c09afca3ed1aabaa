/*
 * Signs in through the host platform, sends the resulting code to the server to bind the account,
 * and offers a switch when the server asks for confirmation. Control passes from SignIn to
 * OnAuthResp, then OnBindResult, and on a confirmed switch to OnUseOnline and ReLogin. The busy_
 * flag spans each wait, so a second press gets a tip instead of a second request. Answers can
 * arrive after the dialog has closed, so the callbacks hold a Ref and check it before touching the
 * dialog.
 */
#include "ui/screens/UILoginController.h"

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/NativeUtilsSDK.h"
#include "data/entities/GDPlayer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UITools.h"

namespace {

// Pairs each child path with the name of its component type. Awake looks up its buttons with
// literals of its own, so a renamed button has to be changed in both places.
constexpr PanelPath kPaths[] = {
    {"Anchor/btn_closed", "Button"},
    {"Anchor/btn_wx", "Button"},
    {"Anchor/btn_wx/icon", "Image"},
    {"Anchor/btn_wx/name", "Text"},
    {"Anchor/btn_goolg", "Button"},
    {"Anchor/btn_goolg/icon", "Image"},
    {"Anchor/btn_goolg/name", "Text"},
    {"Anchor/btn_fb", "Button"},
    {"Anchor/btn_fb/icon", "Image"},
    {"Anchor/btn_fb/name", "Text"},
    {"Anchor/title", "Text"},
    {"Anchor/lab/Text_1", "Text"},
    {"Anchor/lab/Text_2", "Text"},
};

// Runs the re-login: the dialog that started it is closed on the way, so the task lives on
// an object of its own, which goes when the task ends.
class ReLoginRunner : public engine::Component {
public:
    engine::Task Run(GameApplication* game)
    {
        // ReLogin closes the panels, so the coroutine must not belong to one of them; game has to
        // stay valid until it ends.
        co_await UILoginController::ReLogin(game);
        engine::Destroy(GetGameObject());
    }
};

// Asks for the current GUI manager instead of using the dialog's game, since the dialog may be
// gone when the error arrives.
void NetworkError(std::exception_ptr e)
{
    if (auto* gui = IGUIManager::Current()) {
        gui->CommonNetworkErrorHandler(e);
    }
}

}  // namespace

std::span<const PanelPath> UILoginController::Paths() { return kPaths; }

void UILoginController::Awake()
{
    engine::GameObject* root = GetGameObject();
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btn_closed");
    btnWx = PanelChild<engine::Button>(root, "Anchor/btn_wx");
    btnGoolg = PanelChild<engine::Button>(root, "Anchor/btn_goolg");
    btnFb = PanelChild<engine::Button>(root, "Anchor/btn_fb");
    UITools::onAddClick(btnClosed.Get(), [this] { OnClosed(); });
    UITools::onAddClick(btnWx.Get(), [this] { OnWechat(); });
    UITools::onAddClick(btnGoolg.Get(), [this] { OnGoogle(); });
    UITools::onAddClick(btnFb.Get(), [] {});
}

void UILoginController::OnShow(GameApplication* g, std::shared_ptr<UILoginData> data)
{
    // Without data the call changes nothing, and game keeps its earlier value.
    if (!data) {
        return;
    }
    game = g;
    const bool global = GameApplication::IsGlobal();
    // The two buttons exclude each other: Google is shown in the global build, WeChat otherwise.
    UITools::SetActive(btnGoolg.Get(), global);
    UITools::SetActive(btnWx.Get(), !global);
}

void UILoginController::OnClosed()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

// Besides answering, this shows the waiting tip when busy, so it belongs in the handling of a
// press and not in a silent check.
bool UILoginController::Busy()
{
    if (!busy_) {
        return false;
    }
    if (game && game->guiManager) {
        game->guiManager->ShowTips("Txt_Tips_WaitServerMes");
    }
    return true;
}

void UILoginController::OnWechat() { SignIn(EMPlatform::Wechat); }

void UILoginController::OnGoogle() { SignIn(EMPlatform::Google); }

void UILoginController::SignIn(EMPlatform platform)
{
    if (Busy()) {
        return;
    }
    // Stays set through the host's answer and the bind request after it; each path through
    // OnAuthResp and its callbacks clears it while the dialog lives.
    busy_ = true;
    // The host answers on a thread of its own; the bridge hands the answer to the main
    // thread. The dialog may be gone by then, and the answer with it.
    engine::Ref<UILoginController> self(this);
    auto reply = [self, platform](const std::string& code, int result) {
        if (UILoginController* dialog = self.Get()) {
            dialog->OnAuthResp(platform, code, result);
        }
    };
    if (platform == EMPlatform::Google) {
        NativeUtilsSDK::Api::GoogleAuth(reply);
    } else {
        NativeUtilsSDK::Api::WechatAuth(reply);
    }
}

void UILoginController::OnAuthResp(EMPlatform platform, const std::string& code, int result)
{
    ClientTools::DebugLog("sign-in result " + std::to_string(result));
    GUIManager* gui = game ? game->guiManager : nullptr;
    // Zero means the sign-in succeeded. Other results release the flag, show a tip and close the
    // dialog without contacting the server.
    if (result != 0) {
        busy_ = false;
        if (gui) {
            gui->ShowTips("Txt_Tips_ShowQuanLose");
        }
        OnClosed();
        return;
    }
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player) {
        busy_ = false;
        return;
    }
    engine::Ref<UILoginController> self(this);
    player->RequestBindAccount(platform, code)
        .Then(
            [self](const auto& answer) {
                if (UILoginController* dialog = self.Get()) {
                    // Cleared before the result is handled, because OnUseOnline would otherwise be
                    // turned away by Busy when the player confirms the switch.
                    dialog->busy_ = false;
                    dialog->OnBindResult(answer && answer->NeedVerify);
                }
            },
            [self, gui](std::exception_ptr) {
                if (UILoginController* dialog = self.Get()) {
                    dialog->busy_ = false;
                    if (gui) {
                        gui->ShowTips("Txt_Tips_ShowQuanLose1");
                    }
                    // A failed bind closes the dialog, so a new attempt starts by opening it
                    // again.
                    dialog->OnClosed();
                }
            });
}

void UILoginController::OnBindResult(bool needVerify)
{
    GUIManager* gui = game ? game->guiManager : nullptr;
    if (!gui) {
        return;
    }
    if (!needVerify) {
        // The menu may be open underneath; its top bar is refreshed so that it reflects the newly
        // bound account.
        if (IPanel* menu = gui->GetPanel("IUIMain")) {
            if (UITopBar* bar = menu->gameObject()->GetComponentInChildren<UITopBar>(true)) {
                bar->ShowPlayerInfo();
            }
        }
        gui->ShowTips("Txt_Tips_ShowQuanSucc");
        OnClosed();
        return;
    }
    // This dialog stays open under the confirmation, which may outlast it, hence the Ref in the
    // callback.
    engine::Ref<UILoginController> self(this);
    auto confirm = std::make_shared<UIConfirmData>("Txt_UILogin_Tips2", [self] {
        if (UILoginController* dialog = self.Get()) {
            dialog->OnUseOnline();
        }
    });
    gui->PushPanel<UIConfirmController>("UIConfirm", confirm);
}

void UILoginController::OnUseOnline()
{
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    // The player is tested first, so without one the method returns with no waiting tip.
    if (!player || Busy()) {
        return;
    }
    busy_ = true;
    // The switch has to go on even if the dialog closes during the request, so the application
    // pointer is captured apart from self.
    GameApplication* root = game;
    engine::Ref<UILoginController> self(this);
    player->RequestBindAccountVerify(EMBindPlatformOption::UseOnline)
        .Then(
            [root, self](const auto& answer) {
                if (UILoginController* dialog = self.Get()) {
                    dialog->busy_ = false;
                }
                // An empty answer stops here, before the stored token is replaced.
                if (!root || !root->gameData || !answer) {
                    return;
                }
                // Stored before the login starts, so a restart meanwhile enters the online account.
                root->gameData->SetToken(answer->Token);
                auto* runner = engine::GameObject::Create("UILoginReLogin")->AddComponent<ReLoginRunner>();
                runner->StartCoroutine(runner->Run(root));
            },
            [self](std::exception_ptr e) {
                // Here the dialog stays open on failure, with the flag released, so the player can
                // try again.
                if (UILoginController* dialog = self.Get()) {
                    dialog->busy_ = false;
                }
                NetworkError(e);
            });
}

// Needs a non-null game. The manager is read only after the login has finished, and the panels
// stay up until then.
engine::Task UILoginController::ReLogin(GameApplication* game)
{
    co_await game->ReDoLogin();
    if (GUIManager* gui = game->guiManager) {
        gui->CloseAllPanel();
        gui->ShowTips("Txt_Tips_ShowQuanSucc");
        // The main menu is closed by name and pushed again, so it is built on the data of the new
        // login.
        gui->ClosePanel("IUIMain");
        gui->PushPanel(UIName::IUIMain);
    }
}
