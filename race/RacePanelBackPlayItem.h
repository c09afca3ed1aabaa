#pragma once

#include <cstdint>

#include "app/Delegates.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One slot button of the replay screen: its number, a selection marker and a click.
class RacePanelBackPlayItem : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> lab;
    engine::Ref<engine::GameObject> select;
    int32_t targetIndex = 0;
    VoidDelegate func;

    void Awake() override;
    // The slot counted from 0; the label counts from 1.
    void setData(int32_t index);
    void setSelect(bool on);
};
