/*
 * Fills the sprite card of a new car from its configuration row, with a fixed rate in place of any
 * progress of the car. Awake finds or adds the view and has to run first, because SetData leaves
 * the card untouched without one. The star component is found or added on the first fill and then
 * reused.
 */
#include "cars/UICarModelItem.h"

#include "app/AtlasManager.h"
#include "cars/main_carView.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/UIStarItem.h"

void UICarModelItem::Awake()
{
    main_carView* view = GetGameObject()->GetComponent<main_carView>();
    _view = view ? view : GetGameObject()->AddComponent<main_carView>();
}

void UICarModelItem::SetData(const std::shared_ptr<GDCar>& newCar)
{
    auto row = newCar ? newCar->Config() : nullptr;
    if (!row || !_view) {
        return;
    }
    UITools::setLabelText(_view->name.Get(), row->GetName());
    AtlasManager::GetInstance().AttachImage(_view->car.Get(), row->IconMain, false);
    // Rate is a fraction: 0.1 is multiplied by 100 and shown as "10%".
    const float rate = ConfigDataTool::GetFourFloat(Rate);
    UITools::setLabelText(_view->progress.Get(), rate > 0.0f ? TextFormat::General(rate * 100.0f) + "%" : std::string("0%"));
    UITools::setLabelText(_view->progress_add.Get(), "");
    UITools::SetActive(_view->lv.Get(), false);
    // Both slider bars are set to zero width, so the rate appears as text alone.
    UITools::setWidth(_view->slider_slider_old.Get(), 0);
    UITools::setWidth(_view->slider_slider_new.Get(), 0);
    if (!_starScript) {
        UIStarItem* stars = GetGameObject()->GetComponent<UIStarItem>();
        _starScript = stars ? stars : GetGameObject()->AddComponent<UIStarItem>();
    }
    _starScript->SetData(row->Star, _view->star_item.Get(), _view->star.Get());
}
