/*
 * Fills a skill icon and prepares the tips shown on a press. SetData first makes sure, through
 * Init, that the view and press components exist, then sets the icon's alpha and hands the press
 * component the car's base buff with the icon as anchor.
 */
#include "cars/UISkillItem.h"

#include "data/config/BuffInfo.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/UIGameTipsController.h"
#include "ui/screens/UIPressItem.h"
#include "ui/widgets/UITools.h"

void UIISkilltemView::Awake()
{
    if (engine::Transform* icon = GetGameObject()->GetTransform()->Find(IconPath)) {
        skillIconRect = icon->GetGameObject()->GetComponent<engine::RectTransform>();
        skillIcon = icon->GetGameObject()->GetComponent<engine::Image>();
    }
}

void UISkillItem::Init()
{
    // The flag turns true on the first pass, so SetData can call this each time without repeating
    // the component lookup.
    if (isFrist) {
        return;
    }
    isFrist = true;
    engine::GameObject* go = GetGameObject();
    _view = go->GetComponent<UIISkilltemView>();
    if (!_view) {
        _view = go->AddComponent<UIISkilltemView>();
    }
    press = go->GetComponent<UIPressItem>();
    if (!press) {
        press = go->AddComponent<UIPressItem>();
    }
}

void UISkillItem::SetData(GameApplication* g, int aph, std::shared_ptr<GDCar> CarData)
{
    Init();
    game = g;
    _CarModel = std::move(CarData);
    UIISkilltemView* view = _view.Get();
    if (view && view->skillIcon) {
        // Applied before the car is checked, so the icon gets its alpha even when there is no car.
        UITools::SetImageAph(view->skillIcon.Get(), aph);
    }
    if (!_CarModel || !press) {
        return;
    }
    auto tips = std::make_shared<UIGameTipsData>();
    if (view && view->skillIconRect) {
        tips->component = engine::Ref<engine::Component>(view->skillIconRect.Get());
    }
    // A car without a base buff still gets tips data, just with no description set.
    if (auto buff = _CarModel->GetBaseBuff()) {
        tips->SetDesc(*buff);
    }
    press->SetData(g, tips);
}
