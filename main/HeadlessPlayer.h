#pragma once

#include "app/ChangeHub.h"
#include "app/EventManager.h"
#include "engine/Component.h"
#include "engine/Task.h"

class GameApplication;

// Plays the part of a player where nobody else does, for a headless game run without an
// input script: a reconnect dialog that opens is answered with its button after a short
// real-time pause; an attempt that fails (the dialog stays open and its button works
// again) is answered again after the same pause, at start-up as after a login, so a lost
// server is reconnected once it is back. Only an attempt that logged in closes the dialog.
//
// With a panel manager it presses the real "UIReconnect" dialog's button; a root without
// one (the start-up tests) gets this as the dialog: it takes the root's seams for opening
// "UIReconnect" and asking whether it is open.
class HeadlessPlayer : public engine::Component {
public:
    // Real seconds between the dialog opening (or an attempt failing) and the press.
    double answerDelaySeconds = 1.0;

    void Attach(GameApplication& game);

    bool DialogOpen() const { return open_; }
    int Presses() const { return presses_; }
    int Reconnects() const { return reconnects_; }

    void Update() override;
    void OnDestroy() override;

private:
    void Open();
    engine::Task Press();
    void PressRealDialog();

    GameApplication* game_ = nullptr;
    ChangeHub<IEventType>::Token failToken_{};
    bool subscribed_ = false;
    bool open_ = false;
    bool armed_ = false;
    double pressAt_ = 0.0;
    engine::Coroutine attempt_;
    bool realDialog_ = false;
    bool pressedReal_ = false;
    int presses_ = 0;
    int reconnects_ = 0;
};
