/*
 * Refills the row on each call: every pooled copy is hidden first, then one is shown or created
 * per star.
 */
#include "ui/widgets/UIStarItems.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UITools.h"

void UIStarItems::SetData(int star)
{
    if (item) {
        item->GetGameObject()->SetActive(false);
    }
    UITools::SetCachedItemHide(&items);
    if (!parent || !item) {
        return;
    }
    for (int i = 1; i <= star; ++i) {
        UITools::GetOneCached(&items, parent->GetGameObject(), item->GetGameObject());
    }
}
