/*
 * Connects an object's press and release events to the game's info bubble. Awake hooks into the
 * event relay, and SetData supplies the application and the bubble's content; until then presses
 * do nothing.
 */
#include "ui/screens/UIPressItem.h"

#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/UIGameTipsController.h"
#include "ui/widgets/EventListenerEx.h"

namespace {
// Runs the handler after whatever the relay already called.
EventListenerEx::ObjectCallback Chain(EventListenerEx::ObjectCallback before, std::function<void()> handler)
{
    // Both callables are moved into the closure, so the earlier handler lives on inside the new
    // one.
    return [before = std::move(before), handler = std::move(handler)](engine::GameObject* go) {
        if (before) {
            before(go);
        }
        handler();
    };
}
}  // namespace

void UIPressItem::Awake()
{
    eventListenerEx = EventListenerEx::Get(GetGameObject());
    // The relay may keep these handlers after this component is gone; the Ref then tests false and
    // the event is dropped.
    engine::Ref<UIPressItem> self(this);
    eventListenerEx->onDown = Chain(eventListenerEx->onDown, [self] {
        if (self) {
            self->OnPress();
        }
    });
    eventListenerEx->onUp = Chain(eventListenerEx->onUp, [self] {
        if (self) {
            self->OnRelease();
        }
    });
}

void UIPressItem::SetData(GameApplication* g, std::shared_ptr<UIGameTipsData> data)
{
    game = g;
    _data = std::move(data);
}

void UIPressItem::OnPress()
{
    if (game && game->guiManager) {
        game->guiManager->ShowGameTips(_data);
    }
}

void UIPressItem::OnRelease()
{
    if (game && game->guiManager) {
        game->guiManager->ClosedGameTips();
    }
}
