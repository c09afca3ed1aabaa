#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Ref.h"
#include "engine/Task.h"
#include "net/messages/EMPlatform.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The account-binding dialog has no options of its own.
struct UILoginData {};

// Binds the device account to a sign-in platform (WeChat at home, Google abroad). When the
// platform account already has a game account, the player may switch to it: the server
// hands that account's token, which is stored before the game logs in again with it.
class UILoginController : public PanelController<UILoginData> {
public:
    GameApplication* game = nullptr;
    engine::Ref<engine::Button> btnClosed;
    engine::Ref<engine::Button> btnWx;
    engine::Ref<engine::Button> btnGoolg;
    engine::Ref<engine::Button> btnFb;

    static std::span<const PanelPath> Paths();

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    std::string UIname() const override { return "UILogin"; }
    void OnShow(GameApplication* g, std::shared_ptr<UILoginData> data) override;

    void OnClosed();
    void OnWechat();
    void OnGoogle();
    // The host's sign-in answer, on the main thread. The code is a credential: it goes to
    // the server and nowhere else.
    void OnAuthResp(EMPlatform platform, const std::string& code, int result);
    void OnBindResult(bool needVerify);
    void OnUseOnline();

    // A new login with the stored token, then a fresh main menu over nothing else.
    static engine::Task ReLogin(GameApplication* game);

private:
    void SignIn(EMPlatform platform);
    bool Busy();

    // A sign-in or a request is under way: further presses wait for it.
    bool busy_ = false;
};
