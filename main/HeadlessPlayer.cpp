#include "main/HeadlessPlayer.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Application.h"

namespace {

constexpr const char* kReconnectDialog = "UIReconnect";

}  // namespace

void HeadlessPlayer::Attach(GameApplication& game)
{
    game_ = &game;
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
    if (!game_ || !open_ || !armed_ || engine::Time::RealtimeSinceStartupAsDouble() < pressAt_) {
        return;
    }
    armed_ = false;
    ++presses_;
    engine::LogInfo("reconnect dialog: pressing its button");
    StartCoroutine(Press());
}

engine::Task HeadlessPlayer::Press()
{
    ++running_;
    co_await game_->Reconnect();
    --running_;
    const bool up = !game_->sessionOpen || game_->sessionOpen();
    if (!open_ || !up || !game_->gameData || !game_->gameData->IsLoggedIn()) {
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

void HeadlessPlayer::OnDestroy()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(failToken_);
        subscribed_ = false;
    }
}
