/*
 * Hides the template, has the cached stars hidden, then requests one star from the cache for each
 * point of the count.
 */
#include "ui/widgets/UICarStarItems.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UITools.h"

void UICarStarItems::SetData(int star, engine::RectTransform* grid, engine::Image* item)
{
    if (item) {
        item->GetGameObject()->SetActive(false);
    }
    // Comes before the null check, so a call without a grid or template still resets the row.
    UITools::SetCachedItemHide(&_staritems);
    if (!grid || !item) {
        return;
    }
    for (int i = 1; i <= star; ++i) {
        UITools::GetOneCached(&_staritems, grid->GetGameObject(), item->GetGameObject());
    }
}
