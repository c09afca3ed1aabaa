#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One slot marker of the race controls: the slot's number and a sprite for its state; the
// slot being parked blinks (the TweenAlpha on the marker's object).
class UIOperationParkingSlotItem : public engine::Component {
public:
    enum class ItemType : int32_t {
        Target = 0,  // being parked: "tc_pic_jxz", blinking
        Gray = 1,    // not yet: "tc_pic_wwc"
        Succ = 2,    // parked: "tc_pic_ywc"
    };

    engine::Ref<engine::Text> labIndex;  // template
    engine::Ref<engine::Image> imgBg;    // template
    int32_t ndex = 0;                    // the slot's number, from 1
    ItemType type = ItemType::Gray;

    void SetIndex(int32_t n);
    void Show(ItemType kind);

    static const char* SpriteOf(ItemType kind);
};
