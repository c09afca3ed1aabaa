/*
 * Looks up the card's child widgets by path once, in Awake, and keeps them in the view's fields
 * for other code to fill.
 */
#include "cars/main_carView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

void main_carView::Awake()
{
    engine::GameObject* root = GetGameObject();
    bg = UITools::GetImage(root, "bg");
    bg_bg = UITools::GetImage(root, "bg/bg");
    name = UITools::GetText(root, "name");
    star = UITools::GetRectTransform(root, "star");
    star_item = UITools::GetRectTransform(root, "star/item");
    // The slider is kept as a plain GameObject, so it is found through the transform; if the child
    // is absent, the field stays unset.
    if (engine::Transform* t = root->GetTransform()->Find("slider")) {
        slider = t->GetGameObject();
    }
    slider_slider_new = UITools::GetRectTransform(root, "slider/slider_new");
    slider_slider_old = UITools::GetRectTransform(root, "slider/slider_old");
    car = UITools::GetImage(root, "car");
    lv = UITools::GetText(root, "lv");
    progress = UITools::GetText(root, "progress");
    progress_add = UITools::GetText(root, "progress_add");
}
