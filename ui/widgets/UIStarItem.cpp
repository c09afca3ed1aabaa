/*
 * Draws a star rating from a pool: the template and the old stars are hidden, then one pooled star
 * per place gets its lit or grey sprite, lit places first.
 */
#include "ui/widgets/UIStarItem.h"

#include "app/AtlasManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UITools.h"

void UIStarItem::SetData(int star, engine::RectTransform* item, engine::RectTransform* grid)
{
    if (item) {
        item->GetGameObject()->SetActive(false);
    }
    // Hidden rows are handed out again from the front of the list, so places keep their order.
    UITools::SetCachedItemHide(&_staritems);
    if (!grid || !item) {
        return;
    }
    auto place = [&](const char* sprite) {
        engine::GameObject* go = UITools::GetOneCached(&_staritems, grid->GetGameObject(), item->GetGameObject());
        if (go) {
            AtlasManager::GetInstance().AttachImage(go->GetComponent<engine::Image>(), sprite, false);
        }
    };
    for (int i = 1; i <= star; ++i) {
        place("zjm_pic_xing");
    }
    for (int i = star + 1; i <= 5; ++i) {
        place("zjm_pic_di_xing");
    }
}
