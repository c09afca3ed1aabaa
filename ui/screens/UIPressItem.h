#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class EventListenerEx;
class GameApplication;
struct UIGameTipsData;

// Shows the info bubble while a finger is held on its object.
class UIPressItem : public engine::Component {
public:
    engine::Ref<EventListenerEx> eventListenerEx;
    GameApplication* game = nullptr;
    std::shared_ptr<UIGameTipsData> _data;

    void Awake() override;
    void SetData(GameApplication* g, std::shared_ptr<UIGameTipsData> data);

private:
    void OnPress();
    void OnRelease();
};
