#include "main/HeadlessPlayer.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Application.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/UIReconnectController.h"

namespace {

constexpr const char* kReconnectDialog = "UIReconnect";

}  // namespace

void HeadlessPlayer::Attach(GameApplication& game)
{
    game_ = &game;
    realDialog_ = game.guiManager != nullptr;
    if (realDialog_) {
        return;
    }
    // The earlier hook is copied into the new one, so every other panel name still reaches it;
    // with no earlier hook the answer is false.
    auto lookUp = game.isPanelOpen;
    game.isPanelOpen = [this, lookUp](const std::string& name) {
        if (name == kReconnectDialog) {
            return open_;
        }
        return lookUp ? lookUp(name) : false;
    };
    auto push = game.pushPanel;
    game.pushPanel = [this, push](const std::string& name) {
        if (name == kReconnectDialog) {
            Open();
        } else if (push) {
            push(name);
        }
    };
    // Guards against a second subscription if Attach runs again, since only one token is kept for
    // removal.
    if (!subscribed_) {
        failToken_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any&) {
            if (kind == IEventType::New_ConnectFail && open_) {
                // The attempt failed: the button can be pressed again.
                armed_ = true;
                pressAt_ = engine::Time::RealtimeSinceStartupAsDouble() + answerDelaySeconds;
            }
        });
        subscribed_ = true;
    }
}

void HeadlessPlayer::Open()
{
    engine::LogWarning("the connection to the server was lost: reconnect dialog open");
    open_ = true;
    armed_ = true;
    pressAt_ = engine::Time::RealtimeSinceStartupAsDouble() + answerDelaySeconds;
}

void HeadlessPlayer::Update()
{
    if (realDialog_) {
        PressRealDialog();
        return;
    }
    // With the default delay, a dialog opened at 20.0 s is pressed on the first update at or after
    // 21.0 s.
    if (!game_ || !open_ || !armed_ || engine::Time::RealtimeSinceStartupAsDouble() < pressAt_) {
        return;
    }
    // Disarmed before the attempt starts, so later frames do not press again while it is running.
    armed_ = false;
    ++presses_;
    engine::LogInfo("reconnect dialog: pressing its button");
    // As the real dialog: a press after a failed attempt replaces that attempt.
    attempt_.Stop();
    attempt_ = StartCoroutine(Press());
}

engine::Task HeadlessPlayer::Press()
{
    // This local lives in the coroutine's frame, so its address stays valid while Reconnect is
    // awaited.
    bool loggedIn = false;
    co_await game_->Reconnect(&loggedIn);
    if (!open_ || !loggedIn) {
        // Failed: New_ConnectFail has armed the next press, or this does.
        if (open_ && !armed_) {
            armed_ = true;
            pressAt_ = engine::Time::RealtimeSinceStartupAsDouble() + answerDelaySeconds;
        }
        co_return;
    }
    engine::LogWarning("wait connect over");
    open_ = false;
    armed_ = false;
    ++reconnects_;
    game_->ReportTrace("Reconnect", {{"version", engine::Application::Version()}});
}

// The real dialog: pressed after the pause whenever its button can be pressed (it is
// again after a failed attempt); the dialog closing after a press is a reconnect.
void HeadlessPlayer::PressRealDialog()
{
    GUIManager* gui = game_ ? game_->guiManager : nullptr;
    auto* dialog = gui ? dynamic_cast<UIReconnectController*>(gui->GetPanel("UIReconnect")) : nullptr;
    if (!dialog) {
        // Only a dialog that vanishes after a press counts as a reconnect; one that closes
        // unpressed just resets the state.
        if (open_ && pressedReal_) {
            ++reconnects_;  // the dialog reports the reconnect itself
        }
        open_ = armed_ = pressedReal_ = false;
        return;
    }
    const double now = engine::Time::RealtimeSinceStartupAsDouble();
    if (!open_) {
        engine::LogWarning("the connection to the server was lost: reconnect dialog open");
        open_ = true;
    }
    // Disarming while the button is blocked makes the full pause start afresh once it can be
    // clicked again.
    if (!dialog->isCanClick) {
        armed_ = false;
        return;
    }
    if (!armed_) {
        armed_ = true;
        pressAt_ = now + answerDelaySeconds;
    }
    if (now < pressAt_) {
        return;
    }
    armed_ = false;
    pressedReal_ = true;
    ++presses_;
    engine::LogInfo("reconnect dialog: pressing its button");
    dialog->OnReconnect();
}

void HeadlessPlayer::OnDestroy()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(failToken_);
        subscribed_ = false;
    }
}
