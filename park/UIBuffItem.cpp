/*
 * Draws a row of buffs from a pool of item objects. The row hides what it showed before, takes one
 * object per non-null buff and lets the item on it fill its icon, its text and the tip data for
 * its press handler.
 */
#include "park/UIBuffItem.h"

#include "app/AtlasManager.h"
#include "data/config/BuffInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIGameTipsController.h"
#include "ui/screens/UIPressItem.h"
#include "ui/widgets/UITools.h"

void UIBuffItem::Init()
{
    // Binding happens once, on the first SetData, since the row may add this component at run
    // time; isFrist turns true when it is done.
    if (isFrist) {
        return;
    }
    isFrist = true;
    icon = PanelChild<engine::Image>(GetGameObject(), "icon");
    text = PanelChild<engine::Text>(GetGameObject(), "text");
    if (engine::Image* image = icon.Get()) {
        pressItem = image->GetComponent<UIPressItem>();
        if (!pressItem) {
            pressItem = image->GetGameObject()->AddComponent<UIPressItem>();
        }
    }
}

void UIBuffItem::SetData(GameApplication* game, const std::shared_ptr<BuffInfo>& buff)
{
    Init();
    if (!buff) {
        return;
    }
    AtlasManager::GetInstance().AttachImage(icon.Get(), buff->GetIcon(), false);
    UITools::setLabelText(text.Get(), "+" + BuffValueText(buff->GetValue()));
    if (UIPressItem* press = pressItem.Get()) {
        auto tips = std::make_shared<UIGameTipsData>();
        tips->component = icon.Get();
        tips->SetDesc(*buff);
        press->SetData(game, tips);
    }
}

void UIBuffItems::SetData(GameApplication* game, const std::vector<std::shared_ptr<BuffInfo>>* buffs,
                          engine::GameObject* grid, engine::GameObject* item)
{
    UITools::SetActive(item, false);
    // Hiding comes before the null checks, so a null list leaves an empty row instead of the old
    // buffs.
    UITools::SetCachedItemHide(&items);
    if (!grid || !item || !buffs) {
        return;
    }
    for (const auto& buff : *buffs) {
        if (!buff) {
            continue;
        }
        engine::GameObject* go = UITools::GetOneCached(&items, grid, item);
        if (!go) {
            continue;
        }
        go->SetActive(true);
        // A reused object already carries its script, and with it the bound children.
        auto* script = go->GetComponent<UIBuffItem>();
        if (!script) {
            script = go->AddComponent<UIBuffItem>();
        }
        script->SetData(game, buff);
    }
}
