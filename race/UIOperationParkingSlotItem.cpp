/*
 * Draws one slot marker from a number and a state, both kept in fields; Show picks the sprite and
 * switches the blinking to match.
 */
#include "race/UIOperationParkingSlotItem.h"

#include <string>

#include "app/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/TweenAlpha.h"

// Gray and any unlisted value share the default sprite.
const char* UIOperationParkingSlotItem::SpriteOf(ItemType kind)
{
    switch (kind) {
    case ItemType::Target:
        return "tc_pic_jxz";
    case ItemType::Succ:
        return "tc_pic_ywc";
    default:
        return "tc_pic_wwc";
    }
}

void UIOperationParkingSlotItem::SetIndex(int32_t n)
{
    ndex = n;
    if (auto* lab = labIndex.Get()) {
        lab->setText(std::to_string(n));
    }
}

void UIOperationParkingSlotItem::Show(ItemType kind)
{
    type = kind;
    AtlasManager::GetInstance().AttachImage(imgBg.Get(), SpriteOf(kind), false);
    // The blink is optional: a marker without TweenAlpha only changes its sprite.
    if (auto* blink = GetComponent<TweenAlpha>()) {
        blink->SetEnabled(kind == ItemType::Target);
        if (kind != ItemType::Target) {
            // A marker that stops blinking must not stay caught half hidden.
            blink->Show();
        }
    }
}
