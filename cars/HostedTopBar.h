#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class GameApplication;
class GDAward;
class IPanel;

// The top bar that a task, achievement or shop screen carries in its template: the one
// place where these screens reach the bar component, so they show, title, hide and ask it
// for money targets the same way whether or not the bar component is built in. Without
// the component the title still lands in the bar's title text and no counter is a
// money target.
class HostedTopBar {
public:
    static constexpr const char* TitlePath = "top_left/return/title";

    // Binds the bar object and adds the bar component to it (once).
    void Attach(engine::GameObject* barObject);
    void OnShow(GameApplication* game, IPanel* host);
    // Leaves the global event hub, so a bar destroyed with its host stays subscribed to nothing.
    void OnHide();
    void SetTitle(const std::string& text);
    void HideShopShopBtn();
    bool GetPosition(int itemId, engine::Vector3& position);
    void ApplyAward(const GDAward& award);

    const std::string& Title() const { return title_; }
    bool Shown() const { return shown_; }

private:
    engine::Ref<engine::GameObject> object_;
    engine::Ref<engine::Component> bar_;
    std::string title_;
    bool shown_ = false;
};
