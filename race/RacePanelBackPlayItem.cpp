/*
 * Binds one slot button's label and marker and forwards its clicks. The click handler looks up
 * func when pressed, so the owner may assign it after Awake, and a click with none set does
 * nothing. setData numbers the button and leaves it unmarked until setSelect(true).
 */
#include "race/RacePanelBackPlayItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

void RacePanelBackPlayItem::Awake()
{
    btn = GetComponent<engine::Button>();
    if (engine::Transform* t = GetTransform()->Find("lab")) {
        lab = t->GetGameObject()->GetComponent<engine::Text>();
    }
    if (engine::Transform* t = GetTransform()->Find("select")) {
        select = t->GetGameObject();
    }
    if (auto* b = btn.Get()) {
        UITools::onAddClick(b, [this] {
            if (func) {
                func();
            }
        });
    }
}

void RacePanelBackPlayItem::setData(int32_t index)
{
    targetIndex = index;
    if (auto* t = lab.Get()) {
        t->setText(std::to_string(index + 1));
    }
    setSelect(false);
}

void RacePanelBackPlayItem::setSelect(bool on)
{
    if (auto* s = select.Get()) {
        s->SetActive(on);
    }
}
