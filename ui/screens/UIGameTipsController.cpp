/*
 * Places a text bubble above a widget and frames that widget with a target rectangle. OnShow only
 * stores the data; ShowTips does the layout, working in offsets from the panel's anchor. Without a
 * widget the size and offset stay zero, so the bubble is placed from the anchor itself.
 */
#include "ui/screens/UIGameTipsController.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "data/config/BuffInfo.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

void UIGameTipsData::SetDesc(const BuffInfo& buff)
{
    desc = UITools::GetColorStr(buff.GetName(), "FFAE44") + UITools::GetColorStr(buff.GetDesc(), "E8F5FF");
}

void UIGameTipsController::ShowTips(std::shared_ptr<UIGameTipsData> data)
{
    gameData = std::move(data);
    if (!gameData) {
        return;
    }
    engine::GameObject* root = GetGameObject();
    engine::GameObject* anchor = PanelChildObject(root, "Anchor");
    engine::GameObject* item = PanelChildObject(root, "Anchor/item");
    auto* label = PanelChild<engine::Text>(root, "Anchor/item/lab");
    if (!anchor || !item || !label) {
        return;
    }
    float w = 0.0f;
    float h = 0.0f;
    engine::Vector3 p{0, 0, 0};
    if (engine::Component* widget = gameData->component.Get()) {
        if (auto* rect = widget->GetGameObject()->GetComponent<engine::RectTransform>()) {
            w = std::trunc(rect->SizeDelta().x);
            h = std::trunc(rect->SizeDelta().y);
        }
        // The canvas is a screen overlay, so a widget's world position is its screen point.
        p = widget->GetTransform()->Position() - anchor->GetTransform()->Position();
    }
    if (auto* target = PanelChild<engine::RectTransform>(root, "Anchor/target")) {
        target->SetSizeDelta({w, h});
        target->SetLocalPosition({p.x, p.y, 0});
    }
    label->setText(gameData->desc);
    // The text has to be set first, because the preferred height depends on it. The extra 20 is
    // padding for the background.
    const float H = label->preferredHeight() + 20.0f;
    if (auto* bg = PanelChild<engine::RectTransform>(root, "Anchor/item/bg")) {
        bg->SetSizeDelta({bg->SizeDelta().x, H});
    }
    // Stacks half the widget, a gap of 26 and half the bubble. With p.y 100, h 80 and H 80 the
    // centre lands at 100 + 26 + 40 + 40 = 206.
    float y = p.y + 26.0f + std::trunc(h / 2.0f) + std::trunc(H / 2.0f);
    const float halfScreen = std::trunc(static_cast<float>(engine::Screen::height()) / 2.0f);
    // Keeps the bubble's top 3 units below the upper screen edge. On a height of 1080 the limit is
    // 540: a centre of 556 with H 80 would reach 596, so it becomes 540 - 40 - 3 = 497.
    if (y + std::trunc(H / 2.0f) > halfScreen) {
        y = halfScreen - std::trunc(H / 2.0f) - 3.0f;
    }
    item->GetTransform()->SetLocalPosition({p.x, y, 0});
}
